#pragma once

#include "penbrush.h"

#include <QImage>
#include <QPoint>
#include <QRect>

class QPainterPath;

// The set of pixels one drawing call touches, kept as a byte mask over a
// bounding box that is already clipped to the target. Every figure is first
// rasterised into a mask and then applied once, so a pixel that two segments
// of an outline share is painted (or inverted) exactly once.
class Coverage {
public:
    // `box` in target coordinates; clipped to `bounds`.
    Coverage(const QRect& box, const QRect& bounds);

    bool isEmpty() const { return box_.isEmpty(); }
    const QRect& box() const { return box_; }
    void set(int x, int y) {
        if (box_.contains(x, y))
            mask_.scanLine(y - box_.top())[x - box_.left()] = 255;
    }
    bool test(int x, int y) const {
        return box_.contains(x, y) && mask_.constScanLine(y - box_.top())[x - box_.left()] != 0;
    }
    const uchar* row(int y) const { return mask_.constScanLine(y - box_.top()); }
    // Pixels of `other` are removed from this mask (a figure's fill without its outline).
    void subtract(const Coverage& other);

    // Rasterisers. Lines leave out their end pixel; `dashIndex` counts pixels
    // along a styled outline so a pattern runs on across segments.
    void addLine(QPoint from, QPoint to, PenStyle style, long long& dashIndex);
    // Outline of the pixels left..right-1, top..bottom-1 (corners ordered).
    void addRectFrame(const QRect& r, PenStyle style);
    // Aliased QPainter rendering for curves and thick pens.
    void strokePath(const QPainterPath& path, int width, PenStyle style);
    void fillPath(const QPainterPath& path);
    void fillRect(const QRect& r);

private:
    QRect box_;
    QImage mask_; // Grayscale8, 0 = not covered
};

// Whether a pixel `index` steps along a styled outline is drawn.
bool dashOn(PenStyle style, long long index);
