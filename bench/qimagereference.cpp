/*
 * Thin wrappers, each a single QImage call, so the reference column times only Qt's own work; fill
 * writes into the caller's picture, the others return new pictures.
 */
#include "qimagereference.h"

#include <QTransform>

namespace bench::qimage {

QImage load(const QString& path) {
    return QImage(path);
}

QImage turned(const QImage& picture) {
    return picture.transformed(QTransform().rotate(-90));
}

QImage cut(const QImage& picture, const QRect& area) {
    return picture.copy(area);
}

QImage scaledToHeight(const QImage& picture, int height) {
    return picture.scaledToHeight(height, Qt::SmoothTransformation);
}

void fill(QImage& picture, QRgb colour) {
    picture.fill(colour);
}

} // namespace bench::qimage
