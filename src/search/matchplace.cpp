#include "matchplace.h"

#include "fold.h"
#include "searchquery.h"

namespace search {
namespace {

// About what the list's row shows of a line, and how much of it goes
// before the first marked word.
constexpr int kShown = 60;
constexpr int kBefore = 18;

struct Hit {
    int matched = 0; // query words found in the field
    QList<Mark> marks;
};

// Marks the words of `text` that a query word starts, and the telephone
// numbers a query number starts.
Hit hitsIn(const QString& text, const QStringList& queryWords) {
    Hit hit;
    QList<bool> found(queryWords.size(), false);
    auto mark = [&](int start, int length, const QStringList& words) {
        bool any = false;
        for (int q = 0; q < queryWords.size(); ++q)
            for (const QString& w : words)
                if (w.startsWith(queryWords[q]))
                    found[q] = any = true;
        if (any)
            hit.marks << Mark{start, length};
    };
    int start = -1;
    QString word;
    for (int i = 0; i <= text.size(); ++i) {
        const QString f = i < text.size() && text[i].category() != QChar::Mark_NonSpacing
                              ? foldChar(text[i])
                              : QString();
        const bool accent = i < text.size() && text[i].category() == QChar::Mark_NonSpacing;
        if (!f.isEmpty() || (accent && start >= 0)) {
            if (start < 0)
                start = i;
            word += f;
        } else if (start >= 0) {
            mark(start, i - start, {word});
            start = -1;
            word.clear();
        }
    }
    for (const NumberRun& run : numberRuns(text))
        if (run.digits.size() >= 4)
            mark(run.start, run.length, numberWords(run));
    for (bool f : found)
        hit.matched += f ? 1 : 0;
    return hit;
}

MatchPlace excerpt(const Field& field, const Hit& hit) {
    int first = hit.marks.first().start;
    for (const Mark& m : hit.marks)
        first = qMin(first, m.start);
    const QString& value = field.value;
    // The line of the first mark, from a little before it.
    int lineStart =
        first > 0 ? static_cast<int>(value.lastIndexOf(QLatin1Char('\n'), first - 1)) + 1 : 0;
    int lineEnd = value.indexOf(QLatin1Char('\n'), first);
    if (lineEnd < 0)
        lineEnd = static_cast<int>(value.size());
    if (lineEnd > lineStart && value[lineEnd - 1] == u'\r')
        --lineEnd;
    int from = qMax(lineStart, first - kBefore);
    if (const int space = static_cast<int>(value.indexOf(QLatin1Char(' '), from));
        from > lineStart && space >= 0 && space < first) // start on a word
        from = space + 1;
    const int to = qMin(lineEnd, from + kShown);
    const bool cutBefore = from > 0;
    const bool cutAfter = to < value.size();

    MatchPlace place;
    // The name as typed on the card has no heading of its own.
    place.text = (field.label.isEmpty() ? QStringLiteral("Navn") : field.label) +
                 QStringLiteral(": ") + (cutBefore ? QStringLiteral("… ") : QString());
    const int offset = static_cast<int>(place.text.size()) - from;
    place.text += value.mid(from, to - from);
    if (cutAfter)
        place.text += QStringLiteral(" …");
    for (const Mark& m : hit.marks)
        if (m.start >= from && m.start + m.length <= to)
            place.marks << Mark{m.start + offset, m.length};
    return place;
}

} // namespace

MatchPlace matchPlace(const QList<Field>& fields, const SearchQuery& query) {
    if (fields.isEmpty() || query.isEmpty())
        return {};
    const Hit name = hitsIn(fields.first().value, query.words());
    if (name.matched == query.words().size())
        return {};
    // The field that holds most of the words; the first of equals.
    int best = -1;
    Hit bestHit;
    for (int i = 1; i < fields.size(); ++i) {
        const Hit hit = hitsIn(fields[i].value, query.words());
        if (hit.matched > bestHit.matched) {
            best = i;
            bestHit = hit;
        }
    }
    if (best < 0)
        return {};
    return excerpt(fields[best], bestHit);
}

} // namespace search
