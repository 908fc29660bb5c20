#pragma once

#include <QColor>

class QPainter;
class QPalette;
class QRect;
class QStyle;

// The keyboard focus as every style of the program shows it: a ring two
// pixels wide inside the focused control's box, an outer line in the accent
// colour (made to stand out 3:1 from the window's and the fields' ground) and
// an inner line of the ground, so it shows on any picture, swatch or button.
namespace toolkit {

QColor focusColour(const QPalette& palette);

void drawFocusRing(QPainter& painter, const QRect& rect, const QPalette& palette);

// `base` (taken over) drawing its focus rectangles as the ring, and the ring
// also on framed lists, text areas and combo boxes, whose focus some styles
// show only faintly or not at all.
QStyle* withFocusRing(QStyle* base);

} // namespace toolkit
