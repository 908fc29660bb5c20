#include "personpicture.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

PersonPicture::PersonPicture(QWidget* parent) : QWidget(parent), source_(placeholderPicture()) {
    setFixedSize(kSide, kSide);
    setCursor(Qt::PointingHandCursor);
    updateShown();
}

bool PersonPicture::loadPicture(const QString& file) {
    QImage image;
    if (!image.load(file) || image.isNull())
        return false;
    source_ = std::move(image);
    loaded_ = true;
    updateShown();
    return true;
}

void PersonPicture::setTransparent(bool transparent) {
    if (transparent == transparent_)
        return;
    transparent_ = transparent;
    updateShown();
}

void PersonPicture::updateShown() {
    QImage image = transparent_ ? withoutBottomLeftColour(source_) : source_;
    if (image.width() > kSide || image.height() > kSide)
        image = image.scaled(kSide, kSide, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    shown_ = QPixmap::fromImage(std::move(image));
    update();
}

void PersonPicture::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QSize s = shown_.deviceIndependentSize().toSize();
    p.drawPixmap((width() - s.width()) / 2, (height() - s.height()) / 2, shown_);
}

void PersonPicture::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
    QWidget::mouseReleaseEvent(event);
}

QImage withoutBottomLeftColour(QImage image) {
    if (image.isNull())
        return image;
    image = std::move(image).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const int w = image.width(), h = image.height();
    const QRgb key = reinterpret_cast<const QRgb*>(image.constScanLine(h - 1))[0] & 0x00FFFFFF;
    for (int y = 0; y < h; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < w; ++x)
            if ((line[x] & 0x00FFFFFF) == key)
                line[x] = 0;
    }
    return image;
}

QImage placeholderPicture() {
    const int s = PersonPicture::kSide;
    QImage image(s, s, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    QPainterPath disc;
    disc.addEllipse(QRectF(4, 4, s - 8, s - 8));
    p.setPen(QPen(QColor(0xb8, 0xc4, 0xd2), 2));
    p.setBrush(QColor(0xe4, 0xea, 0xf1));
    p.drawPath(disc);

    // Head and shoulders, cut off by the disc.
    p.setClipPath(disc);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x9a, 0xa9, 0xba));
    p.drawEllipse(QRectF(36, 20, 40, 44));
    p.drawEllipse(QRectF(16, 70, 80, 70));
    return image;
}
