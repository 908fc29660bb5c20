#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

class TReopenFilerX;

namespace vcardexport {

// The contacts `list` holds (the list as shown: all, favourites, family or
// the others), in list order, as one vCard 4.0 file: each card with its
// fields, headings, icons, flags and picture as read from its folder in
// `contactsFolder`, whole (not cut to what the card window shows). A folder
// whose files cannot all be read gives what could be read, and its contact's
// name goes into *unread.
QByteArray contacts(const TReopenFilerX& list, const QString& contactsFolder,
                    QStringList* unread = nullptr);

} // namespace vcardexport
