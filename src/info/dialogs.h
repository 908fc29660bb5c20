#pragma once

#include <QString>

// The two steps every question and message of the program goes through.
namespace info {

// Asks `question` in the question dialog; true only when the user chose "Ja".
// With `alleCheck` set, the box "Slet til papirkurv" is shown and its state
// after the answer is written to *alleCheck.
bool ask(const QString& question, bool* alleCheck = nullptr);

// The answer to a question that may also be closed without an answer.
enum class Answer { Ja, Nej, Lukket };

// Asks `question` (without the check box); the close box and Esc give Lukket.
Answer askOrClose(const QString& question);

// Shows `message` in the information dialog and waits for "OK".
void inform(const QString& message);

} // namespace info
