/*
 * Draws the line frame. Each step draws the chosen sides of the current rectangle, then moves
 * those sides inward by space + 1. Checked arithmetic stops huge coordinates from wrapping
 * silently. visibleSteps caps the loop at the steps that can still reach the canvas's clip.
 */
#include "lineframe.h"

#include "framesteps.h"
#include "imagepic/canvas.h"
#include "imagepic/checkedint.h"

#include <QPoint>

namespace {

void line(Canvas& c, int x1, int y1, int x2, int y2) {
    c.MoveTo(x1, y1);
    c.LineTo(x2, y2);
}

} // namespace

void drawLineFrame(Canvas& c, const TRect& r, TBorderLines sides, int space, int count,
                   TColor paper, TColor pen) {
    int l = r.Left, t = r.Top;
    // Right and bottom lie one pixel inside r, so the lines stay within it: r from 0,0 to 10,10
    // puts the first frame on 0..9.
    int rr = checked::sub(r.Right, 1), b = checked::sub(r.Bottom, 1);
    const int step = checked::add(space, 1);
    // Repeats on the same place change nothing, so they are drawn once.
    const int steps = (sides & kAllBorderLines) == 0 || step == 0
                          ? qMin(count, 1)
                          : visibleSteps(r, c.ClipRect(), step, count);
    for (int i = 0; i < steps; ++i) {
        if ((sides & kAllBorderLines) == 0) {
            c.Pen.Color = paper;
            const QPoint outline[] = {{l, t}, {rr, t}, {rr, b}, {l, b}, {l, t}};
            c.Polyline(outline, 5);
        } else {
            if (hasBorderLine(sides, blTop))
                line(c, l, t, rr, t);
            if (hasBorderLine(sides, blRight))
                line(c, rr, t, rr, b);
            if (hasBorderLine(sides, blBottom))
                line(c, rr, b, l, b);
            if (hasBorderLine(sides, blLeft))
                line(c, l, b, l, t);
        }
        if (hasBorderLine(sides, blLeft))
            l = checked::add(l, step);
        if (hasBorderLine(sides, blTop))
            t = checked::add(t, step);
        if (hasBorderLine(sides, blRight))
            rr = checked::sub(rr, step);
        if (hasBorderLine(sides, blBottom))
            b = checked::sub(b, step);
    }
    // The pen colour ends as pen, also after the paper-coloured outline drawn when no side is
    // chosen.
    c.Pen.Color = pen;
}
