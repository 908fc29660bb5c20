#include "bitmap.h"

#include "checkedint.h"

#include <QPainter>
#include <cstring>

Bitmap::Bitmap() : canvas_(&image_) {}

Bitmap::Bitmap(int width, int height) : canvas_(&image_) {
    SetSize(width, height);
}

void Bitmap::SetSize(int width, int height) {
    if (width == Width() && height == Height())
        return;
    if (width <= 0 || height <= 0) {
        image_ = QImage();
        return;
    }
    // A gigabyte of pixels is far beyond any picture the component works on; a
    // size above it is a wrong value, not a picture.
    constexpr qint64 kMaxPixels = 256LL * 1024 * 1024;
    QImage fresh;
    if (qint64(width) * height <= kMaxPixels)
        fresh = QImage(width, height, QImage::Format_RGB32);
    if (fresh.isNull())
        throw PaintError("Der er ikke hukommelse nok til et billede på " + std::to_string(width) +
                         " x " + std::to_string(height) + " punkter.");
    fresh.fill(Qt::white);
    const int w = qMin(width, Width()), h = qMin(height, Height());
    for (int y = 0; y < h; ++y)
        std::memcpy(fresh.scanLine(y), image_.constScanLine(y), size_t(w) * 4);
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
