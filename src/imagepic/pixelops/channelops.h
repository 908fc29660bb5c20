#pragma once

#include "imagepic/colorref.h"

#include <QImage>
#include <QRect>

// Colour operations on the pixels of an area of a picture. Each clips the
// area to the picture and returns the area it visited. Channel arguments
// outside their ranges are clamped, so no step can divide by zero or wrap.
namespace pixelops {

// Every pixel becomes pixel xor `mask` (white: the colour negative).
QRect invert(QImage& picture, const QRect& area, TColor mask);

// gray = trunc((3 R + 5 G + 2 B) / 10); red gives 76, green 127.
QRect makeGray(QImage& picture, const QRect& area);
// One row of it: to[i] becomes the gray of from[i] (the same pixels allowed).
void grayRow(const QRgb* from, QRgb* to, int count);

// Per channel n (0..255) levels: step = round(255 / n), halves to even, and v
// becomes round(v / step) * step, at most 255; n = 0 removes the channel.
QRect reduceColours(QImage& picture, const QRect& area, int red, int green, int blue);

// Per channel: lowered to its maximum, then raised to its minimum (a minimum
// above the maximum wins). Bounds are clamped to 0..255.
struct ChannelBounds {
    int minR, minG, minB, maxR, maxG, maxB;
};
QRect clampColours(QImage& picture, const QRect& area, const ChannelBounds& bounds);

// A gray picture coloured between two colours: per channel v becomes
// min(c1, c2) + trunc(|c1 - c2| * (v / 255)), so black gives the channel-wise
// minimum and white the maximum.
QRect grayToColour(QImage& picture, const QRect& area, TColor c1, TColor c2);

// Every channel `interval` (clamped to 0..255) lighter or darker, saturating.
QRect tone(QImage& picture, const QRect& area, int interval, bool lighter);

// Every pixel equal to `oldCol` becomes, by `method`: 0 newCol, 1 oldCol xor
// newCol, 2 oldCol or newCol, 3 oldCol shifted left by (newCol mod 32) bits;
// bits shifted beyond blue are dropped. Other methods change nothing.
QRect replaceColour(QImage& picture, const QRect& area, TColor oldCol, TColor newCol, int method);

} // namespace pixelops
