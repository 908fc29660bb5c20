#pragma once

#include "contactdocument.h"

#include <QList>
#include <QString>

// Where a contact matched, to show under its name in the list: the field
// that holds the words the name does not ("Mobil: 20 45 61 78", "Noter: …
// tandlæge i Viby …"), cut to a line around them, with the matched words
// marked.
namespace search {

class SearchQuery;

struct Mark {
    int start = 0;
    int length = 0;
};

struct MatchPlace {
    QString text; // empty: the name alone matched
    QList<Mark> marks;
};

// `fields` as stored for the contact; the first field is its name.
MatchPlace matchPlace(const QList<Field>& fields, const SearchQuery& query);

} // namespace search
