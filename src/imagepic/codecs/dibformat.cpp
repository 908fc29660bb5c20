/*
 * Reads the device-independent bitmap that BMP files and icon entries share. parseHeader chooses
 * the OS/2 core header or the Windows info header from the first size field. It fills a Header
 * with dimensions, depth, compression, where the palette lies and how big it is, and per-channel
 * masks. readPalette then fills the palette from those figures. convertRow expands one stored row
 * into RGB32, through the palette for 8 bits and fewer or through the channel masks for 16 and 32
 * bits.
 */
#include "dibformat.h"

#include <climits>

namespace picturecodecs::dib {

namespace {

constexpr qint64 kCoreHeaderBytes = 12;
constexpr qint64 kInfoHeaderBytes = 40;

// Only these header lengths are accepted; any other length makes parseHeader fail.
bool knownInfoHeaderSize(quint32 size) {
    // BITMAPINFOHEADER, its V2 and V3 bit-field extensions, V4 and V5.
    return size == 40 || size == 52 || size == 56 || size == 108 || size == 124;
}

// RLE8 needs exactly 8 bits and RLE4 exactly 4, bit fields need 16 or 32, and any other
// compression value fails.
bool validDepthAndCompression(int bitCount, quint32 compression) {
    switch (compression) {
    case kRgb:
        return bitCount == 1 || bitCount == 4 || bitCount == 8 || bitCount == 16 ||
               bitCount == 24 || bitCount == 32;
    case kRle8:
        return bitCount == 8;
    case kRle4:
        return bitCount == 4;
    case kBitFields:
    case kAlphaBitFields:
        return bitCount == 16 || bitCount == 32;
    default:
        return false;
    }
}

// Without explicit masks, 16-bit pixels are read as 5-5-5 and deeper ones as 8-8-8 at bits 16, 8
// and 0.
void setDefaultMasks(Header& h) {
    if (h.bitCount == 16) {
        h.red.setMask(0x7C00);
        h.green.setMask(0x03E0);
        h.blue.setMask(0x001F);
    } else {
        h.red.setMask(0xFF0000);
        h.green.setMask(0x00FF00);
        h.blue.setMask(0x0000FF);
    }
}

bool parseCoreHeader(const uchar* p, qint64 available, Header& h) {
    if (available < kCoreHeaderBytes)
        return false;
    // The core header stores 16-bit unsigned sizes, so it never marks rows as top-down.
    h.width = le16(p + 4);
    h.height = le16(p + 6);
    h.bitCount = le16(p + 10);
    h.compression = kRgb;
    if (h.bitCount != 1 && h.bitCount != 4 && h.bitCount != 8 && h.bitCount != 24)
        return false;
    h.paletteOffset = kCoreHeaderBytes;
    h.paletteEntryBytes = 3;
    // Core palette entries are 3 bytes, and a depth of 8 bits or less always declares the full
    // palette: 8 bits gives 256 × 3 = 768 bytes, while 24 bits gives none.
    h.paletteBytes = h.bitCount <= 8 ? (qint64(1) << h.bitCount) * 3 : 0;
    return true;
}

bool parseInfoHeader(const uchar* p, qint64 available, quint32 size, Header& h) {
    // Every field read below lies within the first 40 bytes, which every known size covers; the
    // masks after a plain 40-byte header are checked separately.
    if (available < size)
        return false;
    const auto width = qint32(le32(p + 4));
    const auto height = qint32(le32(p + 8));
    // A negative height means top-down rows: -480 gives height 480 with topDown set.
    if (width < 0 || height == INT_MIN)
        return false;
    h.width = width;
    h.height = height < 0 ? -qint64(height) : height;
    h.topDown = height < 0;
    h.bitCount = le16(p + 14);
    h.compression = le32(p + 16);
    if (!validDepthAndCompression(h.bitCount, h.compression))
        return false;
    h.paletteOffset = size;
    const bool bitFields = h.compression == kBitFields || h.compression == kAlphaBitFields;
    const uchar* masks = p + kInfoHeaderBytes;
    // With a plain 40-byte header the masks come right after it, so the palette starts 12 or 16
    // bytes later. In the longer headers the masks sit inside the header at the same offset 40.
    if (bitFields && size == kInfoHeaderBytes) {
        // A plain info header is followed by the masks (three, or four with alpha).
        const qint64 maskBytes = h.compression == kAlphaBitFields ? 16 : 12;
        if (available < size + maskBytes)
            return false;
        h.paletteOffset += maskBytes;
    }
    // Only the red, green and blue masks are read; an alpha mask is not used here.
    if (bitFields) {
        h.red.setMask(le32(masks));
        h.green.setMask(le32(masks + 4));
        h.blue.setMask(le32(masks + 8));
    }
    // At 8 bits or less, a count of 0 or one above 2^bitCount means the full palette: 4 bits with
    // count 0 gives 16 entries, or 64 bytes. For deeper pictures the declared count is kept, so
    // the pixels can still be found after the palette.
    const quint32 colorsUsed = le32(p + 32);
    qint64 entries = colorsUsed;
    if (h.bitCount <= 8 && (colorsUsed == 0 || colorsUsed > (1u << h.bitCount)))
        entries = qint64(1) << h.bitCount;
    h.paletteBytes = entries * 4;
    return true;
}

} // namespace

// The shift is the mask's lowest set bit. While the field is still wider than 8 bits, its low bits
// are dropped. For example, 0x7C00 gives shift 10 and top 31, and 0x3FF00000 gives shift 22 and
// top 255. The scale table rounds 0..top onto 0..255: with top 31, scale[16] = (4080 + 15) / 31 =
// 132. A zero mask leaves every entry 0, so that channel always reads 0.
void Channel::setMask(quint32 bits) {
    mask = bits;
    shift = 0;
    scale.fill(0);
    if (bits == 0)
        return;
    while (!(bits >> shift & 1))
        ++shift;
    quint32 top = bits >> shift;
    while (top > 255) {
        top >>= 1;
        ++shift;
    }
    for (quint32 v = 0; v <= top; ++v)
        scale[v] = quint8((v * 255 + top / 2) / top);
}

bool parseHeader(const uchar* p, qint64 available, Header& header) {
    // The header is reset first so that no field from an earlier parse survives.
    header = Header();
    if (available < 4)
        return false;
    const quint32 size = le32(p);
    bool parsed = false;
    if (size == kCoreHeaderBytes)
        parsed = parseCoreHeader(p, available, header);
    else if (knownInfoHeaderSize(size))
        parsed = parseInfoHeader(p, available, size, header);
    if (!parsed)
        return false;
    if (header.compression != kBitFields && header.compression != kAlphaBitFields)
        setDefaultMasks(header);
    // This covers 32-bit files without compression and bit-field files whose masks match the
    // default layout. For both, convertRow copies bytes without the masks.
    header.plainBgrx = header.bitCount == 32 && header.red.mask == 0xFF0000 &&
                       header.green.mask == 0xFF00 && header.blue.mask == 0xFF;
    return true;
}

void readPalette(Header& header, const uchar* p, qint64 available) {
    if (header.bitCount > 8)
        return;
    // A negative `available` counts as zero, so this uses the smaller of the declared and present
    // bytes. For example, 1024 declared bytes with only 512 present give 128 entries, and the rest
    // stay opaque black. At most 256 entries are stored.
    const qint64 entries =
        qMin(header.paletteBytes, qMax<qint64>(available, 0)) / header.paletteEntryBytes;
    for (qint64 i = 0; i < entries && i < 256; ++i) {
        const uchar* e = p + i * header.paletteEntryBytes;
        header.palette[i] = qRgb(e[2], e[1], e[0]);
    }
}

void convertRow(const Header& h, const uchar* src, QRgb* dst) {
    const qint64 width = h.width;
    switch (h.bitCount) {
    case 1:
        // The most significant bit is the leftmost pixel: x = 5 reads byte 0, bit 2.
        for (qint64 x = 0; x < width; ++x)
            dst[x] = h.palette[src[x >> 3] >> (7 - (x & 7)) & 1];
        break;
    case 4:
        // The high nibble holds the even pixel: x = 3 reads the low nibble of byte 1.
        for (qint64 x = 0; x < width; ++x)
            dst[x] = h.palette[(x & 1) ? src[x >> 1] & 0x0F : src[x >> 1] >> 4];
        break;
    case 8:
        for (qint64 x = 0; x < width; ++x)
            dst[x] = h.palette[src[x]];
        break;
    case 16:
        for (qint64 x = 0; x < width; ++x) {
            // 16-bit pixels are little-endian words split by the channel masks.
            const quint32 v = le16(src + 2 * x);
            dst[x] = qRgb(h.red.of(v), h.green.of(v), h.blue.of(v));
        }
        break;
    case 24:
        // Stored bytes are blue, green, red; qRgb makes each pixel opaque.
        for (qint64 x = 0; x < width; ++x, src += 3)
            dst[x] = qRgb(src[2], src[1], src[0]);
        break;
    case 32:
        if (h.plainBgrx) {
            for (qint64 x = 0; x < width; ++x, src += 4)
                dst[x] = qRgb(src[2], src[1], src[0]);
        } else {
            for (qint64 x = 0; x < width; ++x) {
                const quint32 v = le32(src + 4 * x);
                dst[x] = qRgb(h.red.of(v), h.green.of(v), h.blue.of(v));
            }
        }
        break;
    }
}

} // namespace picturecodecs::dib
