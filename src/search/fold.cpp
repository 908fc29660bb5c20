/*
 * Reduces text to the folded words the index and the queries share, and finds telephone numbers in
 * it. foldChar maps one character: any digit to its ASCII digit, anything that is not a letter or
 * digit to a word break, and letters to lower case, with æ, ä, ø, ö, å and ß spelled out and other
 * letters that have a canonical decomposition reduced to their base letter. foldedWords joins the
 * folded characters between breaks. numberRuns scans for digit groups with separators and a
 * leading "+" or "00", and numberWords gives each run's searchable forms.
 */
#include "fold.h"

namespace search {

QString foldChar(QChar c) {
    if (c.isDigit())
        return QString(QChar(u'0' + c.digitValue()));
    if (!c.isLetter())
        return {};
    // Lower case first, so "Æ" and "Ø" reach the same cases as "æ" and "ø".
    c = c.toLower();
    switch (c.unicode()) {
    // The Danish letters meet their two-letter spellings; ä and ö are the
    // same letters in Swedish and German names.
    case u'æ':
    case u'ä':
        return QStringLiteral("ae");
    case u'ø':
    case u'ö':
        return QStringLiteral("oe");
    case u'å':
        return QStringLiteral("aa");
    case u'ß':
        return QStringLiteral("ss");
    default:
        break;
    }
    // For example 'é' decomposes to 'e' plus a combining accent; the base is folded again, so it
    // passes through the cases above too.
    if (c.decompositionTag() == QChar::Canonical) {
        const QString base = c.decomposition();
        if (!base.isEmpty() && base.at(0).isLetter())
            return foldChar(base.at(0));
    }
    return QString(c);
}

QStringList foldedWords(const QString& text) {
    QStringList words;
    QString word;
    for (const QChar c : text) {
        // Combining accents belong to the letter before them.
        if (c.category() == QChar::Mark_NonSpacing)
            continue;
        const QString f = foldChar(c);
        if (!f.isEmpty()) {
            word += f;
        } else if (!word.isEmpty()) {
            words << word;
            word.clear();
        }
    }
    if (!word.isEmpty())
        words << word;
    return words;
}

namespace {

bool isNumberSeparator(QChar c) {
    return c == u' ' || c == u'-' || c == u'.' || c == u'/' || c == u'(' || c == u')';
}

} // namespace

QList<NumberRun> numberRuns(const QString& text) {
    QList<NumberRun> runs;
    const int n = text.size();
    int i = 0;
    while (i < n) {
        // A '+' only starts a run when a digit follows it.
        const bool plus = text[i] == u'+' && i + 1 < n && text[i + 1].isDigit();
        if (!plus && !text[i].isDigit()) {
            ++i;
            continue;
        }
        NumberRun run;
        run.start = i;
        run.international = plus;
        int j = plus ? i + 1 : i;
        int end = j;
        bool inFirstGroup = true;
        while (j < n) {
            // Only ASCII digits join a run; a run starting on another digit ends with no digits
            // and is dropped at the check below.
            if (text[j].isDigit() && text[j].unicode() < 128) {
                run.digits += text[j];
                if (inFirstGroup)
                    ++run.firstGroup;
                end = ++j;
            } else if (isNumberSeparator(text[j]) && j + 1 < n &&
                       (text[j + 1].isDigit() || isNumberSeparator(text[j + 1]))) {
                // Once any digit is read, every later digit falls outside the first group.
                inFirstGroup = run.digits.isEmpty();
                ++j;
            } else {
                break;
            }
        }
        // For example "0045 20 45 61 78" gives digits "004520456178" with a first group of 4, then
        // "4520456178" with 2.
        if (run.digits.startsWith(QStringLiteral("00")) && !run.international) {
            run.international = true;
            run.digits.remove(0, 2);
            run.firstGroup = qMax(0, run.firstGroup - 2);
        }
        run.length = end - run.start;
        if (!run.digits.isEmpty())
            runs << run;
        // qMax keeps the scan moving when a run added nothing past `i`.
        i = qMax(end, i + 1);
    }
    return runs;
}

QStringList numberWords(const NumberRun& run) {
    QStringList words{run.digits};
    if (!run.international)
        return words;
    // "+4520456178" has no group of its own for the country code: the Danish
    // one is known; otherwise the first group is taken as the country code.
    int code = run.firstGroup < run.digits.size() ? run.firstGroup : 0;
    // "+4520456178" has a first group of 10, the whole number, so code 0; ten digits starting "45"
    // give code 2 and the extra word "20456178".
    if (code == 0 && run.digits.size() == 10 && run.digits.startsWith(QStringLiteral("45")))
        code = 2;
    if (code > 0 && code <= 3)
        words << run.digits.mid(code);
    return words;
}

} // namespace search
