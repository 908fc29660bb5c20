#include "resample.h"

#include "checkedint.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Weights of the source pixels under the targets first..first+count-1 along one axis.
struct Taps {
    std::vector<int> first;     // first source index of each target
    std::vector<int> count;     // number of source indices
    std::vector<int> offset;    // into weights
    std::vector<float> weights; // summing to 1 for each target
    int lo = 0, hi = 0;         // source indices [lo, hi) that any target reads
};

Taps makeTaps(int srcN, int dstN, int firstTarget, int targets) {
    Taps t;
    t.first.resize(size_t(targets));
    t.count.resize(size_t(targets));
    t.offset.resize(size_t(targets));
    const double scale = double(srcN) / dstN;
    for (int n = 0; n < targets; ++n) {
        const double i = double(firstTarget) + n;
        const double a = i * scale, b = std::min(double(srcN), (i + 1) * scale);
        const int j0 = std::min(srcN - 1, int(std::floor(a)));
        const int j1 = std::max(j0 + 1, std::min(srcN, int(std::ceil(b))));
        t.first[n] = j0;
        t.count[n] = j1 - j0;
        t.offset[n] = int(t.weights.size());
        double sum = 0;
        for (int j = j0; j < j1; ++j) {
            const double w = std::max(0.0, std::min(b, j + 1.0) - std::max(a, double(j)));
            t.weights.push_back(float(w));
            sum += w;
        }
        for (int k = 0; k < t.count[n]; ++k)
            t.weights[t.offset[n] + k] =
                sum > 0 ? float(t.weights[t.offset[n] + k] / sum) : (k == 0 ? 1.0f : 0.0f);
    }
    t.lo = t.first.front();
    t.hi = t.first.back() + t.count.back();
    return t;
}

inline uint toByte(float v) {
    return uint(std::clamp(v + 0.5f, 0.0f, 255.0f));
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
    std::vector<float> acc(size_t(tx.hi - tx.lo) * 3);
    auto addWhite = [&](int x0, int x1, float w) {
        for (float* a = acc.data() + size_t(x0 - tx.lo) * 3; x0 < x1; ++x0)
            for (int c = 0; c < 3; ++c)
                *a++ += w * 255.0f;
    };
    // One target row at a time: sum the source rows under it, then the columns.
    for (int y = 0; y < target.height(); ++y) {
        std::fill(acc.begin(), acc.end(), 0.0f);
        for (int k = 0; k < ty.count[y]; ++k) {
            const float w = ty.weights[ty.offset[y] + k];
            const qint64 row = top + ty.first[y] + k;
            if (row < 0 || row >= src.height()) {
                addWhite(tx.lo, tx.hi, w);
                continue;
            }
            addWhite(tx.lo, inLo, w);
            const auto* line = reinterpret_cast<const QRgb*>(src.constScanLine(int(row)));
            float* a = acc.data() + size_t(inLo - tx.lo) * 3;
            for (int x = inLo; x < inHi; ++x, a += 3) {
                const QRgb p = line[left + x];
                a[0] += w * qRed(p);
                a[1] += w * qGreen(p);
                a[2] += w * qBlue(p);
            }
            addWhite(inHi, tx.hi, w);
        }
        auto* dst = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < target.width(); ++x) {
            float r = 0, g = 0, b = 0;
            const float* a = acc.data() + size_t(tx.first[x] - tx.lo) * 3;
            const float* w = tx.weights.data() + tx.offset[x];
            for (int k = 0; k < tx.count[x]; ++k, a += 3) {
                r += w[k] * a[0];
                g += w[k] * a[1];
                b += w[k] * a[2];
            }
            dst[x] = qRgb(int(toByte(r)), int(toByte(g)), int(toByte(b)));
        }
    }
    return out;
}
