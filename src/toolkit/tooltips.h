#pragma once

class QWidget;

namespace toolkit {

// Turns the tooltips of `window` and everything in it on or off. Hints stay
// set on the controls, so the status line can still show them.
void setTooltipsShown(QWidget* window, bool shown);
bool tooltipsShown(const QWidget* window);

} // namespace toolkit
