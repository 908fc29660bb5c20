/*
 * Serialises bitmap parts little-endian by hand. packRow turns one grid row into padded stored
 * bytes, and rows stacks those rows bottom-up or top-down. dib writes a core or info-style header
 * with optional masks, palette and pixels, and bmp and ico wrap DIB bytes in a file header or an
 * icon directory. Each header field is copied straight from a Dib, so tests can build inconsistent
 * headers on purpose. picture draws the same grid as the QImage a reader is expected to produce.
 */
#include "dibbuilder.h"

#include <QtEndian>

namespace dibbuilder {

namespace {

// Little-endian: the low byte goes first.
void put16(QByteArray& b, quint32 v) {
    b.append(char(v & 0xFF));
    b.append(char(v >> 8 & 0xFF));
}

void put32(QByteArray& b, quint32 v) {
    put16(b, v & 0xFFFF);
    put16(b, v >> 16);
}

void padTo4(QByteArray& row) {
    while (row.size() % 4)
        row.append('\0');
}

QByteArray packRow(const QVector<quint32>& values, int bitCount) {
    QByteArray row;
    if (bitCount <= 8) {
        // Indexes are packed leftmost in the high bits, so at 4 bits the values 1 and 2 give the
        // byte 0x12. A short last group is filled with zeros, and five 1-bit values make one byte
        // before padding.
        const int perByte = 8 / bitCount;
        for (int x = 0; x < values.size(); x += perByte) {
            uchar byte = 0;
            for (int i = 0; i < perByte; ++i) {
                const quint32 v = x + i < values.size() ? values[x + i] : 0;
                byte = uchar(byte | v << (8 - bitCount * (i + 1)));
            }
            row.append(char(byte));
        }
    } else {
        // 24-bit values are written B, G, R from a 0xRRGGBB colour; 16 and 32 bits go out
        // little-endian as given.
        for (quint32 v : values) {
            if (bitCount == 16)
                put16(row, v);
            else if (bitCount == 24)
                row.append(char(v & 0xFF)).append(char(v >> 8 & 0xFF)).append(char(v >> 16 & 0xFF));
            else
                put32(row, v);
        }
    }
    // Every stored row ends on a 4-byte boundary: five 24-bit pixels take 15 bytes and become 16.
    padTo4(row);
    return row;
}

} // namespace

QByteArray rows(const Grid& grid, int bitCount, bool topDown) {
    QByteArray out;
    // Bottom-up storage writes the last grid row first.
    for (int i = 0; i < grid.size(); ++i)
        out += packRow(grid[topDown ? i : grid.size() - 1 - i], bitCount);
    return out;
}

QByteArray maskRows(const Grid& transparent) {
    return rows(transparent, 1);
}

QByteArray dib(const Dib& d) {
    QByteArray b;
    put32(b, quint32(d.headerSize));
    // A 12-byte core header has 16-bit width and height and nothing after the bit count.
    if (d.headerSize == 12) {
        put16(b, quint32(d.width));
        put16(b, quint32(d.height));
        put16(b, 1);
        put16(b, quint32(d.bitCount));
    } else {
        put32(b, quint32(d.width));
        put32(b, quint32(d.height));
        // Planes, always 1.
        put16(b, 1);
        put16(b, quint32(d.bitCount));
        put32(b, d.compression);
        // The image-size field is the byte count of the pixels as given.
        put32(b, quint32(d.pixels.size()));
        put32(b, 2835);
        put32(b, 2835);
        put32(b, d.colorsUsed);
        put32(b, 0);
        for (quint32 m : d.masks)
            put32(b, m);
        // The 40 fixed bytes and any masks come before the padding. With a 108-byte header and
        // three masks, 52 bytes are written and 56 zeros follow; after a 40-byte header the masks
        // end up outside it.
        b.append(QByteArray(qMax(0, d.headerSize - b.size()), '\0'));
    }
    for (QRgb c : d.palette) {
        b.append(char(qBlue(c))).append(char(qGreen(c))).append(char(qRed(c)));
        // Core palettes use 3 bytes per entry, the others 4 with a zero byte.
        if (d.headerSize != 12)
            b.append('\0');
    }
    return b + d.pixels;
}

QByteArray bmp(const Dib& d, qint64 pixelOffset) {
    const QByteArray body = dib(d);
    QByteArray b("BM");
    put32(b, quint32(14 + body.size()));
    put32(b, 0);
    // The default offset points just past header and palette: a 40-byte header, no palette and 48
    // pixel bytes make a 102-byte file with offset 54.
    put32(b, quint32(pixelOffset >= 0 ? pixelOffset : 14 + body.size() - d.pixels.size()));
    return b + body;
}

QByteArray ico(const QList<QByteArray>& images, quint16 type) {
    QByteArray b;
    put16(b, 0);
    put16(b, type);
    put16(b, quint32(images.size()));
    // Images start after the 6-byte header and one 16-byte entry per image, so with two images the
    // first starts at 38.
    quint32 offset = quint32(6 + 16 * images.size());
    for (const QByteArray& image : images) {
        b.append(QByteArray(8, '\0')); // sizes and depth: the reader goes by the image itself
        put32(b, quint32(image.size()));
        put32(b, offset);
        offset += quint32(image.size());
    }
    for (const QByteArray& image : images)
        b += image;
    return b;
}

QImage picture(const Grid& grid, const QVector<QRgb>& palette) {
    QImage image(grid.isEmpty() ? 0 : grid[0].size(), grid.size(), QImage::Format_RGB32);
    for (int y = 0; y < grid.size(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < grid[y].size(); ++x) {
            const quint32 v = grid[y][x];
            // With no palette the value is the colour itself; an index past the palette gives
            // opaque black.
            line[x] = palette.isEmpty()             ? (0xFF000000 | v)
                      : v < quint32(palette.size()) ? palette[int(v)] | 0xFF000000
                                                    : 0xFF000000;
        }
    }
    return image;
}

} // namespace dibbuilder
