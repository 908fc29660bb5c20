/*
 * Draws the special frame ring by ring from the outside in, asking the RingPlan for the kind of
 * each ring. Only the rings that visibleSteps says can reach the clip are drawn. The returned
 * inside always shrinks by the full ring count.
 */
#include "specialframe.h"

#include "framesteps.h"
#include "imagepic/canvas.h"
#include "imagepic/checkedint.h"

namespace {

void drawRing(Canvas& c, const TRect& r, TColor first, TColor second) {
    c.Pen.Color = first;
    c.MoveTo(r.Left, r.Bottom);
    c.LineTo(r.Left, r.Top);
    c.LineTo(r.Right, r.Top);
    c.Pen.Color = second;
    c.LineTo(r.Right, r.Bottom);
    c.LineTo(r.Left, r.Bottom);
}

} // namespace

TRect drawSpecialFrame(Canvas& c, const TRect& r, const RingPlan& plan, const FrameColours& col,
                       bool filled, int penWidth) {
    c.Pen.Width = 1;
    if (filled) {
        c.Brush.Color = col.Brush;
        c.Rectangle(r.Left, r.Top, r.Right, r.Bottom);
    }
    // The rings run on the pixels inside r, so with r 0,0,10,10 ring 1 goes round 0..9.
    const TRect ring0 = Rect(r.Left, r.Top, checked::sub(r.Right, 1), checked::sub(r.Bottom, 1));
    const int rings = plan.count();
    const int shown = visibleSteps(ring0, c.ClipRect(), 1, rings);
    for (int i = 0; i < shown; ++i) {
        const TRect ring = Rect(checked::add(ring0.Left, i), checked::add(ring0.Top, i),
                                checked::sub(ring0.Right, i), checked::sub(ring0.Bottom, i));
        switch (plan.at(i + 1)) {
        case RingKind::Flat:
            drawRing(c, ring, col.Pen, col.Pen);
            break;
        case RingKind::Raised:
            drawRing(c, ring, col.Lys, col.Skygge);
            break;
        case RingKind::Sunken:
            drawRing(c, ring, col.Skygge, col.Lys);
            break;
        }
    }
    c.Pen.Width = penWidth;
    c.Pen.Color = col.Pen;
    // With r 0,0,10,10 and 3 rings, ring0 0,0,9,9 shrinks to 3,3,6,6, and right and bottom get
    // their pixel back: 3,3,7,7.
    return Rect(checked::add(ring0.Left, rings), checked::add(ring0.Top, rings),
                checked::add(checked::sub(ring0.Right, rings), 1),
                checked::add(checked::sub(ring0.Bottom, rings), 1));
}
