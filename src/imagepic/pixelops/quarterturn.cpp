#include "quarterturn.h"

#include "imagepic/bitmap.h"

#include <algorithm>

namespace pixelops {

namespace {

// Source pixel (x, y) of an RGB32 picture through raw row arithmetic.
struct Pixels {
    const uchar* bits;
    qsizetype rowBytes;
    QRgb at(int x, int y) const { return reinterpret_cast<const QRgb*>(bits + y * rowBytes)[x]; }
};

// Calls put(x, y0, y1) for every source column x of each tile: the tiles keep
// the source rows read and the target rows written in the cache.
template <typename Put> void byTiles(int w, int h, Put put) {
    constexpr int kTile = 32;
    for (int by = 0; by < h; by += kTile) {
        const int ey = std::min(by + kTile, h);
        for (int bx = 0; bx < w; bx += kTile) {
            const int ex = std::min(bx + kTile, w);
            for (int x = bx; x < ex; ++x)
                put(x, by, ey);
        }
    }
}

} // namespace

QImage quarterTurns(const QImage& picture, int quarters) {
    if (picture.isNull() || quarters < 1 || quarters > 3)
        return picture;
    const QImage in = picture.format() == QImage::Format_RGB32
                          ? picture
                          : picture.convertToFormat(QImage::Format_RGB32);
    const int w = in.width(), h = in.height();
    const Pixels src{in.constBits(), in.bytesPerLine()};
    QImage out = quarters == 2 ? Bitmap::NewPixels(w, h) : Bitmap::NewPixels(h, w);
    uchar* const dst = out.bits();
    const qsizetype dstRow = out.bytesPerLine();
    auto row = [&](int y) { return reinterpret_cast<QRgb*>(dst + y * dstRow); };
    if (quarters == 2) {
        for (int y = 0; y < h; ++y) {
            const QRgb* s = reinterpret_cast<const QRgb*>(src.bits + y * src.rowBytes);
            std::reverse_copy(s, s + w, row(h - 1 - y));
        }
    } else if (quarters == 1) {
        byTiles(w, h, [&](int x, int y0, int y1) {
            QRgb* d = row(w - 1 - x);
            for (int y = y0; y < y1; ++y)
                d[y] = src.at(x, y);
        });
    } else {
        byTiles(w, h, [&](int x, int y0, int y1) {
            QRgb* d = row(x) + (h - 1);
            for (int y = y0; y < y1; ++y)
                d[-y] = src.at(x, y);
        });
    }
    return out;
}

} // namespace pixelops
