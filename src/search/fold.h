#pragma once

#include <QString>
#include <QStringList>

// Text folded the way a Danish reader compares words: one case, "æ", "ø", "å"
// written as "ae", "oe", "aa" (so both spellings meet), accents dropped, and
// everything that is neither a letter nor a digit a word break. The index
// holds folded words and a query is folded the same way, so the two meet
// whatever the user typed.
namespace search {

// One character folded: "" for a word break, else one or two characters.
QString foldChar(QChar c);
// The folded words of `text`, in order.
QStringList foldedWords(const QString& text);

// A run of digits as people write telephone numbers: groups apart by spaces,
// dashes, points, slashes or brackets, perhaps after "+" or "00".
struct NumberRun {
    int start = 0;              // in the text
    int length = 0;             // in the text
    QString digits;             // all its digits, joined
    bool international = false; // began with "+" or "00"
    int firstGroup = 0;         // digits in the first group
};
QList<NumberRun> numberRuns(const QString& text);
// The words a number is also found by: its digits joined, and without the
// country code when it has one ("+45 20 45 61 78" gives 4520456178 and 20456178).
QStringList numberWords(const NumberRun& run);

// Whether the folded `word` starts with the folded query word `prefix`.
inline bool startsWord(const QString& word, const QString& prefix) {
    return word.startsWith(prefix);
}

} // namespace search
