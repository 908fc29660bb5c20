/*
 * Lends one picture per thread: SparePixels holds it for its scope and drops it at the end, and
 * take hands it out, else allocates fresh pixels.
 */
#include "sparepixels.h"

#include "imagepic/bitmap.h"

#include <cstring>
#include <utility>

namespace pixelops {

namespace {

QImage& lent() {
    static thread_local QImage pixels;
    return pixels;
}

} // namespace

SparePixels::SparePixels(QImage pixels) {
    lent() = std::move(pixels);
}

SparePixels::~SparePixels() {
    lent() = QImage();
}

QImage SparePixels::take(QSize size) {
    QImage& pixels = lent();
    // Only unshared RGB32 pixels of the exact size are reused; the exchange empties the slot, so a
    // second take allocates.
    if (pixels.isDetached() && pixels.size() == size && pixels.format() == QImage::Format_RGB32)
        return std::exchange(pixels, QImage());
    return Bitmap::NewPixels(size.width(), size.height());
}

void ownPixels(QImage& picture) {
    if (picture.isNull() || picture.isDetached())
        return;
    QImage own = SparePixels::take(picture.size());
    std::memcpy(own.bits(), picture.constBits(), size_t(picture.sizeInBytes()));
    picture = std::move(own);
}

} // namespace pixelops
