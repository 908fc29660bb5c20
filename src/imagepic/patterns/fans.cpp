#include "imagepic/checkedint.h"
#include "patterngenerators.h"
#include "patternrun.h"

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
void MakeCirkelVifte(PatternRun& run) {
    FigureWalk& w = run.W;
    const int width = run.Can.Pen.Width;
    if (width < 2)
        run.Can.Pen.Width = 2;
    run.SetIntVal(run.S.Grader());
    w.SetStartVal(G::CircleFan);
    const long long last = run.S.SlutGrad();
    while (w.FVinkel <= last) {
        ray(run, w);
        if (w.FVinkel + static_cast<long long>(run.S.Frekvens()) > last)
            break; // the next angle is past the end (or past 32 bits)
        w.SetVal(G::CircleFan);
    }
    run.Can.Pen.Width = width;
}
