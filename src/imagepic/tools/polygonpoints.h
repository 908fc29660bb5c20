#pragma once

#include "imagepic/polylist.h"
#include "imagepic/trect.h"

// The corners of the polygon being drawn, collected in the shared point list
// over several strokes. `count` is the number of points stored; the last one
// follows the mouse. 0 means no polygon is in progress.
//
//   first press  (x,y)   ->  [p, p]                count 2
//   next press   (x,y)   ->  [.., p]               count + 1
//   corners reached      ->  [.., p, Poly[0]]      the closing point is added
//
// The list holds 1001 points: more corners than that is the list's range
// error, and the points stored so far stay.

// Adds the corner of a press (two points at the first press).
void addPolygonCorner(PolyList& poly, int& count, int polyAntal, QPoint p);
// The point that follows the mouse: the last one, or the one before the
// closing point once the polygon is closed.
void movePolygonCorner(PolyList& poly, int count, int polyAntal, QPoint p);
// A release finishes the polygon once all its corners are given.
inline bool polygonComplete(int count, int polyAntal) {
    return count >= polyAntal;
}
// Closes the polygon early with the corners given so far.
void closePolygon(PolyList& poly, int& count);
// The rectangle of the finished polygon's points 1..last (the closing point
// stands for point 0), grown by the pen width.
TRect polygonBounds(const PolyList& poly, int last, int penWidth);
