// Stand-in for the picture codecs until their own library is in the tree:
// Qt's readers and writers behind the same functions.
#include "imagepic/codecs/picturecodecs.h"

#include <QFile>
#include <QImageReader>
#include <QImageWriter>
#include <QSaveFile>

namespace {

// Asks the reader for the picture's size before decoding and refuses anything over kMaxPixels; the
// product is taken in 64 bits so two large sides cannot overflow. When the size cannot be read,
// the size is invalid and decoding still goes ahead.
bool readWith(const QString& path, const char* format, QImage& out) {
    QImageReader reader(path, format);
    const QSize size = reader.size();
    if (size.isValid() && qint64(size.width()) * size.height() > picturecodecs::kMaxPixels)
        return false;
    QImage img = reader.read();
    if (img.isNull())
        return false;
    out = img.convertToFormat(QImage::Format_RGB32);
    return true;
}

// QSaveFile writes beside the target and only commit() replaces it, so a failed write leaves any
// existing file untouched. commit() is not reached when write() fails. A quality of 0 or less
// keeps the writer's default; the BMP and ICO writers pass -1.
bool writeWith(const QString& path, const char* format, const QImage& img, int quality) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QImageWriter writer(&file, format);
    if (quality > 0)
        writer.setQuality(quality);
    return writer.write(img) && file.commit();
}

} // namespace

namespace picturecodecs {

bool readJpeg(const QString& path, QImage& out) {
    return readWith(path, "jpeg", out);
}
bool writeJpeg(const QString& path, const QImage& picture, int quality) {
    return writeWith(path, "jpeg", picture, quality);
}
bool readBmp(const QString& path, QImage& out) {
    // A well-formed header with a zero side is a valid, empty bitmap.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // The 32-bit little-endian fields at offsets 18 and 22 are the width and height in the usual
    // BMP info header; a shorter file or another signature goes straight to Qt.
    const QByteArray head = file.read(26);
    if (head.size() == 26 && head.startsWith("BM")) {
        auto le32 = [&head](int at) {
            // The top byte is widened to quint32 before the 24-bit shift so that a byte of 0x80 or
            // more does not shift into an int's sign bit.
            return qint32(quint8(head[at]) | quint8(head[at + 1]) << 8 |
                          quint8(head[at + 2]) << 16 | quint32(quint8(head[at + 3])) << 24);
        };
        if (le32(18) == 0 || le32(22) == 0) {
            out = QImage();
            return true;
        }
    }
    return readWith(path, "bmp", out);
}
bool writeBmp(const QString& path, const QImage& picture) {
    // Converting to RGB888 hands the writer three bytes per pixel, with no alpha channel to store.
    return writeWith(path, "bmp", picture.convertToFormat(QImage::Format_RGB888), -1);
}

// Splits an icon into a colour picture and a mask. A fully transparent pixel becomes black colour
// with white mask; any other alpha counts as opaque, giving black mask and its colour with alpha
// forced full. For example, 0x80FF0000 gives colour 0xFFFF0000.
bool readIco(const QString& path, QImage& colour, QImage& mask) {
    QImageReader reader(path, "ico");
    // Converting a null image gives a null image, so this one check also catches a failed read.
    const QImage img = reader.read().convertToFormat(QImage::Format_ARGB32);
    if (img.isNull())
        return false;
    colour = QImage(img.size(), QImage::Format_RGB32);
    mask = QImage(img.size(), QImage::Format_RGB32);
    for (int y = 0; y < img.height(); ++y) {
        const auto* s = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        auto* c = reinterpret_cast<QRgb*>(colour.scanLine(y));
        auto* m = reinterpret_cast<QRgb*>(mask.scanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            const bool clear = qAlpha(s[x]) == 0;
            c[x] = clear ? 0xFF000000u : (s[x] | 0xFF000000u);
            m[x] = clear ? 0xFFFFFFFFu : 0xFF000000u;
        }
    }
    return true;
}

// Inverse of readIco: a mask pixel whose RGB is white becomes fully transparent, anything else
// takes the colour pixel, opaque. The mask must be at least as large as the colour picture.
bool writeIco(const QString& path, const QImage& colour, const QImage& mask) {
    QImage img(colour.size(), QImage::Format_ARGB32);
    for (int y = 0; y < img.height(); ++y) {
        const auto* c = reinterpret_cast<const QRgb*>(colour.constScanLine(y));
        const auto* m = reinterpret_cast<const QRgb*>(mask.constScanLine(y));
        auto* d = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x)
            d[x] = (m[x] & 0xFFFFFFu) == 0xFFFFFFu ? 0u : (c[x] | 0xFF000000u);
    }
    return writeWith(path, "ico", img, -1);
}

} // namespace picturecodecs
