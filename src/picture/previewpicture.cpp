/*
 * Keeps the picture as given and derives from it a pixmap to paint: each setter rebuilds that
 * pixmap through updateShown, and paintEvent only centres it in the fixed square.
 */
#include "previewpicture.h"

#include "card/personpicture.h"

#include <QPainter>

PreviewPicture::PreviewPicture(QWidget* parent) : QWidget(parent) {
    setFixedSize(kSide, kSide);
}

void PreviewPicture::setPicture(const QImage& picture) {
    picture_ = picture;
    updateShown();
}

void PreviewPicture::setTransparent(bool transparent) {
    if (transparent == transparent_)
        return;
    transparent_ = transparent;
    updateShown();
}

void PreviewPicture::updateShown() {
    QImage image = transparent_ ? withoutBottomLeftColour(picture_) : picture_;
    // Only pictures larger than the box are scaled: a 300x150 picture becomes 112x56, while a
    // 50x40 one is drawn at its own size.
    if (image.width() > kSide || image.height() > kSide)
        image = image.scaled(kSide, kSide, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    shown_ = image.isNull() ? QPixmap() : QPixmap::fromImage(std::move(image));
    update();
}

void PreviewPicture::paintEvent(QPaintEvent*) {
    if (shown_.isNull())
        return;
    QPainter p(this);
    const QSize s = shown_.deviceIndependentSize().toSize();
    p.drawPixmap((width() - s.width()) / 2, (height() - s.height()) / 2, shown_);
}
