#pragma once

#include "contactfields.h"

#include <QDateTime>
#include <QSet>

// The three-way merge of one contact. Each side is compared with its own
// copy of the last synced state (the desktop's fields as they were written
// here, the server's as read from its card then), so that the two ways of
// spelling one value never count as a change.
//
//   changed here only     → the desktop's value, sent to the server
//   changed there only    → the server's value, written here
//   changed on both sides → the desktop's value stays, and the server's
//                           value goes into the notes on a dated line, so
//                           nothing either side typed is lost
namespace sync {

struct FieldMerge {
    Fields result;
    // What the server holds, in the desktop's spelling: the base to keep
    // until the fields in `toServer` are on the server.
    Fields serverView;
    QSet<QString> toServer; // fields whose merged value the server lacks
    int conflicts = 0;

    bool changesLocal(const Fields& local) const { return result != local; }
};

// An empty base (a contact found on both sides at the first sync) makes
// every value that differs a conflict.
FieldMerge mergeFields(const Fields& localBase, const Fields& local, const Fields& serverBase,
                       const Fields& server, const QDateTime& now);

// The notes line that keeps the server's value of a field both sides changed.
QString conflictLine(const QDateTime& now, const QString& heading, const QString& value);

} // namespace sync
