#pragma once

#include <QAccessible>
#include <QList>
#include <QString>
#include <QStringList>

class QWidget;

// What assistive technology finds in a window: its accessible tree walked as
// a screen reader walks it, through QAccessible only.
namespace accessiblewalk {

struct Control {
    QString name;
    QAccessible::Role role;
    QString where; // the object's class and name, for failure messages
};

// Every visible object in the tree of `window` that can take the focus or be
// clicked (it offers a press, toggle or menu action).
QList<Control> controls(QWidget* window);

// The controls a screen reader could not tell apart: no name, or no role
// beyond a bare client area; each as "where (role): name".
QStringList unnamed(const QList<Control>& controls);

// The accessible names of the stops Tab makes through `window`, once round,
// starting at the stop named `start` (or where the window's focus is, when
// no stop has that name). Tab inside one control (the links of a page) counts
// as one stop; ends after 200 presses so an open chain still ends.
QStringList tabCycle(QWidget* window, const QString& start);

// The accessible name of `widget` as a screen reader reads it.
QString nameOf(QWidget* widget);

} // namespace accessiblewalk
