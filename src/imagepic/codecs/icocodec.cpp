// Icon files: a directory of entries, each a PNG or a device-independent
// bitmap whose height counts the colour (XOR) rows and the 1-bit AND mask rows.

#include "dibformat.h"
#include "filebytes.h"
#include "picturelimits.h"
#include "storage/atomicfile.h"

#include <QtEndian>

namespace picturecodecs {

namespace {

// The directory holds reserved 0, type and count in 6 bytes, then one 16-byte record per entry.
constexpr qint64 kDirectoryBytes = 6;
constexpr qint64 kEntryBytes = 16;
constexpr uchar kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
// In the mask image, opaque white marks a transparent pixel and opaque black an opaque one.
constexpr QRgb kOpaque = 0xFF000000;
constexpr QRgb kTransparent = 0xFFFFFFFF;

// PNG header fields are big-endian.
quint32 be32(const uchar* p) {
    return qFromBigEndian<quint32>(p);
}

bool isPng(const uchar* p, qint64 size) {
    return size >= 8 && std::equal(kPngSignature, kPngSignature + 8, p);
}

// What an entry holds, from its own header rather than the directory's bytes,
// which cannot say 256 or more and are often left 0.
struct Entry {
    const uchar* data = nullptr;
    qint64 size = 0;
    qint64 width = 0;
    qint64 height = 0;
    int depth = 0;
};

bool probeEntry(Entry& e) {
    if (isPng(e.data, e.size)) {
        // Signature, IHDR length and type, width, height, bit depth, colour type.
        if (e.size < 26 || !std::equal(e.data + 12, e.data + 16, "IHDR"))
            return false;
        // Channels per PNG colour type; the undefined types 1 and 5 give depth 0. For example,
        // 8-bit colour type 6 gives depth 32, and palette type 3 counts one channel.
        static const int channels[7] = {1, 0, 3, 1, 2, 0, 4};
        e.width = be32(e.data + 16);
        e.height = be32(e.data + 20);
        e.depth = e.data[25] < 7 ? e.data[24] * channels[e.data[25]] : 0;
        return true;
    }
    dib::Header h;
    if (!dib::parseHeader(e.data, e.size, h))
        return false;
    e.width = h.width;
    // A bitmap entry's height counts colour rows plus mask rows: a stored 64 means 32 pixel rows.
    e.height = h.height / 2;
    e.depth = h.bitCount;
    return true;
}

// The largest entry, then the deepest; false when there is none usable.
bool pickEntry(const uchar* p, qint64 size, Entry& best) {
    // Reserved must be 0 and type 1, which marks an icon.
    if (size < kDirectoryBytes || dib::le16(p) != 0 || dib::le16(p + 2) != 1)
        return false;
    const int count = dib::le16(p + 4);
    // Every 16-byte record must fit after the 6-byte directory.
    if (count == 0 || kDirectoryBytes + count * kEntryBytes > size)
        return false;
    bool found = false;
    for (int i = 0; i < count; ++i) {
        const uchar* d = p + kDirectoryBytes + i * kEntryBytes;
        const qint64 length = dib::le32(d + 8);
        const qint64 offset = dib::le32(d + 12);
        // Entries whose bytes do not lie wholly inside the file are skipped, as are ones the probe
        // or the size limit rejects.
        if (offset > size || length > size - offset)
            continue;
        Entry e{p + offset, length};
        if (!probeEntry(e) || !pictureSizeAllowed(e.width, e.height))
            continue;
        const qint64 area = e.width * e.height;
        const qint64 bestArea = best.width * best.height;
        // The first usable entry is always taken. After that, 48×48 (area 2304) beats 32×32
        // (1024), and between two 32×32 entries a depth of 32 beats 8.
        if (!found || area > bestArea || (area == bestArea && e.depth > best.depth)) {
            best = e;
            found = true;
        }
    }
    return found;
}

// With keepColour false a transparent pixel's colour becomes opaque black; opaque pixels keep the
// colour already in the row.
void setPixel(QRgb* colour, QRgb* mask, qint64 x, bool transparent, bool keepColour) {
    if (transparent) {
        if (!keepColour)
            colour[x] = kOpaque;
        mask[x] = kTransparent;
    } else {
        mask[x] = kOpaque;
    }
}

bool anyAlpha(const uchar* rows, qint64 bytes) {
    // Starting at byte 3, every fourth byte is the alpha of a B, G, R, A pixel; 32-bit rows have
    // no padding, so every byte checked is alpha.
    for (qint64 i = 3; i < bytes; i += 4) {
        if (rows[i])
            return true;
    }
    return false;
}

bool decodeBitmapEntry(const Entry& e, QImage& colour, QImage& mask, bool storedColours) {
    dib::Header h;
    // Top-down and run-length entries are rejected.
    if (!dib::parseHeader(e.data, e.size, h) || h.topDown || h.runLength())
        return false;
    dib::readPalette(h, e.data + h.paletteOffset, e.size - h.paletteOffset);
    const qint64 xorStart = h.paletteOffset + h.paletteBytes;
    // The colour rows follow the palette. The AND rows are 1 bit per pixel, padded to 4 bytes:
    // width 32 gives 4 bytes and width 33 gives 8.
    const qint64 xorBytes = h.stride() * e.height;
    const qint64 andStride = (e.width + 31) / 32 * 4;
    // A missing AND mask is allowed only when alpha supplies the transparency; the check just
    // below fails otherwise.
    const bool hasAndMask = xorStart + xorBytes + andStride * e.height <= e.size;
    if (xorStart + xorBytes > e.size)
        return false;
    const uchar* xorRows = e.data + xorStart;
    // 32-bit entries carry their transparency as alpha; older ones left it 0.
    const bool useAlpha = h.bitCount == 32 && anyAlpha(xorRows, xorBytes);
    if (!useAlpha && !hasAndMask)
        return false;
    colour = newPicture(e.width, e.height);
    mask = newPicture(e.width, e.height);
    if (colour.isNull() || mask.isNull())
        return false;
    for (qint64 r = 0; r < e.height; ++r) {
        // Rows are stored bottom-up.
        const int y = int(e.height - 1 - r);
        auto* c = reinterpret_cast<QRgb*>(colour.scanLine(y));
        auto* m = reinterpret_cast<QRgb*>(mask.scanLine(y));
        const uchar* src = xorRows + r * h.stride();
        dib::convertRow(h, src, c);
        // andRow is null only when there is no mask, and then useAlpha is true, so the null
        // pointer is never read.
        const uchar* andRow = hasAndMask ? e.data + xorStart + xorBytes + r * andStride : nullptr;
        for (qint64 x = 0; x < e.width; ++x) {
            const bool transparent =
                useAlpha ? src[4 * x + 3] < 128 : (andRow[x >> 3] >> (7 - (x & 7)) & 1);
            // Under an AND mask the stored colour stays (an inverting pixel
            // keeps it); pixels made transparent by alpha are black.
            setPixel(c, m, x, transparent, storedColours && !useAlpha);
        }
    }
    return true;
}

bool decodePngEntry(const Entry& e, QImage& colour, QImage& mask) {
    QImage png;
    // loadFromData takes an int length, so the size is capped at INT_MAX.
    if (!png.loadFromData(e.data, int(qMin<qint64>(e.size, INT_MAX)), "PNG") ||
        !pictureSizeAllowed(png.width(), png.height()))
        return false;
    // ARGB32 makes each scan line a row of QRgb values.
    png = png.convertToFormat(QImage::Format_ARGB32);
    colour = newPicture(png.width(), png.height());
    mask = newPicture(png.width(), png.height());
    if (colour.isNull() || mask.isNull())
        return false;
    for (int y = 0; y < png.height(); ++y) {
        const auto* src = reinterpret_cast<const QRgb*>(png.constScanLine(y));
        auto* c = reinterpret_cast<QRgb*>(colour.scanLine(y));
        auto* m = reinterpret_cast<QRgb*>(mask.scanLine(y));
        for (int x = 0; x < png.width(); ++x) {
            // Colours are forced opaque; alpha below 128 then makes the pixel transparent and
            // black.
            c[x] = src[x] | kOpaque;
            setPixel(c, m, x, qAlpha(src[x]) < 128, false);
        }
    }
    return true;
}

// Alpha is ignored, so any pixel whose red, green and blue are all 255 counts as white.
bool isWhite(QRgb pixel) {
    return (pixel & 0xFFFFFF) == 0xFFFFFF;
}

} // namespace

using dib::putLe16;
using dib::putLe32;

bool readIco(const QString& path, QImage& colour, QImage& mask, bool storedColours) {
    const FileBytes file(path);
    Entry entry;
    if (!file.ok() || !pickEntry(file.data(), file.size(), entry))
        return false;
    // Decoding goes into temporaries, so `colour` and `mask` are left unchanged on failure.
    QImage c;
    QImage m;
    // The entry's signature, not the directory, decides between PNG and bitmap decoding.
    const bool decoded = isPng(entry.data, entry.size)
                             ? decodePngEntry(entry, c, m)
                             : decodeBitmapEntry(entry, c, m, storedColours);
    if (!decoded)
        return false;
    colour = std::move(c);
    mask = std::move(m);
    return true;
}

bool writeIco(const QString& path, const QImage& colour, const QImage& mask) {
    // Colour and mask must have the same size.
    if (colour.isNull() || colour.size() != mask.size() ||
        !pictureSizeAllowed(colour.width(), colour.height()))
        return false;
    const QImage c = rgb32View(colour);
    const QImage m = rgb32View(mask);
    const qint64 width = c.width();
    const qint64 height = c.height();
    const qint64 andStride = (width + 31) / 32 * 4;
    const qint64 xorStride = width * 4;
    // One 32-bit entry with an AND mask: 16×16 gives 40 + (64 + 4) × 16 = 1128 bytes.
    const qint64 entryBytes = 40 + (xorStride + andStride) * height;

    // The head is 6 + 16 + 40 = 62 bytes: directory, one record and the info header.
    uchar head[kDirectoryBytes + kEntryBytes + 40] = {};
    uchar* p = head;
    putLe16(p, 0);
    putLe16(p, 1); // an icon, not a cursor
    putLe16(p, 1);
    *p++ = uchar(width >= 256 ? 0 : width); // 0 stands for 256 (and for more)
    *p++ = uchar(height >= 256 ? 0 : height);
    *p++ = 0; // no palette
    *p++ = 0;
    putLe16(p, 1); // planes
    putLe16(p, 32);
    putLe32(p, quint32(entryBytes));
    // The single image starts right after the directory and its one record, at byte 22.
    putLe32(p, quint32(kDirectoryBytes + kEntryBytes)); // where the image starts
    putLe32(p, 40);
    putLe32(p, quint32(width));
    // The height field counts colour rows plus mask rows.
    putLe32(p, quint32(height * 2)); // colour rows, then mask rows
    putLe16(p, 1);
    putLe16(p, 32);
    putLe32(p, dib::kRgb);
    putLe32(p, quint32(entryBytes - 40));

    storage::AtomicFile file(path);
    if (!file.open() || !file.write(reinterpret_cast<char*>(head), sizeof head))
        return false;
    QByteArray xorRow(xorStride, '\0');
    // Rows are written bottom-up, matching the positive height.
    for (qint64 y = height - 1; y >= 0; --y) {
        const auto* cs = reinterpret_cast<const QRgb*>(c.constScanLine(int(y)));
        const auto* ms = reinterpret_cast<const QRgb*>(m.constScanLine(int(y)));
        auto* dst = reinterpret_cast<uchar*>(xorRow.data());
        for (qint64 x = 0; x < width; ++x, dst += 4) {
            // Black and fully transparent where the mask says so.
            const QRgb pixel = isWhite(ms[x]) ? 0 : (cs[x] | kOpaque);
            // Written little-endian, 0xAARRGGBB lands as B, G, R, A.
            qToLittleEndian(quint32(pixel), dst); // B, G, R, A
        }
        if (!file.write(xorRow))
            return false;
    }
    QByteArray andRow(andStride, '\0');
    // A set bit marks a transparent pixel, most significant bit first: x = 9 sets 0x40 in byte 1.
    for (qint64 y = height - 1; y >= 0; --y) {
        const auto* ms = reinterpret_cast<const QRgb*>(m.constScanLine(int(y)));
        andRow.fill('\0');
        for (qint64 x = 0; x < width; ++x) {
            if (isWhite(ms[x]))
                andRow[x >> 3] = char(andRow[x >> 3] | 0x80 >> (x & 7));
        }
        if (!file.write(andRow))
            return false;
    }
    // The file is committed only after every row is written; an earlier return never reaches the
    // commit.
    return file.commit();
}

} // namespace picturecodecs
