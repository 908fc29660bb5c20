#include "channelops.h"

#include "pixelloop.h"
#include "simd.h"

#include <algorithm>
#include <cmath>

namespace pixelops {

namespace {

int channel(TColor c, int index) {
    return int((c >> (8 * index)) & 0xFF);
}

int clampByte(int v) {
    return std::clamp(v, 0, 255);
}

// Halves go to the even neighbour, independent of the FPU's rounding mode.
int roundHalfEven(double v) {
    double f = std::floor(v);
    const double frac = v - f;
    if (frac > 0.5 || (frac == 0.5 && std::fmod(f, 2.0) != 0.0))
        f += 1;
    return int(f);
}

} // namespace

// The weighted sum is an integer below 2551, so its division by 10 in double
// precision truncates exactly like the integer division here. Below 16384,
// multiplying by 6554 and keeping the high 16 bits is that division too, so
// eight pixels go at once in 16-bit lanes.
void grayRow(const QRgb* from, QRgb* to, int count) {
    int x = 0;
#ifdef ZK_SSE2
    const __m128i zero = _mm_setzero_si128(), ones = _mm_set1_epi16(1);
    // Blue, green, red and the unused top byte of two pixels.
    const __m128i weights = _mm_setr_epi16(2, 5, 3, 0, 2, 5, 3, 0);
    const __m128i tenth = _mm_set1_epi16(6554), opaque = _mm_set1_epi32(int(0xFF000000u));
    // The weighted sums of four pixels, in 32-bit lanes.
    const auto sums = [&](__m128i pixels) {
        const __m128i lo = _mm_madd_epi16(_mm_unpacklo_epi8(pixels, zero), weights);
        const __m128i hi = _mm_madd_epi16(_mm_unpackhi_epi8(pixels, zero), weights);
        return _mm_madd_epi16(_mm_packs_epi32(lo, hi), ones);
    };
    for (; x + 8 <= count; x += 8) {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + x));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + x + 4));
        const __m128i gray = _mm_mulhi_epu16(_mm_packs_epi32(sums(a), sums(b)), tenth);
        // Each gray byte four times over, the top one made opaque.
        const __m128i bytes = _mm_packus_epi16(gray, gray);
        const __m128i pairs = _mm_unpacklo_epi8(bytes, bytes);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(to + x),
                         _mm_or_si128(opaque, _mm_unpacklo_epi16(pairs, pairs)));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(to + x + 4),
                         _mm_or_si128(opaque, _mm_unpackhi_epi16(pairs, pairs)));
    }
#endif
    for (; x < count; ++x) {
        const QRgb p = from[x];
        const QRgb g = (3 * ((p >> 16) & 0xFF) + 5 * ((p >> 8) & 0xFF) + 2 * (p & 0xFF)) / 10;
        to[x] = 0xFF000000u | (g << 16) | (g << 8) | g;
    }
}

// The per-channel rules that are plain integer arithmetic go through the loop
// as such: the compiler turns them into vector code, several times faster than
// three table lookups per pixel. Rules with rounding go through the tables.

QRect invert(QImage& picture, const QRect& area, TColor mask) {
    const QRgb m = toQRgb(mask) & 0xFFFFFF;
    return mapPixels(picture, area, [m](QRgb p) { return p ^ m; });
}

QRect makeGray(QImage& picture, const QRect& area) {
    return mapRows(picture, area, grayRow);
}

QRect reduceColours(QImage& picture, const QRect& area, int red, int green, int blue) {
    const int counts[] = {clampByte(red), clampByte(green), clampByte(blue)};
    int steps[3];
    for (int c = 0; c < 3; ++c)
        steps[c] = counts[c] == 0 ? 0 : roundHalfEven(255.0 / counts[c]);
    return mapChannels(picture, area, channelTables([&steps](int c, int v) {
                           const int step = steps[c];
                           return step == 0 ? 0
                                            : std::min(roundHalfEven(double(v) / step) * step, 255);
                       }));
}

QRect clampColours(QImage& picture, const QRect& area, const ChannelBounds& b) {
    const QRgb lo[] = {QRgb(clampByte(b.minR)), QRgb(clampByte(b.minG)), QRgb(clampByte(b.minB))};
    const QRgb hi[] = {QRgb(clampByte(b.maxR)), QRgb(clampByte(b.maxG)), QRgb(clampByte(b.maxB))};
    return mapPixels(picture, area, [lo, hi](QRgb p) {
        return eachChannel(p, [&](int c, QRgb v) { return std::max(std::min(v, hi[c]), lo[c]); });
    });
}

QRect grayToColour(QImage& picture, const QRect& area, TColor c1, TColor c2) {
    return mapChannels(picture, area, channelTables([c1, c2](int c, int v) {
                           const int a = channel(c1, c), b = channel(c2, c);
                           const double d = std::abs(a - b);
                           return std::min(a, b) + int(d * (v / 255.0));
                       }));
}

// Saturating per-channel addition and subtraction on the three channel bytes
// of a pixel at once: each byte's top bit is handled apart, so no carry or
// borrow crosses into the next channel; a byte that overflowed becomes 255,
// one that went below 0 becomes 0.
QRect tone(QImage& picture, const QRect& area, int interval, bool lighter) {
    const QRgb s = QRgb(clampByte(interval)) * 0x010101u;
    constexpr QRgb low7 = 0x7F7F7F, top = 0x808080;
    if (lighter)
        return mapPixels(picture, area, [s](QRgb x) {
            const QRgb sum = ((x & low7) + (s & low7)) ^ ((x ^ s) & top);
            const QRgb carry = ((x & s) | ((x | s) & ~sum)) & top;
            return 0xFF000000u | ((sum | (carry >> 7) * 0xFF) & 0xFFFFFF);
        });
    return mapPixels(picture, area, [s](QRgb x) {
        const QRgb diff = ((x | top) - (s & low7)) ^ ((x ^ ~s) & top);
        const QRgb borrow = ((~x & s) | (~(x ^ s) & diff)) & top;
        return 0xFF000000u | (diff & ~((borrow >> 7) * 0xFF) & 0xFFFFFF);
    });
}

QRect replaceColour(QImage& picture, const QRect& area, TColor oldCol, TColor newCol, int method) {
    TColor result;
    switch (method) {
    case 0:
        result = newCol;
        break;
    case 1:
        result = oldCol ^ newCol;
        break;
    case 2:
        result = oldCol | newCol;
        break;
    case 3:
        result = oldCol << (newCol % 32);
        break;
    default:
        return area.intersected(picture.rect());
    }
    // A colour with bits above blue is on no pixel.
    if (oldCol > 0xFFFFFF)
        return area.intersected(picture.rect());
    const QRgb from = toQRgb(oldCol) & 0xFFFFFF, to = toQRgb(result & 0xFFFFFF);
    return mapPixels(picture, area, [from, to](QRgb p) { return (p & 0xFFFFFF) == from ? to : p; });
}

} // namespace pixelops
