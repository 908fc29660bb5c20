/*
 * Keeps the polygon tool's corners in a PolyList with a running count: addPolygonCorner and
 * closePolygon append points, movePolygonCorner rewrites the point that follows the mouse, and
 * polygonBounds measures the result.
 */
#include "polygonpoints.h"

#include "imagepic/checkedint.h"
#include "shapes.h"

void addPolygonCorner(PolyList& poly, int& count, int polyAntal, QPoint p) {
    if (count == 0)
        poly[count++] = p;
    poly[count] = p;
    ++count;
    // With polyAntal 3, the second press makes count 3, so poly[0] is appended as point 3 and
    // count becomes 4.
    if (count == polyAntal) {
        poly[count] = poly[0];
        ++count;
    }
}

void movePolygonCorner(PolyList& poly, int count, int polyAntal, QPoint p) {
    poly[count > polyAntal ? count - 2 : count - 1] = p;
}

void closePolygon(PolyList& poly, int& count) {
    poly[count] = poly[0];
    ++count;
}

// Minimum and maximum are taken from the points themselves, so a polygon
// beyond 10000 pixels gets its true rectangle.
TRect polygonBounds(const PolyList& poly, int last, int penWidth) {
    QPoint lo = poly[last < 1 ? 0 : 1], hi = lo;
    for (int i = 2; i <= last; ++i) {
        lo = QPoint(qMin(lo.x(), poly[i].x()), qMin(lo.y(), poly[i].y()));
        hi = QPoint(qMax(hi.x(), poly[i].x()), qMax(hi.y(), poly[i].y()));
    }
    return grownRect(lo, hi, penWidth);
}
