#pragma once

#include "imagepic/colorref.h"
#include "imagepic/penbrush.h"

#include <QImage>
#include <vector>

// One run of a fill on row y: columns left..right, both included.
struct FillSpan {
    int y;
    int left;
    int right;
};

// The area a flood fill from (x, y) paints, as row runs: the 4-connected
// pixels of `color` (Surface), or those up to pixels of `color` (Border).
// Empty when (x, y) lies outside the image or does not belong to the area.
// Each run is found once, scanning whole rows on the raw scanlines, so a
// fill of a whole picture costs a few passes over its pixels.
std::vector<FillSpan> floodSpans(const QImage& img, int x, int y, TColor color, FillStyle style);

// The same area painted with one colour, straight on the scanlines. When
// `img` shares its pixels (with an undo copy), the fill writes into the lent
// spare pixels (pixelops::SparePixels) or into fresh ones, copying the rest
// of the picture on the way, instead of copying first.
std::vector<FillSpan> floodPaint(QImage& img, int x, int y, TColor color, FillStyle style,
                                 TColor brush);
