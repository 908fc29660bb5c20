#include "strukturlist.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace info {
namespace {

// Every picture is drawn in a 16×16 box; the painter is scaled for larger sizes.
using Draw = void (*)(QPainter&);

const QColor kInk(0x33, 0x3b, 0x45);
const QColor kBlue(0x1e, 0x6f, 0xc8);
const QColor kGreen(0x2e, 0x9b, 0x4a);
const QColor kAmber(0xff, 0xc0, 0x00);
const QColor kSky(166, 202, 240);
const QColor kMoney(192, 220, 192);

void book(QPainter& p) {
    p.setPen(QPen(kInk, 1));
    p.setBrush(kBlue);
    p.drawRect(QRectF(3.5, 1.5, 10, 13));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(5.5, 3.5, 6, 3));
    p.setPen(QPen(kBlue.darker(150), 1.5));
    p.drawLine(QPointF(4.5, 2), QPointF(4.5, 14));
}

void house(QPainter& p) {
    p.setPen(QPen(kInk, 1));
    p.setBrush(QColor(0xc8, 0x32, 0x2d));
    p.drawPolygon(QPolygonF{{8, 1.5}, {15, 8}, {1, 8}});
    p.setBrush(QColor(0xf4, 0xe8, 0xc8));
    p.drawRect(QRectF(3.5, 8, 9, 6.5));
    p.setBrush(kBlue);
    p.drawRect(QRectF(6.5, 10.5, 3, 4));
}

void key(QPainter& p) {
    p.setPen(QPen(kInk, 1));
    p.setBrush(QColor(0xe6, 0xe9, 0xee));
    p.drawRoundedRect(QRectF(1.5, 3.5, 13, 10), 2, 2);
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(3, 4.5, 10, 6.5), 1.5, 1.5);
    p.setPen(QPen(kBlue, 1.5));
    p.drawLine(QPointF(6, 6.5), QPointF(6, 9.5));
    p.drawLine(QPointF(6, 9.5), QPointF(10, 9.5));
}

void sliders(QPainter& p) {
    p.setPen(QPen(kInk, 1.2));
    for (int i = 0; i < 3; ++i)
        p.drawLine(QPointF(2, 3.5 + 4.5 * i), QPointF(14, 3.5 + 4.5 * i));
    p.setBrush(kAmber);
    const double knobs[] = {10, 5, 8};
    for (int i = 0; i < 3; ++i)
        p.drawRect(QRectF(knobs[i] - 1.5, 1.5 + 4.5 * i, 3, 4));
}

// The list box's own markers: all contacts, favourites, family.
void listTypes(QPainter& p) {
    const QColor markers[] = {kSky, kAmber, kMoney};
    for (int i = 0; i < 3; ++i) {
        p.setPen(QPen(kInk, 1));
        p.setBrush(markers[i]);
        p.drawRect(QRectF(1.5, 1.5 + 5 * i, 3, 3));
        p.setPen(QPen(kInk, 1.2));
        p.drawLine(QPointF(7, 3 + 5 * i), QPointF(14.5, 3 + 5 * i));
    }
}

void chevrons(QPainter& p, bool down) {
    p.setPen(QPen(kBlue, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    for (double y : {4.0, 9.0}) {
        const double tip = down ? y + 4 : y, base = down ? y : y + 4;
        p.drawPolyline(QPolygonF{{3, base}, {8, tip}, {13, base}});
    }
}
void expandAll(QPainter& p) {
    chevrons(p, true);
}
void collapseAll(QPainter& p) {
    chevrons(p, false);
}

void person(QPainter& p) {
    p.setPen(QPen(kInk, 1));
    p.setBrush(kSky);
    p.drawEllipse(QRectF(3, 1.5, 6, 6));
    QPainterPath body;
    body.moveTo(0.5, 15);
    body.cubicTo(0.5, 8, 11.5, 8, 11.5, 15);
    body.closeSubpath();
    p.drawPath(body);
}

void insertContact(QPainter& p) {
    person(p);
    p.setPen(QPen(kGreen, 2.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(12.5, 2), QPointF(12.5, 8));
    p.drawLine(QPointF(9.5, 5), QPointF(15.5, 5));
}

void renameContact(QPainter& p) {
    person(p);
    p.setPen(QPen(kInk, 0.8));
    p.setBrush(kAmber);
    p.drawPolygon(QPolygonF{{9, 9}, {14, 4}, {15.5, 5.5}, {10.5, 10.5}});
    p.setBrush(kInk);
    p.drawPolygon(QPolygonF{{9, 9}, {10.5, 10.5}, {8.5, 11}});
}

void updateContact(QPainter& p) {
    person(p);
    p.setPen(QPen(kBlue, 1.6, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(9.5, 1, 6, 6), 40 * 16, 280 * 16);
    p.setPen(Qt::NoPen);
    p.setBrush(kBlue);
    p.drawPolygon(QPolygonF{{15.8, 0.5}, {16, 4}, {12.8, 2.8}});
}

void picture(QPainter& p) {
    p.setPen(QPen(kInk, 1));
    p.setBrush(QColor(0xdc, 0xee, 0xfb));
    p.drawRect(QRectF(1.5, 2.5, 13, 11));
    p.setPen(Qt::NoPen);
    p.setBrush(kAmber);
    p.drawEllipse(QRectF(9.5, 4, 3, 3));
    p.setBrush(kGreen);
    p.drawPolygon(QPolygonF{{2, 13}, {6.5, 7}, {9.5, 11}, {11, 9.5}, {14, 13}});
}

QIcon drawn(Draw draw) {
    QIcon icon;
    for (int size : {16, 32}) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(size / 16.0, size / 16.0);
        draw(p);
        p.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

} // namespace

QList<QIcon> strukturList() {
    static const Draw draws[] = {book,          house,         key,         sliders,
                                 listTypes,     expandAll,     collapseAll, insertContact,
                                 renameContact, updateContact, picture};
    QList<QIcon> icons;
    for (Draw draw : draws)
        icons << drawn(draw);
    return icons;
}

} // namespace info
