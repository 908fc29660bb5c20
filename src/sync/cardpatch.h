#pragma once

#include "vcard/cardmapping.h"

#include <QSet>
#include <QString>

// The card sent to the server for a changed contact: the server's own card
// with only the properties of the fields changed here replaced. What the
// desktop has no field for stays as the server had it: unknown properties,
// the name in parts (unless the name changed), categories other than ours,
// related persons, telephones beyond the two, the photo.
namespace sync {

vcard::Card patchCard(const vcard::Card& server, const vcard::Contact& contact,
                      const QSet<QString>& changedFields);

// A contact new to the server, with its UID.
vcard::Card newCard(const vcard::Contact& contact, const QString& uid);

} // namespace sync
