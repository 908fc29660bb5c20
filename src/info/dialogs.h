#pragma once

#include <QString>

// The two steps every question and message of the program goes through.
namespace info {

// Asks `question` in the question dialog; true only when the user chose "Ja".
// With `alleCheck` set, the box "Slet til papirkurv" is shown and its state
// after the answer is written to *alleCheck.
bool ask(const QString& question, bool* alleCheck = nullptr);

// Shows `message` in the information dialog and waits for "OK".
void inform(const QString& message);

} // namespace info
