#pragma once

#include <QImage>
#include <array>

// The device-independent bitmap that BMP files and BMP-in-ICO entries share:
// an info header, optional bit-field masks, an optional palette, pixel rows.
namespace picturecodecs::dib {

enum Compression : quint32 {
    kRgb = 0,
    kRle8 = 1,
    kRle4 = 2,
    kBitFields = 3,
    kAlphaBitFields = 6,
};

inline quint16 le16(const uchar* p) {
    return quint16(p[0] | p[1] << 8);
}
inline quint32 le32(const uchar* p) {
    return quint32(p[0]) | quint32(p[1]) << 8 | quint32(p[2]) << 16 | quint32(p[3]) << 24;
}
// Writers of header fields; they advance `p`.
inline void putLe16(uchar*& p, quint16 v) {
    *p++ = uchar(v);
    *p++ = uchar(v >> 8);
}
inline void putLe32(uchar*& p, quint32 v) {
    putLe16(p, quint16(v));
    putLe16(p, quint16(v >> 16));
}

// One colour of a bit-field pixel: (pixel & mask) >> shift is at most 255 and
// `scale` stretches it to 0..255, whatever the mask's width.
struct Channel {
    quint32 mask = 0;
    int shift = 0;
    std::array<quint8, 256> scale{};

    void setMask(quint32 bits);
    quint32 of(quint32 pixel) const { return scale[(pixel & mask) >> shift]; }
};

struct Header {
    qint64 width = 0;
    qint64 height = 0; // rows, always >= 0
    bool topDown = false;
    int bitCount = 0;
    quint32 compression = kRgb;
    // Bytes from the start of the info header to the palette (header + masks).
    qint64 paletteOffset = 0;
    // Bytes the palette declares; pixels follow it when no offset says otherwise.
    qint64 paletteBytes = 0;
    int paletteEntryBytes = 4;
    // Entries past a short palette stay opaque black, so any index is safe.
    std::array<QRgb, 256> palette;
    Channel red, green, blue;
    // 32-bit pixels laid out as B, G, R, x: rows are copied without the masks.
    bool plainBgrx = false;

    Header() { palette.fill(0xFF000000); }
    // Bytes of one stored row, padded to 4; rows of allowed pictures only.
    qint64 stride() const { return (width * bitCount + 31) / 32 * 4; }
    // Bytes of one row that hold pixels (the last row may lack its padding).
    qint64 rowBytes() const { return (width * bitCount + 7) / 8; }
    bool runLength() const { return compression == kRle8 || compression == kRle4; }
};

// Reads the info header at `p` (`available` bytes from there): the OS/2 core
// header or the Windows info header and its V2 to V5 extensions, and the masks
// that follow a plain info header. False for anything malformed or not a
// plain pixel bitmap (JPEG or PNG inside, unknown bit counts or compressions).
bool parseHeader(const uchar* p, qint64 available, Header& header);

// Reads as much of the declared palette as `available` bytes at `p` hold.
void readPalette(Header& header, const uchar* p, qint64 available);

// Converts one stored row of `header.width` pixels into RGB32.
void convertRow(const Header& header, const uchar* src, QRgb* dst);

// Decodes RLE8/RLE4 data into `image` (header.width × header.height), which
// it first makes black; skipped pixels stay black. False when the data ends
// before the bitmap does.
bool decodeRunLength(const Header& header, const uchar* data, qint64 size, QImage& image);

} // namespace picturecodecs::dib
