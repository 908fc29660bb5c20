#include "outlines.h"

#include "sparepixels.h"

#include <vector>

namespace pixelops {

namespace {

// The area's pixels as lines: a pass walks each line from its second pixel
// while a next one follows, so every pixel it looks at has both neighbours in
// the area. `at(line, pos)` is a row pixel in the rows pass and a column pixel
// in the columns pass.
class Passes {
public:
    Passes(QImage& picture, const QRect& area) : r_(area) {
        ownPixels(picture);
        for (int y = area.top(); y <= area.bottom(); ++y)
            rows_.push_back(reinterpret_cast<QRgb*>(picture.scanLine(y)));
    }
    // visit(pixel, before, after) returns true to skip the next position.
    // `innerLines`: the first and last line of the pass are left out.
    template <typename Visit> void run(bool innerLines, Visit visit) {
        walk(
            r_.top(), r_.bottom(), r_.left(), r_.right(), innerLines,
            [this](int y, int x) -> QRgb& { return rows_[size_t(y - r_.top())][x]; }, visit);
        walk(
            r_.left(), r_.right(), r_.top(), r_.bottom(), innerLines,
            [this](int x, int y) -> QRgb& { return rows_[size_t(y - r_.top())][x]; }, visit);
    }

private:
    template <typename At, typename Visit>
    static void walk(int firstLine, int lastLine, int firstPos, int lastPos, bool innerLines, At at,
                     Visit visit) {
        if (innerLines) {
            ++firstLine;
            --lastLine;
        }
        for (int line = firstLine; line <= lastLine; ++line)
            for (int pos = firstPos + 1; pos < lastPos; ++pos)
                if (visit(at(line, pos), at(line, pos - 1), at(line, pos + 1)))
                    ++pos;
    }

    QRect r_;
    std::vector<QRgb*> rows_;
};

inline QRgb rgb(QRgb v) {
    return v & 0xFFFFFF;
}

} // namespace

QRect traceOutline(QImage& picture, const QRect& area, TColor fill, TColor pen) {
    const QRect r = area.intersected(picture.rect());
    if (r.isEmpty())
        return r;
    const QRgb f = rgb(toQRgb(fill)), p = toQRgb(pen);
    Passes(picture, r).run(true, [f, p](QRgb& here, QRgb before, QRgb after) {
        if (rgb(here) != f || (rgb(after) == f && rgb(before) == f))
            return false;
        here = p;
        return true;
    });
    return r;
}

QRect drawBoundaries(QImage& picture, const QRect& area, TColor pen) {
    const QRect r = area.intersected(picture.rect());
    if (r.isEmpty())
        return r;
    const QRgb p = toQRgb(pen);
    Passes(picture, r).run(false, [p](QRgb& here, QRgb, QRgb after) {
        const QRgb h = rgb(here), a = rgb(after);
        if (h != rgb(p) && h != a && a != rgb(p))
            here = p;
        return false;
    });
    return r;
}

} // namespace pixelops
