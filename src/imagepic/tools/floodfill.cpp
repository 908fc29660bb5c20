#include "floodfill.h"

#include <cstdlib>
#include <memory>

namespace {

// A filled run that still has to look at its neighbour rows; the run on row
// fromY it was found from needs no second look from here.
struct Pending {
    FillSpan span;
    int fromY, fromL, fromR;
};

// The scanline flood: every run is found by scanning a neighbour row of a
// filled run, filled (or marked) at once, and then looks at its own
// neighbours, so each pixel is read about once. With a mask a visited pixel
// is marked there; painting in place, a visited pixel has left the area by
// its new colour. Surface and InPlace are fixed per instance so the inner
// loops carry no flags.
template <bool Surface, bool InPlace> class Flood {
public:
    Flood(const QImage& img, QImage* target, TColor color, QRgb paint)
        : written_(target ? target->bits() : nullptr), bits_(written_ ? written_ : img.constBits()),
          bpl_(size_t(img.bytesPerLine())), w_(img.width()), h_(img.height()),
          key_(toQRgb(color) & 0x00FFFFFFu), paint_(paint),
          seen_(InPlace ? nullptr : static_cast<uchar*>(std::calloc(size_t(w_) * size_t(h_), 1)),
                std::free) {
        if (!InPlace && !seen_)
            throw std::bad_alloc();
    }

    void run(int x, int y, std::vector<FillSpan>& spans) {
        if (!open(y, x))
            return;
        std::vector<Pending> stack;
        claim(y, x, true, -1, 0, -1, stack, spans);
        while (!stack.empty()) {
            const Pending p = stack.back();
            stack.pop_back();
            const FillSpan& s = p.span;
            for (const int ny : {s.y - 1, s.y + 1}) {
                if (ny < 0 || ny >= h_)
                    continue;
                if (ny != p.fromY) {
                    scan(ny, s.left, s.right, s, stack, spans);
                    continue;
                }
                if (s.left < p.fromL)
                    scan(ny, s.left, p.fromL - 1, s, stack, spans);
                if (s.right > p.fromR)
                    scan(ny, p.fromR + 1, s.right, s, stack, spans);
            }
        }
    }

private:
    const QRgb* row(int y) const { return reinterpret_cast<const QRgb*>(bits_ + size_t(y) * bpl_); }
    bool open(int y, int x) const {
        if (!InPlace && seen_.get()[size_t(y) * size_t(w_) + size_t(x)])
            return false;
        return ((row(y)[x] & 0x00FFFFFFu) == key_) == Surface;
    }

    // Finds the open runs of row y that touch columns a..b, each grown to its full length.
    void scan(int y, int a, int b, const FillSpan& from, std::vector<Pending>& stack,
              std::vector<FillSpan>& spans) {
        for (int x = a; x <= b; ++x)
            if (open(y, x))
                x = claim(y, x, x == a, from.y, from.left, from.right, stack, spans) + 1;
    }

    // Grows the run at x (leftwards only when the pixel before x was not
    // looked at yet), fills it and queues it; returns its last column.
    int claim(int y, int x, bool growLeft, int fromY, int fromL, int fromR,
              std::vector<Pending>& stack, std::vector<FillSpan>& spans) {
        int l = x, r = x;
        if (growLeft)
            while (l > 0 && open(y, l - 1))
                --l;
        while (r + 1 < w_ && open(y, r + 1))
            ++r;
        if (InPlace) {
            auto* line = reinterpret_cast<QRgb*>(written_ + size_t(y) * bpl_);
            std::fill(line + l, line + r + 1, paint_);
        } else {
            uchar* seen = seen_.get() + size_t(y) * size_t(w_);
            std::fill(seen + l, seen + r + 1, uchar(1));
        }
        spans.push_back({y, l, r});
        stack.push_back({spans.back(), fromY, fromL, fromR});
        return r;
    }

    uchar* written_;    // the pixels painted in place (InPlace only)
    const uchar* bits_; // the pixels read
    const size_t bpl_;
    const int w_, h_;
    const QRgb key_;
    const QRgb paint_;
    std::unique_ptr<uchar, void (*)(void*)> seen_;
};

template <bool InPlace>
std::vector<FillSpan> flood(const QImage& img, QImage* target, int x, int y, TColor color,
                            FillStyle style, QRgb paint) {
    std::vector<FillSpan> spans;
    if (!img.rect().contains(x, y))
        return spans;
    if (style == FillStyle::Surface)
        Flood<true, InPlace>(img, target, color, paint).run(x, y, spans);
    else
        Flood<false, InPlace>(img, target, color, paint).run(x, y, spans);
    return spans;
}

} // namespace

std::vector<FillSpan> floodSpans(const QImage& img, int x, int y, TColor color, FillStyle style) {
    return flood<false>(img, nullptr, x, y, color, style, 0);
}

std::vector<FillSpan> floodPaint(QImage& img, int x, int y, TColor color, FillStyle style,
                                 TColor brush) {
    const QRgb paint = toQRgb(brush);
    const bool same = (brush & 0x00FFFFFFu) == (color & 0x00FFFFFFu);
    if (style == FillStyle::Surface ? !same : same) {
        return flood<true>(img, &img, x, y, color, style, paint);
    }
    std::vector<FillSpan> spans = floodSpans(img, x, y, color, style);
    for (const FillSpan& s : spans) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(s.y));
        std::fill(line + s.left, line + s.right + 1, paint);
    }
    return spans;
}
