#pragma once

#include <QImage>
#include <QRect>
#include <QSize>

// Stretches the area `from` of an RGB32 `source` to a target of `size` and
// returns only the part `window` of that target (window.size() pixels), so a
// stretch far larger than what is shown costs only what is shown. Each target
// pixel is the average of the source area it covers, weighted by overlap:
// shrinking a photo keeps its look (no dropped rows), enlarging repeats pixels
// and blends only at their seams. Parts of `from` outside `source` read as
// white. An empty window gives a null image; pixels that cannot be allocated
// raise a PaintError.
QImage resampleArea(const QImage& source, const QRect& from, QSize size, const QRect& window);

// The whole of `source` to the whole of `size`.
inline QImage resampleArea(const QImage& source, QSize size) {
    return resampleArea(source, source.rect(), size, QRect(QPoint(0, 0), size));
}
