#pragma once

#include "penbrush.h"

#include <QImage>
#include <QPoint>
#include <QRect>
#include <algorithm>
#include <vector>

class QPainterPath;

// The set of pixels one drawing call touches, kept as a byte mask over a
// bounding box that is already clipped to the target. Every figure is first
// rasterised into a mask and then applied once, so a pixel that two segments
// of an outline share is painted (or inverted) exactly once. The mask's memory
// is kept for the next call, cleared: a figure over a whole photo needs tens
// of megabytes, and fresh memory that size, or clearing it whole, costs more
// than drawing the figure.
class Coverage {
public:
    // `box` in target coordinates; clipped to `bounds`.
    Coverage(const QRect& box, const QRect& bounds);
    ~Coverage();
    Coverage(const Coverage&) = delete;
    Coverage& operator=(const Coverage&) = delete;

    bool isEmpty() const { return box_.isEmpty(); }
    const QRect& box() const { return box_; }
    void set(int x, int y) {
        if (box_.contains(x, y)) {
            mask_.scanLine(y - box_.top())[x - box_.left()] = 255;
            dirty_ = true;
        }
    }
    bool test(int x, int y) const {
        return box_.contains(x, y) && mask_.constScanLine(y - box_.top())[x - box_.left()] != 0;
    }
    const uchar* row(int y) const { return mask_.constScanLine(y - box_.top()); }
    // Pixels of `other` are removed from this mask (a figure's fill without its outline).
    void subtract(const Coverage& other);
    // Calls fn(y, left, right) for every run of covered pixels, in target
    // coordinates, top to bottom and left to right, and takes the run out of
    // the mask; the gaps between runs are passed over many pixels at a time.
    // The mask is empty afterwards.
    template <typename Fn> void takeRuns(Fn fn) {
        const int w = box_.width();
        for (int y = box_.top(); y <= box_.bottom(); ++y) {
            uchar* m = mask_.scanLine(y - box_.top());
            for (int x = maskColumn(m, 0, w, true); x < w; x = maskColumn(m, x, w, true)) {
                const int end = maskColumn(m, x, w, false);
                fn(y, box_.left() + x, box_.left() + end - 1);
                std::fill(m + x, m + end, uchar(0));
                x = end;
            }
        }
        dirty_ = false;
    }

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
    // The first column in [x, end) of the mask row whose pixel is (`covered`)
    // or is not covered, or `end`.
    static int maskColumn(const uchar* m, int x, int end, bool covered);

    QRect box_;
    std::vector<uchar> memory_; // kept mask memory, all 0 when lent
    QImage mask_;               // Grayscale8 over memory_, 0 = not covered
    bool dirty_ = false;        // something may be covered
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
