/*
 * Draws the card's icon list with QPainter. Each picture is a function that paints into a 32×32
 * box; kDrawings lists the functions in index order, and kCaptions holds the matching menu
 * captions. iconPicture renders one through toolkit::drawnPixmap at kIconSize, and iconCaption
 * returns its caption. Both check the index with inList, so any index outside 0..11 gives a null
 * pixmap or "Uden billede". The card's menu names and the default ikon values of TKontaktInfo use
 * this same index order, so reordering the arrays changes the picture that a stored index shows.
 */
#include "iconpictures.h"

#include "toolkit/drawnpicture.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace card {
namespace {

// Every drawing works in the 32×32 box of the picture.
using Draw = toolkit::DrawPicture;
using namespace toolkit::ink;

const QColor kPink(0xf2, 0x9c, 0xb8);
const QColor kFolder(0xf6, 0xc8, 0x5f);
const QColor kBrown(0x8b, 0x5a, 0x2b);
const QColor kGrey(0x9a, 0xa4, 0xb0);

// Round caps and joins soften the ends of short strokes; the default width is 1.5.
QPen pen(const QColor& c, double w = 1.5) {
    return QPen(c, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

void mobile(QPainter& p) {
    p.setPen(pen(Ink));
    p.setBrush(Ink);
    p.drawRoundedRect(QRectF(9.5, 2.5, 13, 27), 2.5, 2.5);
    p.setPen(Qt::NoPen);
    p.setBrush(Sky);
    p.drawRect(QRectF(11.5, 6, 9, 16));
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(16, 25.5), 1.6, 1.6);
    p.setPen(pen(Qt::white, 1));
    p.drawLine(QPointF(14, 4.3), QPointF(18, 4.3));
}

void cake(QPainter& p) {
    // Outlines sit on half-pixel coordinates, so odd-width strokes fall on pixel centres and stay
    // sharp.
    p.setPen(pen(Ink, 1));
    p.setBrush(kPink);
    p.drawRoundedRect(QRectF(5.5, 17.5, 21, 10), 2, 2);
    p.setBrush(Paper);
    p.drawRoundedRect(QRectF(7.5, 12.5, 17, 6), 1.5, 1.5);
    p.setPen(pen(Ink, 1));
    p.drawLine(QPointF(3.5, 28.5), QPointF(28.5, 28.5));
    // Three candles stand at x = 11, 16 and 21. Each is a stick 2 wide from y 6.5, with a flame
    // ellipse above it at y 4.3.
    for (double x : {11.0, 16.0, 21.0}) {
        p.setPen(Qt::NoPen);
        p.setBrush(Blue);
        // x - 1 centres the 2-pixel stick on x.
        p.drawRect(QRectF(x - 1, 6.5, 2, 6));
        p.setBrush(Amber);
        p.drawEllipse(QPointF(x, 4.3), 1.4, 2.2);
    }
}

void gift(QPainter& p) {
    p.setPen(pen(Ink, 1));
    p.setBrush(Red);
    p.drawRect(QRectF(5.5, 14.5, 21, 14));
    p.drawRect(QRectF(4.5, 10.5, 23, 5));
    p.setPen(Qt::NoPen);
    p.setBrush(Amber);
    p.drawRect(QRectF(14.5, 10.5, 3, 18));
    p.setPen(pen(Amber, 2));
    p.setBrush(Qt::NoBrush);
    // The two bow loops meet at x = 16: one spans 9 to 16 and the other 16 to 23.
    p.drawEllipse(QRectF(9, 4.5, 7, 6));
    p.drawEllipse(QRectF(16, 4.5, 7, 6));
}

void envelope(QPainter& p) {
    p.setPen(pen(Ink, 1.2));
    p.setBrush(Paper);
    p.drawRect(QRectF(3.5, 8.5, 25, 16));
    p.setPen(pen(Blue, 1.6));
    // The flap is a V from both top corners down to the centre point (16, 18.5).
    p.drawPolyline(QPolygonF{{4.5, 9.5}, {16, 18.5}, {27.5, 9.5}});
    p.setPen(pen(Ink, 1));
    p.drawLine(QPointF(4.5, 23.5), QPointF(13, 16));
    p.drawLine(QPointF(27.5, 23.5), QPointF(19, 16));
}

void house(QPainter& p) {
    p.setPen(pen(Ink, 1.2));
    p.setBrush(Paper);
    p.drawRect(QRectF(7.5, 14.5, 17, 14));
    p.setBrush(Red);
    // The roof is drawn after the wall and starts at y 15.5, below the wall's top at 14.5, so it
    // covers the wall's top edge and leaves no gap.
    p.drawPolygon(QPolygonF{{3.5, 15.5}, {16, 4.5}, {28.5, 15.5}});
    p.setBrush(kBrown);
    p.drawRect(QRectF(13.5, 20.5, 5, 8));
    p.setBrush(Sky);
    p.drawRect(QRectF(9.5, 17.5, 3, 3));
    p.drawRect(QRectF(19.5, 17.5, 3, 3));
}

void briefcase(QPainter& p) {
    p.setPen(pen(Ink, 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(11.5, 6.5, 9, 6), 1.5, 1.5);
    p.setBrush(kBrown);
    p.drawRoundedRect(QRectF(3.5, 10.5, 25, 17), 2, 2);
    p.setPen(pen(Ink, 1));
    p.drawLine(QPointF(3.5, 17.5), QPointF(28.5, 17.5));
    p.setBrush(Amber);
    p.drawRect(QRectF(14.5, 15.5, 3, 4));
}

void building(QPainter& p) {
    p.setPen(pen(Ink, 1.2));
    p.setBrush(kGrey);
    p.drawRect(QRectF(6.5, 3.5, 14, 25));
    p.setBrush(QColor(0xc4, 0xcc, 0xd6));
    p.drawRect(QRectF(20.5, 12.5, 7, 16));
    p.setPen(Qt::NoPen);
    p.setBrush(Sky);
    // A 5×3 grid of windows at a 4-pixel pitch runs from (8.5, 5.5) to (16.5, 21.5). It ends at x
    // 19 and y 24, inside the tower and above the door at y 25.
    for (int row = 0; row < 5; ++row)
        for (int col = 0; col < 3; ++col)
            p.drawRect(QRectF(8.5 + col * 4, 5.5 + row * 4, 2.5, 2.5));
    p.setBrush(Ink);
    p.drawRect(QRectF(12, 25, 3, 3.5));
}

void orgChart(QPainter& p) {
    p.setPen(pen(Ink, 1.2));
    // The connector lines are drawn before the boxes, so the boxes cover their ends.
    p.drawLine(QPointF(16, 11), QPointF(16, 16));
    p.drawLine(QPointF(7, 16), QPointF(25, 16));
    p.drawLine(QPointF(7, 16), QPointF(7, 20));
    p.drawLine(QPointF(25, 16), QPointF(25, 20));
    p.setPen(pen(Ink, 1));
    p.setBrush(Blue);
    p.drawRoundedRect(QRectF(10.5, 3.5, 11, 7.5), 1.5, 1.5);
    p.setBrush(Green);
    p.drawRoundedRect(QRectF(2.5, 20.5, 9, 7.5), 1.5, 1.5);
    p.drawRoundedRect(QRectF(20.5, 20.5, 9, 7.5), 1.5, 1.5);
}

void notes(QPainter& p) {
    p.setPen(pen(Ink, 1.2));
    p.setBrush(QColor(0xff, 0xf3, 0xa6));
    p.drawRect(QRectF(5.5, 4.5, 18, 24));
    p.setPen(pen(kGrey, 1));
    for (int i = 0; i < 5; ++i)
        p.drawLine(QPointF(8.5, 9.5 + 4 * i), QPointF(20.5, 9.5 + 4 * i));
    p.setPen(pen(Ink, 1));
    p.setBrush(Amber);
    p.drawPolygon(QPolygonF{{19, 25}, {27, 12}, {30, 14}, {22, 27}});
    p.setBrush(Ink);
    // The dark tip shares the edge (19, 25)–(22, 27) with the pencil body drawn just before it.
    p.drawPolygon(QPolygonF{{19, 25}, {22, 27}, {18.5, 29}});
}

void globe(QPainter& p) {
    const QRectF r(3.5, 3.5, 25, 25);
    p.setPen(pen(Blue, 1.4));
    p.setBrush(QColor(0xdc, 0xec, 0xfb));
    p.drawEllipse(r);
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(10.5, 3.5, 11, 25));
    p.drawLine(QPointF(16, 3.5), QPointF(16, 28.5));
    p.drawLine(QPointF(3.5, 16), QPointF(28.5, 16));
    // drawArc takes angles in sixteenths of a degree. Here the arc starts at 200° and sweeps 140°,
    // the lower curve of an ellipse centred at y 4, so it dips to y 12 as a latitude line. The
    // next call is its mirror below, from 20° to 160°.
    p.drawArc(QRectF(5, -4, 22, 16), 200 * 16, 140 * 16);
    p.drawArc(QRectF(5, 20, 22, 16), 20 * 16, 140 * 16);
}

void companyFolder(QPainter& p) {
    p.setPen(pen(Ink, 1.2));
    // darker(115) makes the back of the folder a little darker than its front face.
    p.setBrush(kFolder.darker(115));
    p.drawPolygon(
        QPolygonF{{2.5, 7.5}, {11.5, 7.5}, {14, 10.5}, {29.5, 10.5}, {29.5, 27.5}, {2.5, 27.5}});
    p.setBrush(kFolder);
    p.drawRect(QRectF(2.5, 13.5, 27, 14));
    p.setBrush(kGrey);
    p.drawRect(QRectF(12.5, 15.5, 7, 10));
    p.setPen(Qt::NoPen);
    p.setBrush(Sky);
    for (int row = 0; row < 2; ++row)
        for (int col = 0; col < 2; ++col)
            p.drawRect(QRectF(14 + col * 3, 17 + row * 3.5, 1.8, 2));
}

void candle(QPainter& p) {
    QPainterPath flame;
    // The flame is two cubic curves, from the tip (16, 2.5) down to (16, 12.5) and back up.
    flame.moveTo(16, 2.5);
    flame.cubicTo(21, 8, 19.5, 12.5, 16, 12.5);
    flame.cubicTo(12.5, 12.5, 11, 8, 16, 2.5);
    p.setPen(Qt::NoPen);
    p.setBrush(Amber);
    p.drawPath(flame);
    p.setBrush(QColor(0xff, 0x7a, 0x00));
    p.drawEllipse(QPointF(16, 10), 1.6, 2.2);
    p.setPen(pen(Ink, 1));
    p.drawLine(QPointF(16, 12.5), QPointF(16, 14.5));
    p.setBrush(Paper);
    p.drawRect(QRectF(12.5, 14.5, 7, 12));
    p.setBrush(kBrown);
    p.drawEllipse(QRectF(7.5, 25.5, 17, 4));
}

// This order defines the indices, from 0 (mobile) to 11 (candle); kCaptions and the card's menu
// names follow it.
constexpr Draw kDrawings[kIconCount] = {mobile, cake,      gift,          envelope,
                                        house,  briefcase, building,      orgChart,
                                        notes,  globe,     companyFolder, candle};

// Indices 1 and 2 share the caption "Fødselsdag".
const char* const kCaptions[kIconCount] = {
    "Mobil Telefon", "Fødselsdag", "Fødselsdag", "Mail",    "Adresse",     "Stilling",
    "Firma Bygning", "Afdeling",   "Noter",      "Websted", "Mappe Firma", "Starinlys"};

// False for every index outside 0..kIconCount-1, kNoPicture included.
bool inList(int index) {
    return index >= 0 && index < kIconCount;
}

} // namespace

QPixmap iconPicture(int index) {
    return inList(index) ? toolkit::drawnPixmap(kDrawings[index], kIconSize, kIconSize) : QPixmap();
}

QString iconCaption(int index) {
    return inList(index) ? QString::fromUtf8(kCaptions[index]) : QStringLiteral("Uden billede");
}

} // namespace card
