#pragma once

#include "vcard/cardmapping.h"

#include <QMap>
#include <QString>

// What sync compares and merges: a contact as named fields, the same for
// both sides. A field is one thing the user edits as a whole (the name, a
// telephone, the notes, the favourite flag), so two people changing two
// different fields of one contact never touch each other's change.
namespace sync {

using Fields = QMap<QString, QString>;

inline const QString kName = QStringLiteral("navn");   // the name in the list (the folder)
inline const QString kInfo1 = QStringLiteral("info1"); // the name on the card
inline const QString kNotes = QStringLiteral("Memo5");
inline const QString kFavourite = QStringLiteral("favorit");
inline const QString kFamily = QStringLiteral("familie");
inline const QString kHeadings = QStringLiteral("overskrifter"); // all ten, one per line
inline const QString kIcons = QStringLiteral("ikoner");
// The keys of the card's ten value fields, in the order of vcard::fields::kSlots.
extern const QString kSlotKeys[10];

Fields fieldsOf(const vcard::Contact& contact);
// Sets the contact's synced parts from `fields`; the rest stays.
void applyFields(const Fields& fields, vcard::Contact& contact);

// The longest name a contact from the server gets, leaving room for " (99)".
constexpr int kMaxServerName = 80;

// A card from the server as a contact here: its name through the rules of a
// contact's name (empty when nothing usable is left). False when the card is
// damaged or no contact can be made of it.
bool contactFromServer(const QByteArray& cardText, vcard::Card& card, vcard::Contact& contact);

// The heading a field is shown under, for the notes line of a conflict.
QString fieldHeading(const QString& key, const TKontaktInfo& info);

} // namespace sync
