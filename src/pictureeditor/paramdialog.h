#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace pictureeditor {

class SettingsForm;

// Asks for the parameters of one operation in a small dialog: `fill` puts
// its rows, bound to the caller's values, on a form; true when the user
// chose "OK". The rows set the values as the user edits them, so the caller
// keeps its old values only by keeping copies. A test puts its own answer
// here.
using ParamQuestion = std::function<bool(QWidget* parent, const QString& title,
                                         const std::function<void(SettingsForm&)>& fill)>;
ParamQuestion& askParams();

} // namespace pictureeditor
