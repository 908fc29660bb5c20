/*
 * Draws the tools' figures on a Canvas by setting its pen colour, brush colour or brush style and
 * then making one Canvas drawing call. Rectangles go through withFill, which leaves the brush
 * colour set after a filled draw but restores the whole brush after an unfilled one; the other
 * functions leave on the canvas the values they set.
 */
#include "figures.h"

#include "imagepic/canvas.h"
#include "imagepic/checkedint.h"

namespace {

// Runs `draw` with the brush filling in `brush`, or with a clear brush that
// is put back afterwards.
template <typename Draw> void withFill(Canvas& c, bool filled, TColor brush, Draw draw) {
    if (filled) {
        c.Brush.Color = brush;
        draw();
        return;
    }
    // The whole brush is saved, so both its style and its colour come back as they were once the
    // outline is drawn.
    const CanvasBrush saved = c.Brush;
    c.Brush.Style = BrushStyle::Clear;
    draw();
    c.Brush = saved;
}

} // namespace

void drawRectFigure(Canvas& c, QPoint a, QPoint b, bool filled, TColor brush) {
    withFill(c, filled, brush, [&] { c.Rectangle(a.x(), a.y(), b.x(), b.y()); });
}

void drawRoundRectFigure(Canvas& c, QPoint a, QPoint b, QSize corners, bool filled, TColor brush) {
    withFill(c, filled, brush,
             [&] { c.RoundRect(a.x(), a.y(), b.x(), b.y(), corners.width(), corners.height()); });
}

void drawEllipseFigure(Canvas& c, QPoint a, QPoint b, bool filled, TColor pen, TColor brush) {
    c.Pen.Color = pen;
    c.Brush.Color = brush;
    // Unfilled, the arc's start and end points are both corner a, so it runs all the way round and
    // nothing inside is painted.
    if (filled)
        c.Ellipse(a.x(), a.y(), b.x(), b.y());
    else
        c.Arc(a.x(), a.y(), b.x(), b.y(), a.x(), a.y(), a.x(), a.y());
}

void drawPolygonFigure(Canvas& c, const QPoint* points, int count, bool filled, TColor pen,
                       TColor brush) {
    c.Pen.Color = pen;
    c.Brush.Color = brush;
    if (filled)
        c.Polygon(points, count);
    else
        c.Polyline(points, count);
}

void putDots(Canvas& c, const std::vector<QPoint>& dots, TColor color) {
    for (const QPoint& d : dots)
        c.SetPixel(d.x(), d.y(), color);
}

void drawEditPoint(Canvas& c, QPoint p, const QPoint* previous, int penWidth, TColor pen,
                   TColor brush, BrushStyle style) {
    // The circle is drawn with a clear brush and a one-pixel pen before the caller's style and
    // width are set, so it stays a thin outline.
    c.Pen.Color = brush;
    c.Brush.Style = BrushStyle::Clear;
    c.Pen.Width = 1;
    c.Ellipse(checked::sub(p.x(), penWidth), checked::sub(p.y(), penWidth),
              checked::add(p.x(), penWidth), checked::add(p.y(), penWidth));
    c.Pen.Color = pen;
    c.Brush.Style = style;
    c.Pen.Width = penWidth;
    if (previous) {
        c.MoveTo(previous->x(), previous->y());
        c.LineTo(p.x(), p.y());
    }
}
