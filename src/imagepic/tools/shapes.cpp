/*
 * Small geometry helpers for strokes: rounding, squaring and snapping the moving corner,
 * round-rectangle corner sizes and grown bounding rectangles. snapLineEnd builds on roundEven and
 * squareCorner.
 */
#include "shapes.h"

#include "imagepic/checkedint.h"

#include <cmath>
#include <cstdlib>

int roundEven(double v) {
    // The default floating-point rounding mode rounds halves to even.
    return checked::trunc(std::nearbyint(v));
}

QPoint squareCorner(QPoint start, QPoint moving) {
    const long long dx = std::llabs(static_cast<long long>(moving.x()) - start.x());
    const long long dy = std::llabs(static_cast<long long>(moving.y()) - start.y());
    // The differences are taken in long long so that corners far apart do not overflow int; a drag
    // with dx 0 gives d 0 and returns start itself.
    const long long d = dx < dy ? dx : dy;
    const int y = checked::fromWide(start.y() < moving.y() ? start.y() + d : start.y() - d);
    const int x = checked::fromWide(start.x() < moving.x() ? start.x() + d : start.x() - d);
    return QPoint(x, y);
}

QPoint snapLineEnd(QPoint start, QPoint moving) {
    // This also keeps dx from being zero in the division below.
    if (start.x() == moving.x() || start.y() == moving.y())
        return moving;
    const double dx = std::fabs(double(moving.x()) - start.x());
    const double dy = std::fabs(double(moving.y()) - start.y());
    const int angle = roundEven(std::atan(dy / dx) * 57.29577951308232);
    // The angle is rounded half to even, so 25.5 degrees snaps to the diagonal and 75.5 degrees to
    // vertical.
    if (angle >= 26 && angle <= 75)
        return squareCorner(start, moving);
    if (dx > dy)
        return QPoint(moving.x(), start.y());
    return QPoint(start.x(), moving.y());
}

QSize roundCorners(QPoint start, QPoint moving, int roundB, int roundH) {
    const int w = roundB > 0 ? checked::div(checked::sub(moving.x(), start.x()), roundB) : 1;
    const int h = roundH > 0 ? checked::div(checked::sub(moving.y(), start.y()), roundH) : 1;
    return QSize(w, h);
}

TRect grownRect(QPoint a, QPoint b, int grow) {
    return Rect(checked::sub(qMin(a.x(), b.x()), grow), checked::sub(qMin(a.y(), b.y()), grow),
                checked::add(qMax(a.x(), b.x()), grow), checked::add(qMax(a.y(), b.y()), grow));
}
