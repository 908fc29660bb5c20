#pragma once

#include <QString>
#include <QStringList>

namespace toolkit {

// The program's named visual styles. Each name switches every window at once to
// a look of its own; "Windows" is the plain system look.
QStringList styleNames();

// The style in force, by name.
QString activeStyleName();

// Switches the program to the style `name`. An unknown name is reported in an
// error box and the style in force stays; returns false then.
bool setActiveStyle(const QString& name);

} // namespace toolkit
