#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// Answers the next modal question or message the program shows, the way a
// user would: by clicking its button once it is on the screen.
//
// `result` 1 clicks "Ja" (or "OK"), 2 clicks "Nej", 0 closes the dialog with
// its close box, without an answer; `tickAlle` ticks the
// "Slet til papirkurv" box first. The text shown is stored in *seenText.
void answerNextDialog(int result, bool tickAlle = false, QString* seenText = nullptr);

// Answers the next dialogs in turn, one answer each ({result, tickAlle}).
// The texts shown are appended to *seenTexts.
struct DialogAnswer {
    int result;
    bool tickAlle = false;
};
void answerDialogs(const QList<DialogAnswer>& answers, QStringList* seenTexts = nullptr);

// Closes the next QMessageBox with OK and stores its text (and its title).
void acceptNextMessageBox(QString* seenText = nullptr, QString* seenTitle = nullptr);

// Drops the answers still waiting for a dialog, so that none of them answers a
// dialog of the next test class in the same program.
void forgetPendingAnswers();
