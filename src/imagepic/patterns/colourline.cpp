#include "imagepic/checkedint.h"
#include "patterngenerators.h"
#include "patternrun.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// One point of the line: a pixel, or for a wider pen a filled square or
// circle W pixels wide around it.
void point(PatternRun& run, int width, long long x, long long y) {
    const TColor c = run.Next();
    if (width <= 1)
        return run.Pixel(x, y, c);
    const long long d = (width - 1) / 2;
    const int l = checked::fromWide(x + d - width + 1), t = checked::fromWide(y + d - width + 1);
    const int r = checked::fromWide(x + d + 1), b = checked::fromWide(y + d + 1);
    run.Can.Pen.Color = run.Can.Brush.Color = c;
    if (run.S.FadeStregType() == ftElipse)
        run.Can.Ellipse(l, t, r, b);
    else
        run.Can.Rectangle(l, t, r, b);
}

// Calls visit(v) for every v from `from` toward `to` (itself left out) that is
// a multiple of F, so the points sit on the picture's grid of F pixels.
template <typename Visit> void gridSteps(long long from, long long to, long long F, Visit visit) {
    const long long r = ((from % F) + F) % F;
    if (from <= to) {
        for (long long v = from + (F - r) % F; v < to; v += F)
            visit(v);
    } else {
        for (long long v = from - r; v > to; v -= F)
            visit(v);
    }
}

} // namespace

// From (X1, Y1) to (X2, Y2) in drawing order, so the colours run from the
// press point to the release point; the pen is one pixel wide while drawing.
void TegnFadeStreg(PatternRun& run) {
    const FigureWalk& w = run.W;
    const int width = run.Can.Pen.Width;
    run.Can.Pen.Width = 1;
    const long long dx = static_cast<long long>(w.X2) - w.X1;
    const long long dy = static_cast<long long>(w.Y2) - w.Y1;
    const double a = dx == 0 ? 0.0 : double(dy) / double(dx);
    const double b = w.Y1 - a * w.X1;
    run.SetIntVal(checked::fromWide(std::max(std::llabs(dx), std::llabs(dy))));
    const long long F = run.S.Frekvens();
    if (std::llabs(dx) < std::llabs(dy)) {
        gridSteps(w.Y1, w.Y2, F, [&](long long y) {
            const long long x = a != 0 ? std::llround(std::nearbyint((y - b) / a)) : w.X1;
            point(run, width, x, y);
        });
    } else {
        gridSteps(w.X1, w.X2, F, [&](long long x) {
            point(run, width, x, std::llround(std::nearbyint(a * x + b)));
        });
    }
    run.Can.Pen.Width = width;
}
