#pragma once

#include "penbrush.h"
#include "pendingpixels.h"

#include <QFont>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>
#include <functional>

class QPainterPath;

class Coverage;
struct CanvasBox;

// The drawing surface of one bitmap: the same primitives, with the same pixel
// rules, for the control's screen surface, the picture and every other bitmap.
// Coordinates follow these rules:
//
//   Rectangle(1, 1, 5, 4)        LineTo from (1, 1) to (5, 1)
//      x: 0 1 2 3 4 5               x: 0 1 2 3 4 5
//   y=0   . . . . . .              y=1  . # # # # .   <- (5, 1) left out
//   y=1   . # # # # .
//   y=2   . # b b # .             right and bottom are the first column and
//   y=3   . # # # # .             row outside; the end pixel of a line is not
//   y=4   . . . . . .             drawn; b = brush.
//
// The canvas never owns its image; the bitmap it belongs to does.
class Canvas {
public:
    explicit Canvas(QImage* target);

    CanvasPen Pen;
    CanvasBrush Brush;
    QFont Font;
    TColor FontColor = kBlack;
    // Told which area every drawing call changed (the screen view repaints it).
    std::function<void(const QRect&)> OnChange;

    QRect ClipRect() const;
    void MoveTo(int x, int y);
    void LineTo(int x, int y);
    QPoint PenPos() const { return penPos_; }

    void Rectangle(int x1, int y1, int x2, int y2);
    void FillRect(const QRect& r); // brush only, no pen
    void Ellipse(int x1, int y1, int x2, int y2);
    // Counter-clockwise from the ray through (x3, y3) to the ray through (x4, y4).
    void Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
    void RoundRect(int x1, int y1, int x2, int y2, int w, int h);
    void Polygon(const QPoint* points, int count);
    void Polyline(const QPoint* points, int count);

    TColor Pixel(int x, int y) const; // kInvalidColor outside
    void SetPixel(int x, int y, TColor c);
    // The area in one colour, whatever the pen and brush.
    void FillColour(const QRect& r, TColor color);
    // Whether Rectangle paints every pixel of its box in one colour: a solid
    // outline one pixel wide round a solid fill of the pen's colour.
    bool RectangleIsOneColour() const { return oneColourBox() && Pen.Mode != PenMode::Not; }
    // Returns the area it changed.
    QRect FloodFill(int x, int y, TColor color, FillStyle style);

    // Copies `source` of `from` onto `dest`, stretched when the sizes differ
    // (area averaging when shrinking). Pen and brush play no part.
    void CopyRect(const QRect& dest, const QImage& from, const QRect& source);
    void Draw(int x, int y, const QImage& from);
    void StretchDraw(const QRect& dest, const QImage& from);

    // The dotted focus rectangle, combined with the surface by exclusive-or:
    // drawing it twice removes it.
    void DrawFocusRect(const QRect& r);

    // Text at (x, y), the top-left of the text's cell; a solid brush fills the cell.
    void TextOut(int x, int y, const QString& text);
    int TextWidth(const QString& text) const;
    int TextHeight(const QString& text) const;

    // While set, figures' runs go to `pending` and direct drawing asks it to
    // prepare the area first (null: the image is real).
    void SetPending(PendingPixels* pending) { pending_ = pending; }
    // Paints `run` into its row; `line` is the row's first pixel.
    static void Paint(QRgb* line, const PaintRun& run);
    // Reports `r` (clipped) to OnChange: for pixels written past the canvas.
    void Changed(const QRect& r) { changed(r); }

private:
    // The pixels to draw on or read anywhere; `imageFor` only within `area`.
    QImage& image() const { return imageFor(target_->rect()); }
    QImage& imageFor(const QRect& area) const {
        if (pending_)
            pending_->prepare(area);
        return *target_;
    }
    // Size and format alone: pending pixels stay pending.
    const QImage& view() const { return *target_; }
    void changed(const QRect& r);
    // Each takes the runs out of the mask as it paints them.
    void applyPen(Coverage& c);
    void applyBrush(Coverage& c);
    void applyColor(Coverage& c, TColor color, BrushStyle pattern, PenMode mode);
    // Every pixel of `area` (clipped) in `color`, or inverted under PenMode::Not:
    // the solid fills need no mask.
    void fillRows(const QRect& area, TColor color);
    int penWidth() const { return Pen.Width < 1 ? 1 : Pen.Width; }
    bool oneColourBox() const {
        return Brush.Style == BrushStyle::Solid && Pen.Style == PenStyle::Solid &&
               penWidth() == 1 && Brush.Color == Pen.Color;
    }
    QRect figureBox(int x1, int y1, int x2, int y2) const;
    void copyBox(const CanvasBox& dest, const QImage& from, const CanvasBox& source);
    void drawShape(const QRect& box, const std::function<void(Coverage&, bool outline)>& raster,
                   bool withFill);
    // A closed figure: filled with the brush, outlined with the pen.
    void drawClosedPath(const QPainterPath& path, const QRect& box);

    QImage* target_;
    PendingPixels* pending_ = nullptr;
    QPoint penPos_;
};
