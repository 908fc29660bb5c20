#include "imagepic/checkedint.h"
#include "patterngenerators.h"
#include "patternrun.h"

#include <unordered_map>

namespace {

using G = FigureWalk::Geometry;

void ray(PatternRun& run, const FigureWalk& w) {
    run.Line(w.Fx1, w.Fy1, w.Fx2, w.Fy2);
}

} // namespace

// Rays from the pattern centre to every F-th border pixel, clockwise from the
// top-left corner. A rectangle without area has no border to walk.
void MakeRektangelVifte(PatternRun& run) {
    FigureWalk& w = run.W;
    if (w.Bredde <= 0 || w.Hojde <= 0)
        return;
    const int border =
        checked::sub(checked::add(checked::mul(2, w.Bredde), checked::mul(2, w.Hojde)), 4);
    run.SetIntVal(border);
    w.SetStartVal(G::BorderFan);
    while (!w.BorderDone) {
        ray(run, w);
        w.SetVal(G::BorderFan);
    }
}

// Rays from the circle round the rectangle's middle (radius: the smaller
// half side) to the pattern centre, anticlockwise from StartGrad to SlutGrad.
// A ray from a circle point that a later ray starts from again covers the
// same pixels in an earlier colour: it takes its colour but is not drawn,
// so turning round the circle many times (a huge SlutGrad) draws each
// point's ray once, the last one. An inverting pen draws every ray.
void MakeCirkelVifte(PatternRun& run) {
    FigureWalk& w = run.W;
    const int width = run.Can.Pen.Width;
    if (width < 2)
        run.Can.Pen.Width = 2;
    run.SetIntVal(run.S.Grader());
    const long long last = run.S.SlutGrad(), F = run.S.Frekvens();
    auto eachRay = [&](auto visit) {
        w.SetStartVal(G::CircleFan);
        for (long long i = 0; w.FVinkel <= last; ++i) {
            visit(i);
            if (w.FVinkel + F > last)
                break; // the next angle is past the end (or past 32 bits)
            w.SetVal(G::CircleFan);
        }
    };
    auto point = [&] { return quint64(quint32(w.Fx1)) << 32 | quint32(w.Fy1); };
    if (run.Can.Pen.Mode != PenMode::Copy) {
        eachRay([&](long long) { ray(run, w); });
    } else {
        std::unordered_map<quint64, long long> lastFrom; // circle point -> its last ray
        eachRay([&](long long i) { lastFrom[point()] = i; });
        eachRay([&](long long i) {
            if (lastFrom[point()] == i)
                ray(run, w);
            else
                run.Next();
        });
    }
    run.Can.Pen.Width = width;
}
