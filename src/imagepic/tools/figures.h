#pragma once

#include "imagepic/colorref.h"
#include "imagepic/penbrush.h"

#include <QPoint>
#include <QSize>
#include <vector>

class Canvas;

// The figures of the drawing tools on one canvas, with the canvas's pen as it
// is (colour, width, style and mode). The same call serves the drawn-object
// bitmap, the picture and the screen surface, so all three get the same
// pixels; a rubber band is the outline drawn with the screen in the
// inverting mode. Corners are taken as given (unordered is fine); right and
// bottom are the first column and row outside.

// Outlined with the pen; `filled` fills the inside with `brush` in the
// canvas's brush style, otherwise the inside stays untouched.
void drawRectFigure(Canvas& c, QPoint a, QPoint b, bool filled, TColor brush);
void drawRoundRectFigure(Canvas& c, QPoint a, QPoint b, QSize corners, bool filled, TColor brush);
// Unfilled, only the elliptic arc is drawn, all the way round.
void drawEllipseFigure(Canvas& c, QPoint a, QPoint b, bool filled, TColor pen, TColor brush);
// A closed filled polygon, or an open polyline through the points.
void drawPolygonFigure(Canvas& c, const QPoint* points, int count, bool filled, TColor pen,
                       TColor brush);

// Single pixels in one colour (pencil points, spray dots); pixels outside
// the canvas are left out.
void putDots(Canvas& c, const std::vector<QPoint>& dots, TColor color);

// One point of the edit pencil: the outline of the circle of radius
// `penWidth` around p in `brush` with a one-pixel pen, then, when there is a
// previous point, the line from it to p with the canvas's pen in `pen`. The
// canvas keeps pen colour `pen`, width `penWidth` and brush style `style`.
void drawEditPoint(Canvas& c, QPoint p, const QPoint* previous, int penWidth, TColor pen,
                   TColor brush, BrushStyle style);
