#pragma once

#include "info/dialogs.h"

#include <QList>
#include <QStringList>

// One answer to a question or message: `result` 1 is "Ja" (or "OK"), 2 "Nej",
// 0 the close box; `tickAlle` is how "Slet til papirkurv" is left (ticked or not).
struct DialogAnswer {
    int result;
    bool tickAlle = false;
};

// The program's questions and messages answered from a script, the way a
// user would answer them, with every text shown kept in order. Each question
// or message takes the next answer; a question beyond the script fails the
// test and gets "Nej", a message beyond it is only recorded.
class ScriptedDialogs : public info::Dialogs {
public:
    // Answers the next dialog; its text (as shown) goes to *seenText.
    void answerNext(int result, bool tickAlle = false, QString* seenText = nullptr);
    // Answers the next dialogs in turn; their texts are appended to *seenTexts.
    void answerEach(const QList<DialogAnswer>& answers, QStringList* seenTexts = nullptr);

    // Every question and message shown so far, as shown.
    QStringList shown;
    // For each question shown with "Slet til papirkurv": whether it was ticked.
    QList<bool> alleCheckShown;

    bool ask(const QString& question, bool* alleCheck = nullptr) override;
    info::Answer askOrClose(const QString& question) override;
    void inform(const QString& message) override;

private:
    struct Step {
        DialogAnswer answer;
        QString* seenText;
        QStringList* seenTexts;
    };
    DialogAnswer next(const QString& text, bool isQuestion);
    QList<Step> script_;
};
