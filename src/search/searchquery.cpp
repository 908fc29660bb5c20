/*
 * Turns typed search text into folded words, each of which must match the start of a contact's
 * word, and into one full-text expression for the same rule. The constructor folds each
 * space-separated part. It records each run of several number-like words as a NumberGroup: where
 * the run starts in words_, how many words it covers, and the joined forms from numberRuns and
 * numberWords. Both match_ and matches then walk groups_ in order. Plain words are required
 * outright, and each group needs either all its words or one of its joined forms.
 */
#include "searchquery.h"

#include "fold.h"

namespace search {
namespace {

// True only when the text has at least one digit and nothing but digits and + - . / ( ); "(20)"
// qualifies, while "-" and "20a" do not.
bool isNumberLike(const QString& typed) {
    bool digit = false;
    for (const QChar c : typed) {
        if (c.isDigit())
            digit = true;
        else if (c != u'+' && c != u'-' && c != u'.' && c != u'/' && c != u'(' && c != u')')
            return false;
    }
    return digit;
}

QString prefixTerm(const QString& word) {
    // Folded words hold only letters and digits; the quotes keep even those
    // from being read as operators (AND, OR, NOT, NEAR).
    return QLatin1Char('"') + word + QStringLiteral("\"*");
}

} // namespace

SearchQuery::SearchQuery(const QString& typed) {
    const QStringList parts = typed.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // Consecutive number-like parts are one number typed in groups.
    NumberGroup group;
    QString groupText;
    auto closeGroup = [&] {
        // A single number-like word needs no joined form, so only groups spanning more than one
        // folded word are kept.
        if (group.count > 1) {
            for (const NumberRun& run : numberRuns(groupText))
                group.joined << numberWords(run);
            group.joined.removeDuplicates();
            groups_ << group;
        }
        group = NumberGroup();
        groupText.clear();
    };
    for (const QString& part : parts) {
        const QStringList folded = foldedWords(part);
        if (isNumberLike(part)) {
            if (group.count == 0)
                group.first = static_cast<int>(words_.size());
            // count is measured in folded words rather than parts, so first and count index words_
            // directly.
            group.count += static_cast<int>(folded.size());
            groupText += part + QLatin1Char(' ');
        } else {
            closeGroup();
        }
        words_ << folded;
    }
    closeGroup();

    QStringList terms;
    int w = 0;
    // w walks words_: the plain words before each group come first, then the group becomes one
    // parenthesised OR of its words together and each joined form.
    for (const NumberGroup& g : groups_) {
        for (; w < g.first; ++w)
            terms << prefixTerm(words_[w]);
        QStringList apart;
        for (; w < g.first + g.count; ++w)
            apart << prefixTerm(words_[w]);
        QStringList either{QLatin1Char('(') + apart.join(QStringLiteral(" AND ")) +
                           QLatin1Char(')')};
        for (const QString& joined : g.joined)
            either << prefixTerm(joined);
        terms << QLatin1Char('(') + either.join(QStringLiteral(" OR ")) + QLatin1Char(')');
    }
    for (; w < words_.size(); ++w)
        terms << prefixTerm(words_[w]);
    match_ = terms.join(QStringLiteral(" AND "));
}

bool SearchQuery::matches(const QStringList& words) const {
    auto found = [&words](const QString& prefix) {
        for (const QString& w : words)
            if (w.startsWith(prefix))
                return true;
        return false;
    };
    int w = 0;
    auto allFound = [&](int from, int to) {
        for (int i = from; i < to; ++i)
            if (!found(words_[i]))
                return false;
        return true;
    };
    for (const NumberGroup& g : groups_) {
        if (!allFound(w, g.first))
            return false;
        bool any = allFound(g.first, g.first + g.count);
        for (const QString& joined : g.joined)
            any = any || found(joined);
        if (!any)
            return false;
        w = g.first + g.count;
    }
    return allFound(w, static_cast<int>(words_.size()));
}

} // namespace search
