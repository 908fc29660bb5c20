#pragma once

#include <QImage>
#include <QRect>
#include <QString>

// What Qt itself does for each operation of the picture table: the reference
// the paint component's own operations are measured against.
namespace bench::qimage {

// QImage(file): Qt's JPEG plugin decoding into a new picture.
QImage load(const QString& path);
// A quarter turn counter-clockwise through QImage::transformed.
QImage turned(const QImage& picture);
// A part of the picture copied out.
QImage cut(const QImage& picture, const QRect& area);
// Smooth scaling to `height` rows, the width in proportion.
QImage scaledToHeight(const QImage& picture, int height);
// Every pixel one colour.
void fill(QImage& picture, QRgb colour);

} // namespace bench::qimage
