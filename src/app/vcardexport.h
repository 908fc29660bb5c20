#pragma once

#include <QByteArray>
#include <QString>

class TReopenFilerX;

namespace vcardexport {

// The contacts `list` holds (the list as shown: all, favourites, family or
// the others), in list order, as one vCard 4.0 file: each card with its
// fields, headings, icons, flags and picture as read from its folder in
// `contactsFolder`. A folder that is missing or damaged gives what could be read.
QByteArray contacts(const TReopenFilerX& list, const QString& contactsFolder);

} // namespace vcardexport
