#include "resample.h"

#include "checkedint.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace {

// Along one axis source pixel j covers [j * dstN, (j + 1) * dstN) and target
// i covers [i * srcN, (i + 1) * srcN): the integer overlaps are exact
// weights, summing to srcN for every target.
struct Taps {
    std::vector<int> first;  // first source index of each target
    std::vector<int> count;  // number of source indices
    std::vector<int> offset; // into weights
    std::vector<quint32> weights;
    quint32 whole = 0;  // the weight of a source pixel lying wholly under a target
    int lo = 0, hi = 0; // source indices [lo, hi) that any target reads
};

Taps makeTaps(int srcN, int dstN, int firstTarget, int targets) {
    Taps t;
    t.first.resize(size_t(targets));
    t.count.resize(size_t(targets));
    t.offset.resize(size_t(targets));
    t.whole = quint32(dstN);
    for (int n = 0; n < targets; ++n) {
        const qint64 a = (qint64(firstTarget) + n) * srcN, b = a + srcN;
        const int j0 = int(a / dstN), j1 = int((b + dstN - 1) / dstN);
        t.first[n] = j0;
        t.count[n] = j1 - j0;
        t.offset[n] = int(t.weights.size());
        for (int j = j0; j < j1; ++j)
            t.weights.push_back(
                quint32(std::min(b, qint64(j + 1) * dstN) - std::max(a, qint64(j) * dstN)));
    }
    t.lo = t.first.front();
    t.hi = t.first.back() + t.count.back();
    return t;
}

// Three channels packed 21 bits apart: 8224 whole pixels add up without one
// channel running into the next, in one 64-bit addition per pixel.
constexpr int kPackedRows = (1 << 21) / 256;
inline quint64 packed(QRgb p) {
    return (p & 0xFFu) | (quint64(p & 0xFF00u) << 13) | (quint64(p & 0xFF0000u) << 26);
}
constexpr quint64 kPackedWhite = 0xFFu | (quint64(0xFFu) << 21) | (quint64(0xFFu) << 42);

// The rows under one target row, added up per source column: whole rows
// unweighted in `packedSums` (flushed into `sums` before they could
// overflow), edge rows weighted straight into `sums` (blue, green, red).
struct ColumnSums {
    std::vector<quint64> packedSums;
    std::vector<quint64> sums;
    int packedRows = 0;

    explicit ColumnSums(int columns) : packedSums(size_t(columns)), sums(size_t(columns) * 3) {}

    void clear() {
        std::fill(packedSums.begin(), packedSums.end(), 0);
        std::fill(sums.begin(), sums.end(), 0);
        packedRows = 0;
    }
    void flush(quint64 whole) {
        for (size_t x = 0; x < packedSums.size(); ++x) {
            const quint64 v = packedSums[x];
            sums[x * 3] += (v & 0x1FFFFF) * whole;
            sums[x * 3 + 1] += ((v >> 21) & 0x1FFFFF) * whole;
            sums[x * 3 + 2] += (v >> 42) * whole;
            packedSums[x] = 0;
        }
        packedRows = 0;
    }
};

// sum / area rounded to the nearest integer, halves up. Below 2^44 the double
// quotient is within 2^-45 of the true one, closer than any two candidates for
// an integer boundary (1 / (2 area) apart), so its floor is exact.
using Wide = unsigned __int128;
constexpr quint64 kExactInDouble = quint64(1) << 44;
inline uint rounded(quint64 sum, quint64 area) {
    return uint(std::min(255.0, std::floor(double(2 * sum + area) / double(2 * area))));
}
inline uint rounded(Wide sum, Wide area) {
    return uint(std::min<Wide>(255, (2 * sum + area) / (2 * area)));
}

} // namespace

QImage resampleArea(const QImage& source, const QRect& from, QSize size, const QRect& window) {
    const QRect target = window.intersected(QRect(QPoint(0, 0), size));
    if (target.isEmpty() || from.isEmpty() || source.isNull())
        return QImage();
    const QImage src = source.format() == QImage::Format_RGB32
                           ? source
                           : source.convertToFormat(QImage::Format_RGB32);
    const Taps tx = makeTaps(from.width(), size.width(), target.left(), target.width());
    const Taps ty = makeTaps(from.height(), size.height(), target.top(), target.height());
    // More than any picture holds: only an area far outside the picture reads this much,
    // and averaging it would keep the program busy for minutes.
    constexpr qint64 kMaxRead = qint64(1) << 28;
    if (qint64(tx.hi - tx.lo) * (ty.hi - ty.lo) > kMaxRead)
        throw PaintError("Billedområdet er for stort til at blive skaleret.");
    QImage out(target.size(), QImage::Format_RGB32);
    if (out.isNull())
        throw PaintError("Der er ikke hukommelse nok til at skalere billedet.");
    // The source columns read, split where they leave the source image.
    const qint64 left = from.left(), top = from.top();
    const int inLo = int(std::clamp<qint64>(-left, tx.lo, tx.hi));
    const int inHi = int(std::clamp<qint64>(src.width() - left, inLo, tx.hi));
    // Every target's weights multiply up to the area of the source under it.
    const Wide area = Wide(quint64(from.width())) * quint64(from.height());
    ColumnSums col(tx.hi - tx.lo);
    auto addRow = [&](int x0, int x1, quint32 w, auto pixel) {
        if (w == ty.whole) {
            for (int x = x0; x < x1; ++x)
                col.packedSums[size_t(x - tx.lo)] += packed(pixel(x));
            return;
        }
        for (int x = x0; x < x1; ++x) {
            const QRgb p = pixel(x);
            quint64* s = col.sums.data() + size_t(x - tx.lo) * 3;
            s[0] += quint64(w) * qBlue(p);
            s[1] += quint64(w) * qGreen(p);
            s[2] += quint64(w) * qRed(p);
        }
    };
    const auto white = [](int) { return QRgb(0xFFFFFFFFu); };
    // The column sums under each target of the row, weighted, to its pixel.
    auto addColumns = [&](auto zero, QRgb* dst) {
        using Sum = decltype(zero);
        for (int x = 0; x < target.width(); ++x) {
            Sum b = 0, g = 0, r = 0;
            const quint64* s = col.sums.data() + size_t(tx.first[x] - tx.lo) * 3;
            const quint32* w = tx.weights.data() + tx.offset[x];
            for (int k = 0; k < tx.count[x]; ++k, s += 3) {
                b += Sum(w[k]) * s[0];
                g += Sum(w[k]) * s[1];
                r += Sum(w[k]) * s[2];
            }
            const Sum a = Sum(area);
            dst[x] = qRgb(int(rounded(r, a)), int(rounded(g, a)), int(rounded(b, a)));
        }
    };
    // One target row at a time: sum the source rows under it, then the columns.
    for (int y = 0; y < target.height(); ++y) {
        col.clear();
        for (int k = 0; k < ty.count[y]; ++k) {
            const quint32 w = ty.weights[size_t(ty.offset[y] + k)];
            if (w == ty.whole) {
                if (col.packedRows == kPackedRows)
                    col.flush(ty.whole);
                ++col.packedRows;
            }
            const qint64 row = top + ty.first[y] + k;
            if (row < 0 || row >= src.height()) {
                addRow(tx.lo, tx.hi, w, white);
                continue;
            }
            const auto* line = reinterpret_cast<const QRgb*>(src.constScanLine(int(row))) + left;
            addRow(tx.lo, inLo, w, white);
            addRow(inLo, inHi, w, [line](int x) { return line[x]; });
            addRow(inHi, tx.hi, w, white);
        }
        col.flush(ty.whole);
        auto* dst = reinterpret_cast<QRgb*>(out.scanLine(y));
        if (area < kExactInDouble)
            addColumns(quint64(0), dst);
        else
            addColumns(Wide(0), dst);
    }
    return out;
}
