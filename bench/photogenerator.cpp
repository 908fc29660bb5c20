/*
 * Builds a synthetic RGB32 picture pixel by pixel: each channel is a linear gradient over the
 * position scaled to 0..1, plus a sine-cosine blob and one noise value, clamped to 0..255. The
 * generator has a fixed seed, so equal sizes always give equal pictures.
 */
#include "photogenerator.h"

#include <QRandomGenerator>
#include <cmath>

namespace bench {

QImage photoLikePicture(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    QRandomGenerator random(2024);
    const double w = width;
    const double h = height;
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        const double fy = y / h;
        for (int x = 0; x < width; ++x) {
            const double fx = x / w;
            // Sky-to-ground gradient, a few soft blobs, and sensor noise.
            const double blob = std::sin(fx * 9.0) * std::cos(fy * 7.0) * 40.0;
            // Noise runs from -6 to 6 and is shared by the three channels of a pixel.
            const int noise = int(random.generate() % 13) - 6;
            const auto clamp = [](double v) { return qBound(0, int(v), 255); };
            line[x] = qRgb(clamp(70 + 120 * fy + blob + noise),
                           clamp(110 + 80 * fx - 30 * fy + blob * 0.5 + noise),
                           clamp(200 - 140 * fy - blob + noise));
        }
    }
    return image;
}

} // namespace bench
