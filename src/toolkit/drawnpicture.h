#pragma once

#include <QColor>
#include <QIcon>
#include <QPixmap>

class QPainter;

// Pictures the program draws in code instead of shipping image files.
namespace toolkit {

// Draws one picture into a square box of `box` × `box` units.
using DrawPicture = void (*)(QPainter&);

// The picture at `size` × `size` pixels, on a transparent ground, antialiased;
// the painter is scaled so the drawing fills its `box`.
QPixmap drawnPixmap(DrawPicture draw, int size, int box);

// An icon of the picture at each of `sizes` (and any other asked for),
// fitted to stand out from the ground of the style in force.
QIcon drawnIcon(DrawPicture draw, int box, std::initializer_list<int> sizes = {16, 24, 32, 48});

// The colours the program's own pictures share, so they look like one set.
namespace ink {
inline const QColor Ink(0x33, 0x3b, 0x45);
inline const QColor Blue(0x1e, 0x6f, 0xc8);
inline const QColor Green(0x2e, 0x9b, 0x4a);
inline const QColor Amber(0xff, 0xc0, 0x00);
inline const QColor Red(0xc8, 0x32, 0x2d);
inline const QColor Sky(0xa6, 0xca, 0xf0);
inline const QColor MoneyGreen(0xc0, 0xdc, 0xc0);
inline const QColor Paper(0xfd, 0xfb, 0xf3);
} // namespace ink

} // namespace toolkit
