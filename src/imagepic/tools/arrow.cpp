/*
 * Turns an arrow's end points and head sizes into the points of its head, then draws or bounds it.
 * arrowPoints takes the back point from backFromTip, sets the wings across the shaft there and
 * picks the notch; drawArrow and arrowBounds work from those results.
 */
#include "arrow.h"

#include "imagepic/canvas.h"
#include "imagepic/checkedint.h"
#include "shapes.h"

#include <cmath>

namespace {

// The point `length` back from the tip along the shaft.
QPoint backFromTip(QPoint from, QPoint to, int length) {
    const double a = std::fabs(double(to.y()) - from.y());
    const double b = std::fabs(double(to.x()) - from.x());
    int xdif = 0, ydif = 0;
    if (a == 0) {
        xdif = length;
    } else if (b == 0) {
        ydif = length;
    } else {
        // r is length times the cosine of the shaft's slope: (0,0)->(30,40) with length 10 gives r
        // 6, so xdif 6, ydif 8 and the point (24,32).
        const double r = std::sqrt(double(length) * length * b * b / (a * a + b * b));
        xdif = roundEven(r);
        ydif = roundEven(a * r / b);
    }
    // Each offset steps back towards from; with equal x it is added, which is why a zero-length
    // arrow's back lies to the right of the tip.
    const int x = from.x() < to.x() ? checked::sub(to.x(), xdif) : checked::add(to.x(), xdif);
    const int y = from.y() < to.y() ? checked::sub(to.y(), ydif) : checked::add(to.y(), ydif);
    return QPoint(x, y);
}

} // namespace

ArrowPoints arrowPoints(QPoint from, QPoint to, const ArrowHead& head) {
    ArrowPoints p;
    p.back = backFromTip(from, to, head.Hojde);
    const double a = std::fabs(double(to.y()) - from.y());
    const double b = std::fabs(double(to.x()) - from.x());
    int xdif = 0, ydif = 0;
    if (a == 0) {
        ydif = roundEven(head.Bredde / 2.0);
    } else if (b == 0) {
        xdif = roundEven(head.Bredde / 2.0);
    } else {
        // The same formula laid across the shaft, with half the width squared: Bredde 8 on
        // (0,0)->(30,40) gives q 16, r 2.4, so ydif 2 and xdif 3.
        const double q = roundEven((head.Bredde / 2.0) * (head.Bredde / 2.0));
        const double r = std::sqrt(q * b * b / (a * a + b * b));
        ydif = roundEven(r);
        xdif = roundEven(a * r / b);
    }
    // Picks which wing gets the raised y so that wing1 keeps its side of the shaft: (0,0)->(30,40)
    // is not rising, so from back (24,32) wing1 is (21,34).
    const bool rising =
        (from.y() >= to.y() && to.x() >= from.x()) || (to.y() >= from.y() && from.x() >= to.x());
    const int up = checked::sub(p.back.y(), ydif), down = checked::add(p.back.y(), ydif);
    p.wing1 = QPoint(checked::sub(p.back.x(), xdif), rising ? up : down);
    p.wing2 = QPoint(checked::add(p.back.x(), xdif), rising ? down : up);
    p.notch = head.Hak != 0 ? backFromTip(from, to, checked::sub(head.Hojde, head.Hak)) : p.back;
    return p;
}

void drawArrow(Canvas& c, QPoint from, QPoint to, const ArrowHead& head, ArrowHeadStyle style) {
    const ArrowPoints p = arrowPoints(from, to, head);
    c.MoveTo(from.x(), from.y());
    c.LineTo(p.notch.x(), p.notch.y());
    const QPoint outline[] = {to, p.wing1, p.notch, p.wing2, to};
    if (style == ArrowHeadStyle::Open)
        c.Polyline(outline, 5);
    else if (style == ArrowHeadStyle::Filled)
        c.Polygon(outline, 5);
}

TRect arrowBounds(QPoint from, QPoint to, const ArrowHead& head, int penWidth) {
    return grownRect(from, to, checked::add(roundEven(head.Bredde / 2.0), penWidth));
}
