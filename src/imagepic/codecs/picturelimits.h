#pragma once

#include "imagepic/codecs/picturecodecs.h"

#include <QImage>

namespace picturecodecs {

// Whether a width × height picture may be allocated at all. Both factors are
// first bounded on their own, so the product cannot overflow, and an RGB32 row
// of at most 4 × kMaxPixels bytes always fits the scanline arithmetic.
inline bool pictureSizeAllowed(qint64 width, qint64 height) {
    return width > 0 && height > 0 && width <= kMaxPixels && height <= kMaxPixels &&
           width * height <= kMaxPixels;
}

// An RGB32 picture whose pixels the caller writes (they start undefined);
// null when the memory is not there. Pictures of several megabytes get
// memory the kernel may back with 2 MB pages: a fresh 6000 x 4000 picture
// then costs a few dozen page faults instead of some 24,000.
QImage allocatePicture(int width, int height);

// An RGB32 picture of an allowed size; null when the memory is not there.
inline QImage newPicture(qint64 width, qint64 height) {
    if (!pictureSizeAllowed(width, height))
        return QImage();
    return allocatePicture(int(width), int(height));
}

// `picture` itself when its pixels are already 32-bit xRGB in memory, else an
// RGB32 copy; the writers read rows straight from the result.
inline QImage rgb32View(const QImage& picture) {
    if (picture.format() == QImage::Format_RGB32 || picture.format() == QImage::Format_ARGB32)
        return picture;
    return picture.convertToFormat(QImage::Format_RGB32);
}

} // namespace picturecodecs
