#pragma once

#include <QString>

// Answers the next modal question or message the program shows, the way a
// user would: by clicking its button once it is on the screen.
//
// `result` 1 clicks "Ja" (or "OK"), 2 clicks "Nej"; `tickAlle` ticks the
// "Slet til papirkurv" box first. The text shown is stored in *seenText.
void answerNextDialog(int result, bool tickAlle = false, QString* seenText = nullptr);

// Closes the next QMessageBox with OK and stores its text.
void acceptNextMessageBox(QString* seenText = nullptr);
