#pragma once

#include "imagepic/colorref.h"

#include <QImage>
#include <QRect>

namespace pixelops {

// Blends the area half and half with a gradient from `from` toward `to`,
// running through the pixels in visiting order: row by row (each row from the
// left) or column by column (each column from the top). With N = (width + 1)
// * (height + 1) the gradient starts one step after `from` and stops short of
// `to`. Pixels of the area outside the picture advance the gradient but are
// not touched. Returns the area inside the picture.
QRect fade(QImage& picture, const QRect& area, TColor from, TColor to, bool rowByRow);

} // namespace pixelops
