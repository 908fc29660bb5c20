#pragma once

#include "imagepic/trect.h"

#include <QPoint>

class Canvas;

// The arrow's head sizes: Hojde back from the tip along the shaft, Bredde the
// full width across it, Hak the depth of the notch in the back (0: straight).
struct ArrowHead {
    int Hojde = 16;
    int Bredde = 8;
    int Hak = 0;
};

// The points of an arrow from `from` to the tip `to`:
//
//            wing1
//              |`.
//   from ------+--> tip         back: Hojde back from the tip on the shaft
//              |.'              notch: where the shaft ends (Hak further on)
//            wing2
//
// (0,0)->(100,0) with 16/8/0: back (84,0), wings (84,-4) and (84,4), the shaft
// ends at (84,0); with Hak 4 it ends at the notch (88,0). A zero-length arrow
// points left: its back lies Hojde to the right of the tip.
struct ArrowPoints {
    QPoint back;
    QPoint wing1; // left of the shaft seen from the start for a rightward arrow
    QPoint wing2;
    QPoint notch; // the shaft's end: the back, or the notch point
};
ArrowPoints arrowPoints(QPoint from, QPoint to, const ArrowHead& head);

// Draws the shaft and, when `head` is not None, the head on `c` with its
// current pen and brush: Open as a polyline tip-wing-notch-wing-tip, Filled
// as a polygon through the same points.
enum class ArrowHeadStyle { None, Open, Filled };
void drawArrow(Canvas& c, QPoint from, QPoint to, const ArrowHead& head, ArrowHeadStyle style);

// The arrow's bounding rectangle: the corners ordered and grown by half the
// head's width (rounded) plus the pen width.
TRect arrowBounds(QPoint from, QPoint to, const ArrowHead& head, int penWidth);
