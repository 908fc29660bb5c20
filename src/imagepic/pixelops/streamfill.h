#pragma once

#include <QImage>
#include <cstddef>

// Fills of many pixels in one colour. A fill larger than the caches writes
// with streaming stores, which go to memory without first reading each line
// into the cache; smaller ones store as usual, so the pixels are still cached
// for whatever reads them next.
namespace pixelops {

// `count` pixels from `dst` set to `value`; `total` is the size of the whole
// fill this row belongs to, in pixels, which decides how it is stored.
void fillPixels(quint32* dst, size_t count, quint32 value, size_t total);

// Every pixel of the area of `image` (a 32-bit format, its own pixels) set to
// `value`; the area must lie inside the image.
void fillArea(QImage& image, const QRect& area, quint32 value);

} // namespace pixelops
