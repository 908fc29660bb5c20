#pragma once

#include "imagepic/colorref.h"
#include "imagepic/trect.h"

#include <QtGlobal>

class Canvas;

// Sides of the line frame, stored as a byte: bit 0 top, bit 1 bottom, bit 2
// left, bit 3 right (all four = 15).
enum TBorderLine { blTop, blBottom, blLeft, blRight };
using TBorderLines = quint8;
constexpr TBorderLines kAllBorderLines = 15;
constexpr bool hasBorderLine(TBorderLines s, TBorderLine l) {
    return (s >> l) & 1u;
}

// The line frame along the inside of `r` (corners ordered): `count` lines on
// each chosen side, `space` empty pixels apart, each step moving in only on
// the chosen sides. Top and left with count 2 and space 1:
//
//   # # # # # .      the second top line starts two pixels further right,
//   # . . . . .      as the left side has moved in too
//   # . # # # .
//   # . # . . .
//
// With no side chosen the frame is one outline of r in `paper`. Lines use the
// canvas's pen (leaving out their end pixels); its colour is `pen` after.
void drawLineFrame(Canvas& c, const TRect& r, TBorderLines sides, int space, int count,
                   TColor paper, TColor pen);
