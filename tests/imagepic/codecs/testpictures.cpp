/*
 * Shared test helpers: fixture paths under ZK_FIXTURES, whole-file writing and reading, pixel
 * comparisons that convert both pictures to RGB32 first, and a seeded gradient picture for writer
 * round trips.
 */
#include "testpictures.h"

#include <QFile>
#include <QRandomGenerator>
#include <cstdlib>

namespace testpictures {

QString fixture(const QString& name) {
    return QStringLiteral(ZK_FIXTURES "/") + name;
}

bool writeFile(const QString& path, const QByteArray& bytes) {
    // A fresh file rather than a truncated one: the damage tests write
    // thousands, and some file systems flush a truncated file on close.
    QFile::remove(path);
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(bytes) == bytes.size();
}

QByteArray readFile(const QString& path) {
    QFile file(path);
    // An unreadable file and an empty file both give an empty array.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

namespace {
// Walks the size of a, so callers check first that both sizes match. Converting both to RGB32 lets
// pictures of different formats be compared, with alpha dropped.
template <typename Combine> void eachComponent(const QImage& a, const QImage& b, Combine combine) {
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    for (int row = 0; row < x.height(); ++row) {
        const auto* p = reinterpret_cast<const QRgb*>(x.constScanLine(row));
        const auto* q = reinterpret_cast<const QRgb*>(y.constScanLine(row));
        for (int col = 0; col < x.width(); ++col) {
            combine(std::abs(qRed(p[col]) - qRed(q[col])));
            combine(std::abs(qGreen(p[col]) - qGreen(q[col])));
            combine(std::abs(qBlue(p[col]) - qBlue(q[col])));
        }
    }
}
} // namespace

int maxDifference(const QImage& a, const QImage& b) {
    if (a.size() != b.size())
        return -1;
    int most = 0;
    eachComponent(a, b, [&](int d) { most = qMax(most, d); });
    return most;
}

double meanDifference(const QImage& a, const QImage& b) {
    // A null picture would divide by zero below, so it gets the same large value as a size
    // mismatch.
    if (a.size() != b.size() || a.isNull())
        return 1e9;
    double sum = 0;
    eachComponent(a, b, [&](int d) { sum += d; });
    return sum / (3.0 * a.width() * a.height());
}

QImage photoLike(int width, int height, quint32 seed) {
    QImage image(width, height, QImage::Format_RGB32);
    QRandomGenerator random(seed);
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            // bounded(17) gives 0 to 16, so the noise runs from −8 to +8. qBound keeps each
            // component in 0..255; at x = 0, for example, red is 40 plus the noise.
            const int noise = int(random.bounded(17)) - 8;
            line[x] = qRgb(qBound(0, 40 + 180 * x / width + noise, 255),
                           qBound(0, 60 + 150 * y / height + noise, 255),
                           qBound(0, 200 - 120 * (x + y) / (width + height) + noise, 255));
        }
    }
    return image;
}

} // namespace testpictures
