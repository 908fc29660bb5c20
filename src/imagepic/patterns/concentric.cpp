#include "imagepic/checkedint.h"
#include "patterngenerators.h"
#include "patternrun.h"

#include <algorithm>
#include <utility>

namespace {

using G = FigureWalk::Geometry;

enum class Shape { Rectangle, Ellipse };

void draw(Canvas& can, Shape shape, const FigureWalk& w) {
    if (shape == Shape::Rectangle)
        can.Rectangle(w.Fx1, w.Fy1, w.Fx2, w.Fy2);
    else
        can.Ellipse(w.Fx1, w.Fy1, w.Fx2, w.Fy2);
}

// Filled figures, each F smaller on every side; the sides stop at the
// pattern centre, so a centre on an edge keeps that side where it is. From
// the second figure on each lies inside the one before (the first step may
// jump a side out to a centre beyond it), so once one misses the layer all
// the rest do: a centre far outside the picture ends the run there.
void shrinking(PatternRun& run, Shape shape) {
    FigureWalk& w = run.W;
    run.SetIntVal(w.MaxA());
    w.SetStartVal(G::Shrinking);
    for (bool first = true; w.Fx1 < w.Fx2 && w.Fy1 < w.Fy2; first = false) {
        if (!first && !run.Reaches(w.Fx1, w.Fy1, w.Fx2, w.Fy2))
            break;
        run.Can.Pen.Color = run.Can.Brush.Color = run.Next();
        draw(run.Can, shape, w);
        w.SetVal(G::Shrinking);
    }
}

// The steps 1..last at which `holds`, known to be true on a run of steps
// that begins or ends the walk (or on all or none), is true: [first, end],
// empty when first > end.
template <typename Holds> std::pair<long long, long long> runOf(long long last, Holds holds) {
    const bool atFirst = holds(1), atLast = holds(last);
    if (atFirst == atLast)
        return atFirst ? std::pair(1LL, last) : std::pair(1LL, 0LL);
    long long lo = 1, hi = last; // holds(lo) == atFirst, holds(hi) == atLast
    while (hi - lo > 1) {
        const long long mid = lo + (hi - lo) / 2;
        (holds(mid) == atFirst ? lo : hi) = mid;
    }
    return atFirst ? std::pair(1LL, lo) : std::pair(hi, last);
}

// The growing outlines that can change a pixel of the layer, as the steps
// [first, end]. The outline after no step is a point and paints nothing.
// After that each side moves one way only (or stays), so each of the four
// conditions of PatternRun::Reaches holds on a run of steps that begins or
// ends the walk, and the outlines that reach are the steps where all four do.
std::pair<long long, long long> reachingSteps(const PatternRun& run) {
    const long long last = run.W.GrowingSteps();
    if (last < 1)
        return {1, 0};
    long long first = 1, end = last;
    FigureWalk probe = run.W;
    for (int condition = 0; condition < 4; ++condition) {
        const auto [a, b] = runOf(last, [&](long long k) {
            probe.SetGrowing(k);
            return run.ReachConditions(probe.Fx1, probe.Fy1, probe.Fx2, probe.Fy2)[condition];
        });
        first = std::max(first, a);
        end = std::min(end, b);
    }
    return {first, end};
}

// Outlines growing from the pattern centre to the whole rectangle, each in
// the next colour. Only those that can reach the layer are drawn: the
// colours of the ones before are skipped, and the run ends after the last.
// A centre far outside the picture costs no more than one near it.
void growing(PatternRun& run, Shape shape, int afstand) {
    FigureWalk& w = run.W;
    const BrushStyle style = run.Can.Brush.Style;
    run.Can.Brush.Style = BrushStyle::Clear;
    run.SetIntVal(afstand);
    w.SetStartVal(G::Growing);
    const auto [first, end] = reachingSteps(run);
    if (first <= end) {
        run.Seq.Skip(first);
        w.SetGrowing(first);
        for (long long k = first;; ++k) {
            run.Can.Pen.Color = run.Next();
            draw(run.Can, shape, w);
            if (k == end)
                break;
            w.SetVal(G::Growing);
        }
    }
    run.Can.Brush.Style = style;
}

} // namespace

void MakeRektangler(PatternRun& run) {
    shrinking(run, Shape::Rectangle);
}

void MakeElipser(PatternRun& run) {
    shrinking(run, Shape::Ellipse);
}

void MakeZoomRekter(PatternRun& run) {
    growing(run, Shape::Rectangle, run.W.MaxA());
}

// Ellipse outlines one pixel wide would leave gaps between the rings.
void MakeZoomElipser(PatternRun& run) {
    const int width = run.Can.Pen.Width;
    if (width < 2)
        run.Can.Pen.Width = 2;
    growing(run, Shape::Ellipse, checked::add(run.W.MaxA(), 2));
    run.Can.Pen.Width = width;
}
