#pragma once

#include <QImage>
#include <QSize>

// Stretches a whole RGB32 image to `size`. Each target pixel is the average of
// the source area it covers, weighted by overlap: shrinking a photo keeps its
// look (no dropped rows), enlarging repeats pixels and blends only at their
// seams. A size with a zero side gives a null image.
QImage resampleArea(const QImage& source, QSize size);
