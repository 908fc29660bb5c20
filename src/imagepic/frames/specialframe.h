#pragma once

#include "imagepic/colorref.h"
#include "imagepic/trect.h"
#include "ringplan.h"

class Canvas;

struct FrameColours {
    TColor Pen;    // flat rings, the outline of a filled frame
    TColor Lys;    // light edges
    TColor Skygge; // shadow edges
    TColor Brush;  // the inside of a filled frame
};

// The special frame along the inside of `r` (corners ordered): one-pixel rings
// from the outside in, each a path up the left side, along the top, down the
// right side and back along the bottom:
//
//   L T . . . . Rr      raised: left and top light (l), right and bottom
//   l l l l l l s       shadow (s); sunken the other way round; flat all in
//   l . . . . . s       the pen colour. The next ring is one pixel further in.
//   l s s s s s s  B
//
// `filled` first fills r with the brush and outlines it with the pen. The
// canvas's pen width is 1 while the rings are drawn and `penWidth` after, its
// pen colour Pen. Returns the inside: r shrunk by the number of rings.
TRect drawSpecialFrame(Canvas& c, const TRect& r, const RingPlan& plan, const FrameColours& col,
                       bool filled, int penWidth);
