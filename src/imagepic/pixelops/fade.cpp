/*
 * Blends an area of the picture half and half with a gradient that steps from one colour toward
 * another once per position of the area, walked row by row or column by column. Positions outside
 * the picture still advance the gradient, so each pixel's colour depends on its place in the whole
 * area, not only in the part clipped to the picture.
 */
#include "fade.h"

#include "imagepic/checkedint.h"
#include "sparepixels.h"

#include <vector>

namespace pixelops {

namespace {

struct Gradient {
    double r, g, b;
    double dR, dG, dB;

    QRgb blend(QRgb p) const {
        const auto half = [](QRgb v, double c) { return QRgb(checked::trunc((v + c) / 2)); };
        return 0xFF000000u | (half((p >> 16) & 0xFF, r) << 16) | (half((p >> 8) & 0xFF, g) << 8) |
               half(p & 0xFF, b);
    }
    void advance() {
        r += dR;
        g += dG;
        b += dB;
    }
};

} // namespace

QRect fade(QImage& picture, const QRect& area, TColor from, TColor to, bool rowByRow) {
    const QRect inside = area.intersected(picture.rect());
    // Each step is 1/n of a channel's distance, with n = (width + 1)(height + 1): a 3 by 1 area
    // going from 0 to 80 steps by 10 and paints 10, 20, 30.
    const double n =
        double(checked::mul(checked::add(area.width(), 1), checked::add(area.height(), 1)));
    const auto ch = [](TColor c, int i) { return double((c >> (8 * i)) & 0xFF); };
    Gradient grad{0,
                  0,
                  0,
                  (ch(to, 0) - ch(from, 0)) / n,
                  (ch(to, 1) - ch(from, 1)) / n,
                  (ch(to, 2) - ch(from, 2)) / n};
    grad.r = ch(from, 0) + grad.dR;
    grad.g = ch(from, 1) + grad.dG;
    grad.b = ch(from, 2) + grad.dB;
    if (area.isEmpty())
        return inside;
    ownPixels(picture);
    // One scan line per area row, null for rows outside the picture, so that a visit needs only
    // the column test before writing.
    std::vector<QRgb*> rows(size_t(area.height()), nullptr);
    for (int y = inside.top(); y <= inside.bottom() && !inside.isEmpty(); ++y)
        rows[size_t(y - area.top())] = reinterpret_cast<QRgb*>(picture.scanLine(y));
    const auto visit = [&](int x, int y) {
        QRgb* line = rows[size_t(y - area.top())];
        if (line && x >= inside.left() && x <= inside.right())
            line[x] = grad.blend(line[x]);
        grad.advance();
    };
    if (rowByRow) {
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                visit(x, y);
    } else {
        for (int x = area.left(); x <= area.right(); ++x)
            for (int y = area.top(); y <= area.bottom(); ++y)
                visit(x, y);
    }
    return inside;
}

} // namespace pixelops
