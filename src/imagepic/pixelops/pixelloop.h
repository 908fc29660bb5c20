#pragma once

#include "imagepic/checkedint.h"
#include "sparepixels.h"

#include <QImage>
#include <QRect>
#include <array>
#include <cstring>

// The one loop behind the colour operations: every pixel of an area goes
// through a function of its own value. Areas are clipped to the picture; each
// operation returns the area it visited, which is what the caller shows.
namespace pixelops {

// Runs `rowOp`(const QRgb* from, QRgb* to, int count) over the rows of
// `area` inside `picture`, from the top, each with the row's part inside the
// area: it writes to[i] from from[i], which may be the same pixels. A picture
// whose pixels are still shared (with the undo copy taken just before) is
// written in one pass into the lent spare pixels or fresh ones, instead of
// being copied whole first and then changed.
template <typename RowOp> QRect mapRows(QImage& picture, const QRect& area, RowOp rowOp) {
    const QRect r = area.intersected(picture.rect());
    if (r.isEmpty())
        return r;
    const int l = r.left(), w = r.width();
    if (picture.isDetached()) {
        for (int y = r.top(); y <= r.bottom(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y)) + l;
            rowOp(line, line, w);
        }
        return r;
    }
    const QImage source = picture;
    QImage out = SparePixels::take(source.size());
    const size_t rowBytes = size_t(source.width()) * 4;
    for (int y = 0; y < source.height(); ++y) {
        const auto* src = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        auto* dst = reinterpret_cast<QRgb*>(out.scanLine(y));
        if (y < r.top() || y > r.bottom()) {
            std::memcpy(dst, src, rowBytes);
            continue;
        }
        std::memcpy(dst, src, size_t(l) * 4);
        rowOp(src + l, dst + l, w);
        std::memcpy(dst + l + w, src + l + w, size_t(source.width() - l - w) * 4);
    }
    picture = out;
    return r;
}

// Runs `op` (QRgb -> QRgb) over the pixels of `area` inside `picture`, row by
// row from the top, each row from the left (mapRows).
template <typename Op> QRect mapPixels(QImage& picture, const QRect& area, Op op) {
    return mapRows(picture, area, [op](const QRgb* from, QRgb* to, int count) {
        for (int x = 0; x < count; ++x)
            to[x] = op(from[x]);
    });
}

// A pixel with `rule`(channel, value) -> value applied to each channel,
// channel 0 red, 1 green, 2 blue.
template <typename Rule> inline QRgb eachChannel(QRgb p, Rule rule) {
    return 0xFF000000u | (QRgb(rule(0, (p >> 16) & 0xFF)) << 16) |
           (QRgb(rule(1, (p >> 8) & 0xFF)) << 8) | QRgb(rule(2, p & 0xFF));
}

// One table per channel: the new value of every old one, already in its place
// in a pixel (red << 16, green << 8, blue), so a pixel is three loads and two ors.
struct ChannelTables {
    std::array<QRgb, 256> red, green, blue;
};

// Builds the tables from `rule`(channel, value) -> new value, channel 0 red,
// 1 green, 2 blue. A value outside 0..255 is a range error, raised before any
// pixel changes.
template <typename Rule> ChannelTables channelTables(Rule rule) {
    ChannelTables t;
    std::array<QRgb, 256>* tables[] = {&t.red, &t.green, &t.blue};
    for (int c = 0; c < 3; ++c)
        for (int v = 0; v < 256; ++v) {
            const int n = rule(c, v);
            if (n < 0 || n > 255)
                throw PaintError("Farveværdien ligger uden for det tilladte område.");
            (*tables[c])[size_t(v)] = QRgb(n) << (16 - 8 * c);
        }
    return t;
}

// Every pixel of the area through the three tables.
inline QRect mapChannels(QImage& picture, const QRect& area, const ChannelTables& t) {
    return mapPixels(picture, area, [&t](QRgb p) {
        return 0xFF000000u | t.red[(p >> 16) & 0xFF] | t.green[(p >> 8) & 0xFF] | t.blue[p & 0xFF];
    });
}

} // namespace pixelops
