#include "imagepic/checkedint.h"
#include "imagepic/resample.h"
#include "testprogram.h"

#include <QTest>
#include <algorithm>
#include <cmath>
#include <vector>

// The area-averaging stretch against a straightforward floating-point
// version of the same averages, on sizes that share no factors.
class ResampleTest : public QObject {
    Q_OBJECT
private slots:
    void matchesFloatAverages_data();
    void matchesFloatAverages();
    void halfwayRoundsUp();
};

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

// Each target pixel: the overlap-weighted average in float, rounded half up.
QImage floatReference(const QImage& source, const QRect& from, QSize size, const QRect& window) {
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
        return QImage();
    QImage out(target.size(), QImage::Format_RGB32);
    if (out.isNull())
        return QImage();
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

QImage noise(int w, int h) {
    QImage image(w, h, QImage::Format_RGB32);
    quint32 seed = 12345;
    for (int y = 0; y < h; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < w; ++x) {
            seed = seed * 1103515245u + 12345u;
            line[x] = 0xFF000000u | (seed >> 8);
        }
    }
    return image;
}

} // namespace

void ResampleTest::matchesFloatAverages_data() {
    QTest::addColumn<QSize>("source");
    QTest::addColumn<QRect>("from");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QRect>("window");
    QTest::newRow("shrink-odd") << QSize(101, 77) << QRect(0, 0, 101, 77) << QSize(13, 9)
                                << QRect(0, 0, 13, 9);
    QTest::newRow("shrink-a-little")
        << QSize(37, 29) << QRect(0, 0, 37, 29) << QSize(31, 23) << QRect(0, 0, 31, 23);
    QTest::newRow("shrink-one-axis")
        << QSize(97, 41) << QRect(0, 0, 97, 41) << QSize(11, 41) << QRect(0, 0, 11, 41);
    QTest::newRow("enlarge-odd") << QSize(7, 5) << QRect(0, 0, 7, 5) << QSize(23, 17)
                                 << QRect(0, 0, 23, 17);
    QTest::newRow("part-of-the-source")
        << QSize(120, 90) << QRect(13, 7, 61, 53) << QSize(17, 11) << QRect(0, 0, 17, 11);
    QTest::newRow("area-leaving-the-source")
        << QSize(40, 30) << QRect(-9, -5, 57, 43) << QSize(19, 13) << QRect(0, 0, 19, 13);
    QTest::newRow("window-of-the-target")
        << QSize(83, 67) << QRect(0, 0, 83, 67) << QSize(29, 31) << QRect(5, 7, 11, 13);
    QTest::newRow("to-one-pixel") << QSize(63, 45) << QRect(0, 0, 63, 45) << QSize(1, 1)
                                  << QRect(0, 0, 1, 1);
}

void ResampleTest::matchesFloatAverages() {
    QFETCH(QSize, source);
    QFETCH(QRect, from);
    QFETCH(QSize, size);
    QFETCH(QRect, window);
    const QImage picture = noise(source.width(), source.height());
    const QImage expected = floatReference(picture, from, size, window);
    QVERIFY(!expected.isNull());
    QCOMPARE(resampleArea(picture, from, size, window), expected);
}

// Two pixels whose channels average to exactly n + 1/2 round up, as the float
// version does; so does a third of a pixel that tips the sum past it.
void ResampleTest::halfwayRoundsUp() {
    QImage two(2, 1, QImage::Format_RGB32);
    two.setPixel(0, 0, qRgb(0, 10, 254));
    two.setPixel(1, 0, qRgb(1, 11, 255));
    QCOMPARE(resampleArea(two, QSize(1, 1)).pixel(0, 0), qRgb(1, 11, 255));
    QImage three(3, 1, QImage::Format_RGB32);
    three.setPixel(0, 0, qRgb(0, 0, 0));
    three.setPixel(1, 0, qRgb(1, 2, 3));
    three.setPixel(2, 0, qRgb(0, 0, 1));
    // Averages 1/3, 2/3 and 4/3.
    QCOMPARE(resampleArea(three, QSize(1, 1)).pixel(0, 0), qRgb(0, 1, 1));
}

ZK_TEST(ResampleTest)
#include "tst_resample.moc"
