// BMP files: a 14-byte file header, then a device-independent bitmap.

#include "dibformat.h"
#include "filebytes.h"
#include "picturelimits.h"
#include "storage/atomicfile.h"

#include <QtEndian>

namespace picturecodecs {

namespace {

constexpr qint64 kFileHeaderBytes = 14;

// Whether the file holds all the rows; the last one may come without its
// padding, as some writers leave it out. Run-length data shows its end only
// while it is decoded.
bool pixelsPresent(const dib::Header& h, qint64 size) {
    return h.runLength() || (h.height - 1) * h.stride() + h.rowBytes() <= size;
}

bool decodePixels(const dib::Header& h, const uchar* data, qint64 size, QImage& image) {
    if (h.runLength())
        return dib::decodeRunLength(h, data, size, image);
    const qint64 stride = h.stride();
    uchar* bits = image.bits();
    const qsizetype bytesPerLine = image.bytesPerLine();
    for (qint64 r = 0; r < h.height; ++r) {
        const qint64 y = h.topDown ? r : h.height - 1 - r;
        dib::convertRow(h, data + r * stride, reinterpret_cast<QRgb*>(bits + y * bytesPerLine));
    }
    return true;
}

} // namespace

using dib::putLe16;
using dib::putLe32;

bool readBmp(const QString& path, QImage& out) {
    const FileBytes file(path);
    return file.ok() && readBmp(file.data(), file.size(), out);
}

bool readBmp(const uchar* p, qint64 size, QImage& out) {
    if (size < kFileHeaderBytes || p[0] != 'B' || p[1] != 'M')
        return false;
    dib::Header h;
    if (!dib::parseHeader(p + kFileHeaderBytes, size - kFileHeaderBytes, h))
        return false;
    if (h.width == 0 || h.height == 0) {
        out = QImage();
        return true;
    }
    if (!pictureSizeAllowed(h.width, h.height))
        return false;
    const qint64 paletteStart = kFileHeaderBytes + h.paletteOffset;
    qint64 dataStart = dib::le32(p + 10);
    // Some writers leave the pixel offset 0; the pixels then follow the palette.
    if (dataStart < paletteStart)
        dataStart = paletteStart + h.paletteBytes;
    if (dataStart > size || !pixelsPresent(h, size - dataStart))
        return false;
    dib::readPalette(h, p + paletteStart, dataStart - paletteStart);
    QImage image = newPicture(h.width, h.height);
    if (image.isNull() || !decodePixels(h, p + dataStart, size - dataStart, image))
        return false;
    out = std::move(image);
    return true;
}

namespace {

// The bitmap's bytes in order, handed to `put` a row at a time; false as soon
// as `put` fails.
template <typename Put> bool encodeBmp(const QImage& picture, Put&& put) {
    if (picture.isNull() || !pictureSizeAllowed(picture.width(), picture.height()))
        return false;
    const QImage source = rgb32View(picture);
    const qint64 width = source.width();
    const qint64 height = source.height();
    const qint64 stride = (width * 3 + 3) / 4 * 4;
    const qint64 pixelStart = kFileHeaderBytes + 40;
    const qint64 fileSize = pixelStart + stride * height;

    uchar header[pixelStart] = {};
    uchar* p = header;
    *p++ = 'B';
    *p++ = 'M';
    putLe32(p, quint32(fileSize));
    putLe32(p, 0);
    putLe32(p, quint32(pixelStart));
    putLe32(p, 40);
    putLe32(p, quint32(width));
    putLe32(p, quint32(height)); // positive: bottom-up
    putLe16(p, 1);
    putLe16(p, 24);
    putLe32(p, dib::kRgb);
    putLe32(p, quint32(stride * height));
    putLe32(p, 2835); // 72 dpi, in pixels per metre
    putLe32(p, 2835);

    if (!put(reinterpret_cast<const char*>(header), pixelStart))
        return false;
    QByteArray row(stride, '\0');
    for (qint64 y = height - 1; y >= 0; --y) {
        const auto* src = reinterpret_cast<const QRgb*>(source.constScanLine(int(y)));
        auto* dst = reinterpret_cast<uchar*>(row.data());
        for (qint64 x = 0; x < width; ++x, dst += 3) {
            dst[0] = uchar(qBlue(src[x]));
            dst[1] = uchar(qGreen(src[x]));
            dst[2] = uchar(qRed(src[x]));
        }
        if (!put(row.constData(), stride))
            return false;
    }
    return true;
}

} // namespace

bool writeBmp(const QString& path, const QImage& picture) {
    storage::AtomicFile file(path);
    return file.open() &&
           encodeBmp(picture, [&](const char* data, qint64 n) { return file.write(data, n); }) &&
           file.commit();
}

QByteArray bmpBytes(const QImage& picture) {
    QByteArray bytes;
    const bool ok = encodeBmp(picture, [&](const char* data, qint64 n) {
        bytes.append(data, qsizetype(n));
        return true;
    });
    return ok ? bytes : QByteArray();
}

} // namespace picturecodecs
