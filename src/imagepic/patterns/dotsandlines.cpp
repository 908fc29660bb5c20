/*
 * Draws dot and line patterns by walking the FigureWalk geometry for rows, columns or the two
 * diagonals, each figure taking the next colour from the run. Every pass first sizes the colour
 * sequence with SetIntVal, then walks from SetStartVal through SetVal until its stop test fails.
 * Cross patterns make two passes; the dot patterns hold a SecondDirection during their second
 * pass.
 */
#include "imagepic/checkedint.h"
#include "patterngenerators.h"
#include "patternrun.h"

namespace {

using G = FigureWalk::Geometry;

// Dots in the next colour each, F apart, from (x1, y1) toward (x2, y2):
// straight runs leave out their end point, diagonals run while y <= y2.
void EnPixelLinie(PatternRun& run, int x1, int y1, int x2, int y2) {
    const long long F = run.S.Frekvens();
    if (x1 == x2) {
        for (long long y = y1; y < y2; y += F)
            run.Pixel(x1, y, run.Next());
    } else if (y1 == y2) {
        for (long long x = x1; x < x2; x += F)
            run.Pixel(x, y1, run.Next());
    } else {
        // Only x changes sign: y always grows by F, so y1 > y2 draws no dot; e.g. x1 = 10, x2 = 0,
        // F = 3 steps x through 10, 7, 4, …
        const long long dx = x2 < x1 ? -F : F;
        for (long long x = x1, y = y1; y <= y2; x += dx, y += F)
            run.Pixel(x, y, run.Next());
    }
}

// The figures of one direction: start at geometry `g`, draw while `more`.
template <typename Draw, typename More> void walk(PatternRun& run, G g, Draw draw, More more) {
    FigureWalk& w = run.W;
    w.SetStartVal(g);
    // The stop test runs before each figure, so a walk whose start is already past its end draws
    // nothing.
    while (more(w)) {
        draw(w);
        w.SetVal(g);
    }
}

void dots(PatternRun& run, G g) {
    // Dots take a colour each, so the sequence is sized to the whole area, Bredde * Hojde.
    run.SetIntVal(checked::mul(run.W.Bredde, run.W.Hojde));
    const bool columns = g == G::Columns;
    walk(
        run, g, [&](FigureWalk& w) { EnPixelLinie(run, w.Fx1, w.Fy1, w.Fx2, w.Fy2); },
        [&](FigureWalk& w) { return columns ? w.Fx1 <= w.ValX : w.Fy1 <= w.ValY; });
}

void lines(PatternRun& run, G g, int afstand) {
    run.SetIntVal(afstand);
    const bool columns = g == G::Columns;
    walk(
        run, g, [&](FigureWalk& w) { run.Line(w.Fx1, w.Fy1, w.Fx2, w.Fy2); },
        [&](FigureWalk& w) { return columns ? w.Fx1 < w.X2 : w.Fy1 < w.Y2; });
}

} // namespace

void MakePrikker(PatternRun& run) {
    switch (run.S.RepRetning()) {
    case rrVandret:
        return dots(run, G::Rows);
    case rrLodret:
        return dots(run, G::Columns);
    case rrKryds: {
        dots(run, G::Columns);
        // The guard lives until the return, so the second direction's settings cover only the row
        // pass.
        SecondDirection second(run.S);
        return dots(run, G::Rows);
    }
    case rrDia1:
        return dots(run, G::DiagonalFromLeft);
    case rrDia2:
        return dots(run, G::DiagonalFromRight);
    case rrDiaKryds: {
        dots(run, G::DiagonalFromLeft);
        SecondDirection second(run.S);
        return dots(run, G::DiagonalFromRight);
    }
    }
}

void MakeLinier(PatternRun& run) {
    const FigureWalk& w = run.W;
    // Diagonal lines size their colour sequence by width plus height.
    const int across = checked::add(w.Bredde, w.Hojde);
    switch (run.S.RepRetning()) {
    case rrVandret:
        return lines(run, G::Rows, w.Hojde);
    case rrLodret:
        return lines(run, G::Columns, w.Bredde);
    case rrKryds:
        lines(run, G::Columns, w.Bredde);
        return lines(run, G::Rows, w.Hojde);
    case rrDia1:
        return lines(run, G::DiagonalFromLeft, across);
    case rrDia2:
        return lines(run, G::DiagonalFromRight, across);
    case rrDiaKryds:
        lines(run, G::DiagonalFromLeft, across);
        return lines(run, G::DiagonalFromRight, across);
    }
}
