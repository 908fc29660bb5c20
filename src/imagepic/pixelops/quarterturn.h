#pragma once

#include <QImage>

namespace pixelops {

// `picture` turned `quarters` quarter turns counter-clockwise (1, 2 or 3):
// (x, y) goes to (y, W-1-x), (W-1-x, H-1-y) or (H-1-y, x). Any other count,
// or a null picture, gives the picture itself. Raises a PaintError when the
// pixels cannot be allocated.
QImage quarterTurns(const QImage& picture, int quarters);

} // namespace pixelops
