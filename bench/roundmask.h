#pragma once

#include "imagepic/bitmap.h"

namespace bench {

// The round mask the chooser lays over its result: white outside the circle.
inline Bitmap* roundMask() {
    auto* mask = new Bitmap(112, 112);
    Canvas& c = mask->canvas();
    c.Pen.Color = c.Brush.Color = 0x00FF00;
    c.Ellipse(0, 0, 112, 112);
    return mask;
}

} // namespace bench
