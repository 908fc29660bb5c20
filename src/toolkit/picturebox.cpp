/*
 * Shows a picture in a fixed square. Each setter rebuilds the drawn pixmap through updateShown,
 * which drops the key colour when the box is transparent and scales the picture down, and
 * paintEvent centres the result.
 */
#include "picturebox.h"

#include <QPainter>

namespace toolkit {

PictureBox::PictureBox(int side, bool transparent, QWidget* parent)
    : QWidget(parent), side_(side), transparent_(transparent) {
    setFixedSize(side, side);
}

void PictureBox::setPicture(const QImage& picture) {
    picture_ = picture;
    updateShown();
}

void PictureBox::setTransparent(bool transparent) {
    // Skips the rebuild when nothing changes.
    if (transparent == transparent_)
        return;
    transparent_ = transparent;
    updateShown();
}

void PictureBox::updateShown() {
    QImage image = transparent_ ? withoutBottomLeftColour(picture_) : picture_;
    // For example, 64×32 in a 48 box becomes 48×24, while a 32×32 picture keeps its size.
    if (image.width() > side_ || image.height() > side_)
        image = image.scaled(side_, side_, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    shown_ = image.isNull() ? QPixmap() : QPixmap::fromImage(std::move(image));
    update();
}

void PictureBox::paintEvent(QPaintEvent*) {
    if (shown_.isNull())
        return;
    QPainter p(this);
    const QSize s = shown_.deviceIndependentSize().toSize();
    p.drawPixmap((width() - s.width()) / 2, (height() - s.height()) / 2, shown_);
}

QImage withoutBottomLeftColour(QImage image) {
    if (image.isNull())
        return image;
    // One 32-bit QRgb per pixel lets the loops read and write scanlines directly.
    image = std::move(image).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const int w = image.width(), h = image.height();
    // The key comes from the last scanline's first pixel, with alpha masked off; each matching
    // pixel becomes 0, which is fully transparent.
    const QRgb key = reinterpret_cast<const QRgb*>(image.constScanLine(h - 1))[0] & 0x00FFFFFF;
    for (int y = 0; y < h; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < w; ++x)
            if ((line[x] & 0x00FFFFFF) == key)
                line[x] = 0;
    }
    return image;
}

} // namespace toolkit

#include "moc_picturebox.cpp"
