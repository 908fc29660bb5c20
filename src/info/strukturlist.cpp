/*
 * Draws the help window's eleven pictures with QPainter instead of loading image files. Each
 * drawing function paints into the same 16×16 box. strukturList passes them to toolkit::drawnIcon
 * in a fixed order, and that order is the index order the header lists. A picture inserted
 * mid-array therefore shifts the index of every later one.
 */
#include "strukturlist.h"

#include "toolkit/drawnpicture.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace info {
namespace {

// Every picture is drawn in a 16×16 box; the painter is scaled for larger sizes.
using Draw = toolkit::DrawPicture;
using namespace toolkit::ink;

void book(QPainter& p) {
    p.setPen(QPen(Ink, 1));
    p.setBrush(Blue);
    // Half-pixel coordinates make a 1-pixel pen cover exactly one pixel row instead of blurring
    // across two.
    p.drawRect(QRectF(3.5, 1.5, 10, 13));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(5.5, 3.5, 6, 3));
    p.setPen(QPen(Blue.darker(150), 1.5));
    // The darker, thicker line along the left edge stands for the book's spine.
    p.drawLine(QPointF(4.5, 2), QPointF(4.5, 14));
}

void house(QPainter& p) {
    p.setPen(QPen(Ink, 1));
    p.setBrush(QColor(0xc8, 0x32, 0x2d));
    p.drawPolygon(QPolygonF{{8, 1.5}, {15, 8}, {1, 8}});
    p.setBrush(QColor(0xf4, 0xe8, 0xc8));
    p.drawRect(QRectF(3.5, 8, 9, 6.5));
    p.setBrush(Blue);
    p.drawRect(QRectF(6.5, 10.5, 3, 4));
}

void key(QPainter& p) {
    p.setPen(QPen(Ink, 1));
    p.setBrush(QColor(0xe6, 0xe9, 0xee));
    p.drawRoundedRect(QRectF(1.5, 3.5, 13, 10), 2, 2);
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(3, 4.5, 10, 6.5), 1.5, 1.5);
    p.setPen(QPen(Blue, 1.5));
    p.drawLine(QPointF(6, 6.5), QPointF(6, 9.5));
    p.drawLine(QPointF(6, 9.5), QPointF(10, 9.5));
}

void sliders(QPainter& p) {
    p.setPen(QPen(Ink, 1.2));
    for (int i = 0; i < 3; ++i)
        p.drawLine(QPointF(2, 3.5 + 4.5 * i), QPointF(14, 3.5 + 4.5 * i));
    p.setBrush(Amber);
    const double knobs[] = {10, 5, 8};
    for (int i = 0; i < 3; ++i)
        p.drawRect(QRectF(knobs[i] - 1.5, 1.5 + 4.5 * i, 3, 4));
}

// The list box's own markers: all contacts, favourites, family.
void listTypes(QPainter& p) {
    const QColor markers[] = {Sky, Amber, MoneyGreen};
    for (int i = 0; i < 3; ++i) {
        p.setPen(QPen(Ink, 1));
        p.setBrush(markers[i]);
        p.drawRect(QRectF(1.5, 1.5 + 5 * i, 3, 3));
        p.setPen(QPen(Ink, 1.2));
        // Each marker square has a text line beside it at the square's middle height.
        p.drawLine(QPointF(7, 3 + 5 * i), QPointF(14.5, 3 + 5 * i));
    }
}

void chevrons(QPainter& p, bool down) {
    p.setPen(QPen(Blue, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    for (double y : {4.0, 9.0}) {
        // When `down` is set, the tip lies 4 below the base, so each chevron points down. For y =
        // 4 the base is at 4 and the tip at 8.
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
    p.setPen(QPen(Ink, 1));
    p.setBrush(Sky);
    p.drawEllipse(QRectF(3, 1.5, 6, 6));
    QPainterPath body;
    body.moveTo(0.5, 15);
    // The curve rises from the bottom-left corner to round shoulders and back down. closeSubpath
    // then closes it along the bottom edge.
    body.cubicTo(0.5, 8, 11.5, 8, 11.5, 15);
    body.closeSubpath();
    p.drawPath(body);
}

void insertContact(QPainter& p) {
    person(p);
    p.setPen(QPen(Green, 2.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(12.5, 2), QPointF(12.5, 8));
    p.drawLine(QPointF(9.5, 5), QPointF(15.5, 5));
}

void renameContact(QPainter& p) {
    person(p);
    p.setPen(QPen(Ink, 0.8));
    p.setBrush(Amber);
    // The slanted quadrilateral is the pencil's body, and the small triangle below is its point.
    p.drawPolygon(QPolygonF{{9, 9}, {14, 4}, {15.5, 5.5}, {10.5, 10.5}});
    p.setBrush(Ink);
    p.drawPolygon(QPolygonF{{9, 9}, {10.5, 10.5}, {8.5, 11}});
}

void updateContact(QPainter& p) {
    person(p);
    p.setPen(QPen(Blue, 1.6, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // Arc angles are in 1/16 degree: the arc starts at 40° and runs 280°. That leaves an 80° gap
    // near the top right, where the arrowhead is drawn.
    p.drawArc(QRectF(9.5, 1, 6, 6), 40 * 16, 280 * 16);
    p.setPen(Qt::NoPen);
    p.setBrush(Blue);
    p.drawPolygon(QPolygonF{{15.8, 0.5}, {16, 4}, {12.8, 2.8}});
}

void picture(QPainter& p) {
    p.setPen(QPen(Ink, 1));
    p.setBrush(QColor(0xdc, 0xee, 0xfb));
    p.drawRect(QRectF(1.5, 2.5, 13, 11));
    p.setPen(Qt::NoPen);
    p.setBrush(Amber);
    p.drawEllipse(QRectF(9.5, 4, 3, 3));
    p.setBrush(Green);
    // The polygon forms two peaks along the picture's lower edge.
    p.drawPolygon(QPolygonF{{2, 13}, {6.5, 7}, {9.5, 11}, {11, 9.5}, {14, 13}});
}

} // namespace

QList<QIcon> strukturList() {
    static const Draw draws[] = {book,          house,         key,         sliders,
                                 listTypes,     expandAll,     collapseAll, insertContact,
                                 renameContact, updateContact, picture};
    QList<QIcon> icons;
    for (Draw draw : draws)
        icons << toolkit::drawnIcon(draw, 16, {16, 32});
    return icons;
}

} // namespace info
