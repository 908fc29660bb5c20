#include "resample.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Weights of the source pixels under each target pixel along one axis.
struct Taps {
    std::vector<int> first;     // first source index of target i
    std::vector<int> count;     // number of source indices
    std::vector<int> offset;    // into weights
    std::vector<float> weights; // summing to 1 for each target
};

Taps makeTaps(int srcN, int dstN) {
    Taps t;
    t.first.resize(dstN);
    t.count.resize(dstN);
    t.offset.resize(dstN);
    const double scale = double(srcN) / dstN;
    for (int i = 0; i < dstN; ++i) {
        const double a = i * scale, b = std::min(double(srcN), (i + 1) * scale);
        const int j0 = std::min(srcN - 1, int(std::floor(a)));
        const int j1 = std::max(j0 + 1, std::min(srcN, int(std::ceil(b))));
        t.first[i] = j0;
        t.count[i] = j1 - j0;
        t.offset[i] = int(t.weights.size());
        double sum = 0;
        for (int j = j0; j < j1; ++j) {
            const double w = std::max(0.0, std::min(b, j + 1.0) - std::max(a, double(j)));
            t.weights.push_back(float(w));
            sum += w;
        }
        for (int k = 0; k < t.count[i]; ++k)
            t.weights[t.offset[i] + k] =
                sum > 0 ? float(t.weights[t.offset[i] + k] / sum) : (k == 0 ? 1.0f : 0.0f);
    }
    return t;
}

inline uint toByte(float v) {
    return uint(std::clamp(v + 0.5f, 0.0f, 255.0f));
}

} // namespace

QImage resampleArea(const QImage& source, QSize size) {
    if (size.isEmpty() || source.isNull())
        return QImage();
    const QImage src = source.format() == QImage::Format_RGB32
                           ? source
                           : source.convertToFormat(QImage::Format_RGB32);
    if (src.size() == size)
        return src;
    QImage out(size, QImage::Format_RGB32);
    if (out.isNull())
        return out;
    const int sw = src.width();
    const Taps tx = makeTaps(sw, size.width());
    const Taps ty = makeTaps(src.height(), size.height());
    // One target row at a time: sum the source rows under it, then the columns.
    std::vector<float> acc(size_t(sw) * 3);
    for (int y = 0; y < size.height(); ++y) {
        std::fill(acc.begin(), acc.end(), 0.0f);
        for (int k = 0; k < ty.count[y]; ++k) {
            const float w = ty.weights[ty.offset[y] + k];
            const auto* line = reinterpret_cast<const QRgb*>(src.constScanLine(ty.first[y] + k));
            float* a = acc.data();
            for (int x = 0; x < sw; ++x, a += 3) {
                const QRgb p = line[x];
                a[0] += w * qRed(p);
                a[1] += w * qGreen(p);
                a[2] += w * qBlue(p);
            }
        }
        auto* dst = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            float r = 0, g = 0, b = 0;
            const float* a = acc.data() + size_t(tx.first[x]) * 3;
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
