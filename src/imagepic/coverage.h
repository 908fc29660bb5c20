#pragma once

#include "penbrush.h"

#include <QImage>
#include <QPoint>
#include <QRect>
#include <algorithm>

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

// Visits each pixel of the outline of r (corners ordered) once, clockwise from
// the top-left, with its index along the outline; only pixels inside `clip`
// are visited, so a huge rectangle costs only what is visible of it.
template <typename Fn> void forEachFramePixel(const QRect& r, const QRect& clip, Fn fn) {
    if (r.isEmpty() || clip.isEmpty())
        return;
    const long long l = r.left(), t = r.top(), rr = l + r.width(), b = t + r.height();
    const long long w = r.width(), h = r.height();
    const long long cl = clip.left(), cr = clip.right(), ct = clip.top(), cb = clip.bottom();
    if (t >= ct && t <= cb)
        for (long long x = std::max(l, cl); x <= std::min(rr - 1, cr); ++x)
            fn(int(x), int(t), x - l);
    if (rr - 1 >= cl && rr - 1 <= cr)
        for (long long y = std::max(t + 1, ct); y <= std::min(b - 1, cb); ++y)
            fn(int(rr - 1), int(y), w + (y - t - 1));
    if (h > 1 && b - 1 >= ct && b - 1 <= cb)
        for (long long x = std::max(l, cl); x <= std::min(rr - 2, cr); ++x)
            fn(int(x), int(b - 1), w + h - 1 + (rr - 2 - x));
    if (w > 1 && l >= cl && l <= cr)
        for (long long y = std::max(t + 1, ct); y <= std::min(b - 2, cb); ++y)
            fn(int(l), int(y), 2 * w + h - 2 + (b - 2 - y));
}
