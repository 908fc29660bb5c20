#include "imagepic/checkedint.h"
#include "patterngenerators.h"
#include "patternrun.h"

#include <algorithm>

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

// Whether a figure from here on can reach the layer: each side moves only
// toward its end, so every later figure lies in the box round the current
// figure and the rectangle.
bool laterFiguresReach(const PatternRun& run, const FigureWalk& w) {
    return run.Reaches(
        std::min({w.Fx1, w.Fx2, w.SlutX1, w.SlutX2}), std::min({w.Fy1, w.Fy2, w.SlutY1, w.SlutY2}),
        std::max({w.Fx1, w.Fx2, w.SlutX1, w.SlutX2}), std::max({w.Fy1, w.Fy2, w.SlutY1, w.SlutY2}));
}

// Outlines growing from the pattern centre to the whole rectangle. Once no
// later outline can reach the layer the run ends: a centre far outside the
// picture beside it walks no further.
void growing(PatternRun& run, Shape shape, int afstand) {
    FigureWalk& w = run.W;
    const BrushStyle style = run.Can.Brush.Style;
    run.Can.Brush.Style = BrushStyle::Clear;
    run.SetIntVal(afstand);
    w.SetStartVal(G::Growing);
    bool reaching = laterFiguresReach(run, w);
    while (reaching &&
           (w.Fx1 > w.SlutX1 || w.Fy1 > w.SlutY1 || w.Fx2 < w.SlutX2 || w.Fy2 < w.SlutY2)) {
        run.Can.Pen.Color = run.Next();
        draw(run.Can, shape, w);
        w.SetVal(G::Growing);
        reaching = laterFiguresReach(run, w);
    }
    if (reaching) {
        run.Can.Pen.Color = run.Next();
        draw(run.Can, shape, w);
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
