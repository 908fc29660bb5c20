#pragma once

#include <QAccessible>
#include <QString>
#include <functional>

class QWidget;

namespace toolkit {

// What assistive technology is told about a widget that draws itself, which
// Qt can only report as a bare client area.

// Reports `widget` in `role`. A Button gets a press action that hands the
// widget the Space key, so it must answer Space as it answers a click.
void setAccessibleRole(QWidget* widget, QAccessible::Role role);

// Reports `describe()` as the widget's description, asked each time a screen
// reader reads it, so it always tells the state of the moment.
void setAccessibleDescriber(QWidget* widget, std::function<QString()> describe);

// Tells a screen reader that the description of `widget` changed.
void announceDescriptionChanged(QWidget* widget);

// The keys that press a focused button: Space, Return and Enter.
inline bool isPressKey(int key) {
    return key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter;
}

} // namespace toolkit
