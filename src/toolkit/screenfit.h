#pragma once

#include <QSize>

class QWidget;

// Windows drawn for a given size on screens of today, kept usable where that
// size does not fit: at 200 % scaling a 1366 × 768 screen is 683 × 384 units.
namespace toolkit {

enum class Sizing {
    Fixed,     // the design size, neither resized nor maximised where it fits
    Resizable, // opens at the design size
};

// Sizes `window` (its client area, built and laid out) for the screen it will
// open on. Where the design size fits, nothing differs from a plain resize
// (or a fixed size): the look at 100 % stays as drawn. Where the content
// needs more than the design (a large font), the window takes what it needs.
// Where that does not fit the screen's usable area, the window fills the area
// and gives way: its layout shrinks to its minimum (a list shows fewer rows,
// the card area scrolls) or, where even that is too large, its content
// scrolls inside it.
void fitToScreen(QWidget* window, QSize design, Sizing sizing);

// The outer size of `window`, its frame included; before it is first shown,
// with a title bar and borders as wide as most window systems draw them.
QSize outerSize(const QWidget* window);

} // namespace toolkit
