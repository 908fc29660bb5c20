#pragma once

#include <QString>
#include <QStringList>

// Contacts as people keep them, for the benchmarks: Danish names, telephone
// numbers written in the usual ways, addresses, companies, positions and a
// few sentences of notes, the same for the same seed.
namespace bench {

// Writes `count` contact folders with their card and memo files into
// `contactsFolder` (ending with '/') and the list file beside them; returns
// the contacts' names, the last inserted (the top of the list) first.
QStringList writeContacts(const QString& contactsFolder, int count, unsigned seed = 1);

} // namespace bench
