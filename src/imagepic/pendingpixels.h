#pragma once

#include "penbrush.h"

#include <QRect>
#include <QRgb>

// One row's run of a figure in one colour, as the canvas paints it: the
// pixels left..right of row y, solid or hatched, copied or inverted.
struct PaintRun {
    int y, left, right;
    QRgb rgb;
    BrushStyle pattern;
    PenMode mode;
};

// Pixels of a canvas's image that its owner still owes. A figure drawn over a
// whole photo into a bitmap that is only merged afterwards would otherwise be
// painted twice over: the bitmap cleared, then mostly overwritten. While a
// canvas has pending pixels it hands them its figures' runs to keep, and
// names the area it is about to draw into or read directly, which the owner
// makes real first.
class PendingPixels {
public:
    virtual ~PendingPixels() = default;
    // Keeps the run instead of painting it; false: the canvas paints it.
    virtual bool keep(const PaintRun& run) = 0;
    // Makes `area` of the image (clipped to it) what drawing so far left there.
    virtual void prepare(const QRect& area) = 0;
};
