#pragma once

#include "contactfields.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QUrl>

// What one account remembers between syncs, in one file written atomically:
// the address book, the server's sync token, and for each synced contact its
// resource, ETag and UID and the merge base: the contact's fields as the
// desktop had them and as the server's card gave them after the last sync.
//
// The file is derived data. The contact files stay the truth: a lost or
// damaged state file means the next sync pairs contacts by name again and
// keeps every value of both sides, never that a contact goes.
namespace sync {

struct SyncedContact {
    QString name; // the contact's name here (its folder)
    QString path; // the decoded path of its resource on the server
    QByteArray etag;
    QString uid;
    Fields local;  // the desktop's fields after the last sync
    Fields server; // the server card's fields after the last sync
    // The stamp of the contact's files (LocalBook::stamp) when they held
    // `local`; while it still matches, the files need not be read. Empty:
    // read them.
    QByteArray stamp;
};

struct SyncState {
    QUrl collection;
    QString token;                          // empty: none yet, or the server gives none
    QHash<QString, SyncedContact> contacts; // by path

    // A missing file gives an empty state; so does a damaged one, with
    // `problem` set (Danish).
    static SyncState load(const QString& file, QString* problem = nullptr);
    bool save(const QString& file) const;
};

// The largest state file read: far beyond many thousands of contacts.
constexpr qint64 kMaxStateBytes = 256 * 1024 * 1024;

} // namespace sync
