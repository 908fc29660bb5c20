#pragma once

#include "imagepic/trect.h"

#include <QPoint>
#include <QSize>

// Pure geometry of the drawing tools. A stroke keeps its start corner in
// (x1, y1) and its moving corner in (x2, y2); the helpers below change only
// the moving corner, so a rubber band drawn twice with the same corners
// erases itself.

// round(v) with halves to the even neighbour; a value outside 32 bits is the
// component's checked-arithmetic error.
int roundEven(double v);

// Shift held on a rectangle or an ellipse: the moving corner is pulled in
// along the longer side so the figure becomes a square (a circle).
//
//   (10,10)-(50,30)  ->  (10,10)-(30,30)
//   (10,10)-(-20,30) ->  (10,10)-(-10,30)   the corner keeps its side
QPoint squareCorner(QPoint start, QPoint moving);

// Shift held on a line: below 26 degrees it becomes horizontal, from 76
// degrees vertical, in between the 45-degree diagonal. A line that is
// already horizontal or vertical is left alone.
//
//   (0,0)->(100,40)  22 deg  ->  (100,0)
//   (0,0)->(100,60)  31 deg  ->  (60,60)
//   (0,0)->(30,100)  73 deg  ->  (30,30)
//   (0,0)->(20,100)  79 deg  ->  (0,100)
QPoint snapLineEnd(QPoint start, QPoint moving);

// Size of the corner ellipses of a round rectangle: the rectangle's width
// div roundB and height div roundH; a divisor of 0 or less gives 1.
QSize roundCorners(QPoint start, QPoint moving, int roundB, int roundH);

// The rectangle of two corners, ordered and grown by `grow` on every side:
// where a finished figure leaves the working rectangle and the object's.
TRect grownRect(QPoint a, QPoint b, int grow);
