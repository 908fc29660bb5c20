/*
 * Keeps scripted answers as a queue of steps and hands them out in order as the program calls ask,
 * askOrClose or inform. Every text is converted with toolkit::withLineBreaks, recorded in `shown`,
 * and copied to the step's own targets when they are given.
 */
#include "scripteddialogs.h"

#include "toolkit/messagebox.h"

#include <QTest>

void ScriptedDialogs::answerNext(int result, bool tickAlle, QString* seenText) {
    script_.append({{result, tickAlle}, seenText, nullptr});
}

void ScriptedDialogs::answerEach(const QList<DialogAnswer>& answers, QStringList* seenTexts) {
    for (const DialogAnswer& a : answers)
        script_.append({a, nullptr, seenTexts});
}

DialogAnswer ScriptedDialogs::next(const QString& text, bool isQuestion) {
    const QString seen = toolkit::withLineBreaks(text);
    shown.append(seen);
    if (script_.isEmpty()) {
        // With the script used up, a question fails the test and gets 2 ("Nej"), while a message
        // gets 1 and passes.
        if (isQuestion)
            QTest::qFail(qPrintable("Unanswered question: " + seen), __FILE__, __LINE__);
        return {isQuestion ? 2 : 1};
    }
    const Step step = script_.takeFirst();
    if (step.seenText)
        *step.seenText = seen;
    if (step.seenTexts)
        step.seenTexts->append(seen);
    return step.answer;
}

bool ScriptedDialogs::ask(const QString& question, bool* alleCheck) {
    // Records the tick as the program offered it, before the scripted answer overwrites it.
    if (alleCheck)
        alleCheckShown.append(*alleCheck);
    const DialogAnswer a = next(question, true);
    if (alleCheck)
        *alleCheck = a.tickAlle;
    // Only result 1 counts as yes; both 0 and 2 give false.
    return a.result == 1;
}

info::Answer ScriptedDialogs::askOrClose(const QString& question) {
    switch (next(question, true).result) {
    case 1:
        return info::Answer::Ja;
    case 0:
        return info::Answer::Lukket;
    // Every result other than 1 or 0 gives Nej.
    default:
        return info::Answer::Nej;
    }
}

void ScriptedDialogs::inform(const QString& message) {
    next(message, false);
}
