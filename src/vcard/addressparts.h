#pragma once

#include <QString>
#include <QStringList>

// An address as a card's memo keeps it, one line per part, to and from the
// seven parts of ADR (post box, extended address, street, locality, region,
// postal code, country), so that other address books show each part in its
// place.
namespace vcard {

// The lines of an address from its ADR parts: the street lines, the postal
// lines in the form of the country ("8000 Aarhus C", "123 45 Stockholm",
// "London" above "SW1A 1AA", "Springfield, IL 62704"), the region, the country.
QStringList addressLines(const QStringList& parts);

// The ADR parts of a memo's address where its lines can be recognised (a last
// line that is a country, a postal line), such that addressLines gives back
// exactly the same lines; otherwise the whole text in the street part.
QStringList addressParts(const QString& memo);

} // namespace vcard
