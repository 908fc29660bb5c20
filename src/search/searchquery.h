#pragma once

#include <QString>
#include <QStringList>

// What the user typed into the search field, made into the words every one of
// which must start a word of a contact, and into the full-text expression
// that finds them. The expression is built only from folded words, each one
// quoted: nothing the user types can change what the query does.
namespace search {

class SearchQuery {
public:
    explicit SearchQuery(const QString& typed);

    bool isEmpty() const { return words_.isEmpty(); }
    // The folded words, each to match the start of a word.
    const QStringList& words() const { return words_; }
    // The expression for an FTS5 MATCH, given as a bound value.
    const QString& matchExpression() const { return match_; }
    // Whether a contact whose folded words are `words` matches: every query
    // word starts one of them, or a number typed in groups is found whole.
    bool matches(const QStringList& words) const;

private:
    // Query words that are one number typed in groups ("20 45", "+45 2045"):
    // they match apart or, joined, the start of a number.
    struct NumberGroup {
        int first = 0, count = 0; // in words_
        QStringList joined;       // the digits joined, and without the country code
    };

    QStringList words_;
    QList<NumberGroup> groups_;
    QString match_;
};

} // namespace search
