#pragma once

#include <QPoint>
#include <QString>

// The help window's place file "information.txt" in the user's settings
// folder: two lines, the window's left and top edges on the screen.
namespace info {

// Where the help window stands without a readable place file.
constexpr QPoint kDefaultHelpPlace{30, 30};

// The file inside `OptMappe`, which ends with '/'.
QString helpPlacePath(const QString& OptMappe);

// The place the file gives; kDefaultHelpPlace for a missing file or one whose
// first two lines are not both whole numbers. A file that exists but cannot be
// read also gives the default, and the message for it goes to *failure.
QPoint readHelpPlace(const QString& path, QString* failure = nullptr);

// Replaces the file with the two lines; false when it could not be written.
bool writeHelpPlace(const QString& path, QPoint place);

} // namespace info
