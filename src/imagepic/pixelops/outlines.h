#pragma once

#include "imagepic/colorref.h"

#include <QImage>
#include <QRect>

// Outlines drawn into the pixels of an area (clipped to the picture). The
// outermost rows and columns of the area only serve as neighbours.
namespace pixelops {

// The outline of the regions of colour `fill`, in `pen`: rows first, then
// columns, each pixel of `fill` that starts or ends a run becomes `pen`, and
// the pixel after a painted one is skipped. Returns the area.
//
//   fill region     rows       then columns
//   . . . . . .     . . . .    . . . . . .
//   . F F F F .     . P F F P  . P P P P .
//   . F F F F .     . P F F P  . P F F P .
//   . F F F F .     . P F F P  . P P P P .
//   . . . . . .     . . . .    . . . . . .
QRect traceOutline(QImage& picture, const QRect& area, TColor fill, TColor pen);

// Every colour boundary in `pen`: a pixel that is not `pen` and differs from
// its right neighbour (rows pass) or its lower neighbour (columns pass), which
// is not `pen` either, becomes `pen`. Returns the area.
QRect drawBoundaries(QImage& picture, const QRect& area, TColor pen);

} // namespace pixelops
