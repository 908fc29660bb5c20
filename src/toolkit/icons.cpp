/*
 * Maps each Icon value to a theme icon name and a drawing of its own, painted with the shared ink
 * colours in a 16×16 box. icon() asks the desktop theme first and falls back to the drawing, which
 * drawnIcon fits to the palette. The program icon comes from an embedded SVG resource, with the
 * card drawing in its place where the SVG cannot render.
 */
#include "icons.h"

#include "drawnpicture.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>

// The resource lives in this static library; its registration must be asked for.
static void initProgramIconResource() {
    // Q_INIT_RESOURCE cannot be used inside a namespace, hence this function outside toolkit.
    Q_INIT_RESOURCE(programicon);
}

namespace toolkit {
namespace {

// Every drawing works in a 16×16 box; the painter is scaled for other sizes.
using Draw = DrawPicture;
using namespace ink;

void plus(QPainter& p) {
    p.setPen(QPen(Green, 3, Qt::SolidLine, Qt::RoundCap));
    // Round caps reach past the ends: the bar from 3 to 13 covers 1.5 to 14.5.
    p.drawLine(QPointF(8, 3), QPointF(8, 13));
    p.drawLine(QPointF(3, 8), QPointF(13, 8));
}

void pencil(QPainter& p) {
    p.setPen(QPen(Ink, 1));
    p.setBrush(Amber);
    QPolygonF body{{3, 11}, {11, 3}, {13, 5}, {5, 13}};
    p.drawPolygon(body);
    p.setBrush(Ink);
    p.drawPolygon(QPolygonF{{3, 11}, {5, 13}, {2, 14}});
}

void cycle(QPainter& p) {
    p.setPen(QPen(Blue, 2, Qt::SolidLine, Qt::RoundCap));
    // Angles are in 1/16 degree: the arc starts at 30° and sweeps 280°, leaving a gap on the right
    // beside the arrowhead at the upper right.
    p.drawArc(QRectF(3, 3, 10, 10), 30 * 16, 280 * 16);
    p.setBrush(Blue);
    p.drawPolygon(QPolygonF{{13, 2}, {14, 7}, {9, 6}});
}

void cross(QPainter& p) {
    p.setPen(QPen(Red, 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(4, 4), QPointF(12, 12));
    p.drawLine(QPointF(12, 4), QPointF(4, 12));
}

void sortAz(QPainter& p) {
    p.setPen(QPen(Ink, 1.5));
    for (int i = 0; i < 3; ++i)
        p.drawLine(QPointF(2, 4 + 4 * i), QPointF(6 + 3 * i, 4 + 4 * i));
    p.setPen(QPen(Blue, 2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(12, 2), QPointF(12, 13));
    p.drawLine(QPointF(9, 10), QPointF(12, 13));
    p.drawLine(QPointF(15, 10), QPointF(12, 13));
}

void arrow(QPainter& p, bool up) {
    p.setPen(Qt::NoPen);
    p.setBrush(Blue);
    // Up: head from y 2 to 9, shaft from 9 to 14; down: head from 14 to 7, shaft from 2 to 7. The
    // shaft rectangle always starts at the smaller y.
    const double tip = up ? 2 : 14, base = up ? 9 : 7, end = up ? 14 : 2;
    p.drawPolygon(QPolygonF{{8, tip}, {14, base}, {2, base}});
    p.drawRect(QRectF(6, std::min(base, end), 4, std::abs(end - base)));
}
void arrowUp(QPainter& p) {
    arrow(p, true);
}
void arrowDown(QPainter& p) {
    arrow(p, false);
}

void info(QPainter& p) {
    p.setPen(Qt::NoPen);
    p.setBrush(Blue);
    p.drawEllipse(QRectF(1, 1, 14, 14));
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(7, 3.5, 2.2, 2.2));
    p.drawRect(QRectF(7, 7, 2.2, 5.5));
}

void question(QPainter& p) {
    p.setPen(Qt::NoPen);
    p.setBrush(Blue);
    p.drawEllipse(QRectF(1, 1, 14, 14));
    p.setPen(QPen(Qt::white, 1.8, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // Starts at the ellipse's bottom and sweeps 270° counterclockwise through its right side and
    // top to its left side.
    p.drawArc(QRectF(5.5, 3.5, 5, 4.5), -90 * 16, 270 * 16);
    p.drawLine(QPointF(8, 8), QPointF(8, 9.5));
    p.drawPoint(QPointF(8, 12));
}

void gear(QPainter& p) {
    p.setPen(QPen(Ink, 2.2, Qt::SolidLine, Qt::RoundCap));
    // Eight teeth, one every 45°, each a stroke from radius 4.5 to 6.5 turned into place; save and
    // restore undo each turn.
    for (int i = 0; i < 8; ++i) {
        p.save();
        p.translate(8, 8);
        p.rotate(45 * i);
        p.drawLine(QPointF(0, 4.5), QPointF(0, 6.5));
        p.restore();
    }
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(4, 4, 8, 8));
}

void window(QPainter& p, bool several) {
    p.setPen(QPen(Ink, 1));
    p.setBrush(Qt::white);
    // The back window sits 3 units up and right, drawn first so the front one covers it.
    if (several)
        p.drawRect(QRectF(4.5, 1.5, 10, 9));
    p.drawRect(QRectF(1.5, 4.5, 10, 9));
    p.setPen(QPen(Red, 1.8, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(4, 7.5), QPointF(9, 12));
    p.drawLine(QPointF(9, 7.5), QPointF(4, 12));
}
void closeOne(QPainter& p) {
    window(p, false);
}
void closeAll(QPainter& p) {
    window(p, true);
}

void star(QPainter& p) {
    QPolygonF s;
    for (int i = 0; i < 10; ++i) {
        // Ten points alternate radius 7 and 3, 36° apart, starting straight up: i = 0 gives (8,
        // 1.5), the top tip.
        const double r = i % 2 ? 3 : 7, a = -M_PI / 2 + i * M_PI / 5;
        s << QPointF(8 + r * std::cos(a), 8.5 + r * std::sin(a));
    }
    p.setPen(QPen(Amber.darker(140), 1));
    p.setBrush(Amber);
    p.drawPolygon(s);
}

void person(QPainter& p, double x, double scale, const QColor& c) {
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    // Head: a circle 4.4·scale across, centred on x; body: the top half of an ellipse 8·scale wide
    // from y 7.5, so at scale 0.9 the shoulders span y 7.5 to 12.9.
    p.drawEllipse(QRectF(x - 2.2 * scale, 2, 4.4 * scale, 4.4 * scale));
    p.drawChord(QRectF(x - 4 * scale, 7.5, 8 * scale, 12 * scale), 0, 180 * 16);
}

void family(QPainter& p) {
    person(p, 5, 0.9, QColor(0x6a, 0xa8, 0x6a));
    person(p, 11, 0.9, Green);
}

void others(QPainter& p) {
    person(p, 8, 1.1, QColor(0x8a, 0x95, 0xa5));
}

void disk(QPainter& p) {
    p.setPen(QPen(Ink, 1));
    p.setBrush(Blue);
    p.drawRoundedRect(QRectF(1.5, 1.5, 13, 13), 1.5, 1.5);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(4.5, 1.5, 7, 5));
    p.drawRect(QRectF(3.5, 9.5, 9, 5));
}

void tree(QPainter& p, bool open) {
    p.setPen(QPen(Ink, 1));
    p.setBrush(QColor(0xf6, 0xd2, 0x72));
    p.drawRect(QRectF(1.5, 3.5, 13, 10));
    p.setPen(QPen(Ink, 1.8, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(5, 8.5), QPointF(11, 8.5));
    // The vertical stroke turns the minus into a plus.
    if (open)
        p.drawLine(QPointF(8, 5.5), QPointF(8, 11.5));
}
void expand(QPainter& p) {
    tree(p, true);
}
void collapse(QPainter& p) {
    tree(p, false);
}

void card(QPainter& p) {
    p.setPen(QPen(Ink, 1));
    p.setBrush(Paper);
    p.drawRoundedRect(QRectF(0.5, 2.5, 15, 11), 1.5, 1.5);
    person(p, 5, 0.7, Blue);
    p.setPen(QPen(Ink, 1));
    p.drawLine(QPointF(9, 6.5), QPointF(14, 6.5));
    p.drawLine(QPointF(9, 9.5), QPointF(13, 9.5));
}

struct Entry {
    const char* theme;
    Draw draw;
};

Entry entryFor(Icon which) {
    switch (which) {
    case Icon::Insert:
        return {"list-add", plus};
    case Icon::Rename:
        return {"edit-rename", pencil};
    case Icon::Update:
        return {"view-refresh", cycle};
    case Icon::Delete:
        return {"edit-delete", cross};
    case Icon::Sort:
        return {"view-sort-ascending", sortAz};
    case Icon::Up:
        return {"go-up", arrowUp};
    case Icon::Down:
        return {"go-down", arrowDown};
    case Icon::Info:
        return {"help-contents", info};
    case Icon::Options:
        return {"preferences-system", gear};
    case Icon::CloseOne:
        return {"window-close", closeOne};
    case Icon::CloseAll:
        return {"", closeAll};
    case Icon::Favorite:
        return {"emblem-favorite", star};
    case Icon::Family:
        return {"system-users", family};
    case Icon::Others:
        return {"", others};
    case Icon::Save:
        return {"document-save", disk};
    case Icon::Expand:
        return {"", expand};
    case Icon::Collapse:
        return {"", collapse};
    case Icon::Question:
        return {"dialog-question", question};
    }
    // Reached only for a value outside the enumeration, which gets the info drawing and no theme
    // name.
    return {"", info};
}

QIcon drawn(Draw draw) {
    return drawnIcon(draw, 16);
}

} // namespace

QIcon icon(Icon which) {
    const Entry e = entryFor(which);
    const QIcon own = drawn(e.draw);
    // Entries without a theme name use the drawing alone.
    if (*e.theme == '\0')
        return own;
    // The theme's icon wins where the desktop has one; otherwise fromTheme returns the drawing.
    return QIcon::fromTheme(QString::fromLatin1(e.theme), own);
}

// The desktop's icon drawing (also installed in the icon theme); where no SVG
// support is installed, the small drawn card stands in.
QIcon programIcon() {
    initProgramIconResource();
    QIcon svg(QStringLiteral(":/icons/zunKontakter.svg"));
    // A null 16-pixel render means the SVG could not be loaded or drawn.
    if (!svg.pixmap(16).isNull())
        return svg;
    return drawn(card);
}

} // namespace toolkit
