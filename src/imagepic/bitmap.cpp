#include "bitmap.h"

#include "checkedint.h"
#include "imagepic/codecs/picturelimits.h"

#include <QPainter>
#include <algorithm>
#include <cstring>

Bitmap::Bitmap() : canvas_(&image_) {}

Bitmap::Bitmap(int width, int height) : canvas_(&image_) {
    SetSize(width, height);
}

QImage Bitmap::NewPixels(int width, int height) {
    // A gigabyte of pixels is far beyond any picture the component works on; a
    // size above it is a wrong value, not a picture.
    constexpr qint64 kMaxPixels = 256LL * 1024 * 1024;
    QImage fresh;
    if (width > 0 && height > 0 && qint64(width) * height <= kMaxPixels)
        fresh = picturecodecs::allocatePicture(width, height);
    if (fresh.isNull())
        throw PaintError("Der er ikke hukommelse nok til et billede på " + std::to_string(width) +
                         " x " + std::to_string(height) + " punkter.");
    return fresh;
}

void Bitmap::SetSize(int width, int height) {
    if (width == Width() && height == Height())
        return;
    if (width <= 0 || height <= 0) {
        image_ = QImage();
        return;
    }
    QImage fresh = NewPixels(width, height);
    // Old pixels are copied, only the new ones are made white.
    const int w = qMin(width, Width()), h = qMin(height, Height());
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(fresh.scanLine(y));
        const int kept = y < h ? w : 0;
        if (kept)
            std::memcpy(line, image_.constScanLine(y), size_t(kept) * 4);
        std::fill(line + kept, line + width, 0xFFFFFFFFu);
    }
    image_ = fresh;
}

void Bitmap::Assign(const QImage& image) {
    if (image.isNull() || image.width() == 0 || image.height() == 0)
        image_ = QImage();
    else if (image.format() == QImage::Format_RGB32)
        image_ = image;
    else
        image_ = image.convertToFormat(QImage::Format_RGB32);
}
