#pragma once

#include "contactfields.h"
#include "contactlist/reopenrec.h"
#include "listchanges.h"
#include "vcard/cardmapping.h"

#include <QDateTime>
#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

// The desktop's side of a sync: the contacts folder and its list file, read
// and written with the program's own files and rules. The changes to the
// list go out once per batch, not once per contact, so a long first sync
// does not rewrite it thousands of times; they go to `writer`, by default
// straight into the list file.
namespace sync {

class LocalBook {
public:
    explicit LocalBook(const QString& KontaktMappe, ListWriter writer = {}); // ends with '/'

    // Reads the list file; false (with a Danish `problem`) when it is there
    // but cannot be read: the sync must not write a list it could not read.
    bool load(QString& problem);
    // Finishes the rollback of a batch of new contacts (addAll) that a crash
    // cut short before they were listed: their folders go to the trash.
    void rollBackUnfinished();
    // Hands the changes since the last call to the writer; false when it
    // could not save them (they are handed again next time).
    bool saveList();

    // The contacts: entries of the list whose folder is a contact's folder
    // and is there.
    QStringList names() const;
    bool exists(const QString& name) const;
    // The contact as its files hold it; nothing when any part of its files
    // could not be read (such a contact is left alone).
    std::optional<vcard::Contact> read(const QString& name) const;
    // The size and times of each file `read` takes the fields from: while the
    // text stays the same, so do the fields.
    struct Stamp {
        QByteArray text;
        qint64 modifiedNs = 0; // the newest modification time of the files
        qint64 changedNs = 0;  // the newest status change
        // Whether it may be kept for the next run: no file changed so shortly
        // before `now` that a later write within the same tick of the file
        // system's clock (two seconds on FAT) could leave it as it is. The
        // status change counts too: a file put back with its old modification
        // time (a restore, `touch -r`) gets a new one.
        bool settled(const QDateTime& now) const;
    };
    Stamp stamp(const QString& name) const;
    // `fields` with the contact's flags as the list has them now.
    Fields withFlags(const QString& name, Fields fields) const;

    // Writes the contact's files and its flags in the list.
    bool write(const QString& name, const vcard::Contact& contact);
    // Many new contacts at once through a ContactBatch: their files first,
    // one sync of the file system, then the list. The names taken, in order;
    // all empty when the batch failed (nothing of it is left then), one empty
    // where that contact's name cannot be a folder.
    //
    // Their files get a modification time a little before they were written,
    // so that any later write, however soon, gives them a newer one: the
    // stamps taken right after the writes may be kept at once, and the next
    // run need not read the contacts. `stamps` gets them, in order; empty
    // where a file already showed a time of its own.
    QStringList addAll(const QList<vcard::Contact>& contacts, QList<QByteArray>* stamps = nullptr);
    // Renames the contact to a free name made from `wanted`; the name it has
    // afterwards.
    QString rename(const QString& name, const QString& wanted);
    // Moves the contact's folder to the desktop trash and takes it off the list.
    bool trash(const QString& name);

    QString folderOf(const QString& name) const { return KontaktMappe_ + name; }

private:
    // A name no file, folder or list entry has: `wanted`, else with " (2)"…;
    // `takenKeys` holds the names taken (asciiUpper: the list tells names
    // apart as SameText does).
    QString freeName(const QString& wanted, const QSet<QString>& takenKeys) const;
    QSet<QString> listedKeys() const;
    TReopenRec* entry(const QString& name);
    const TReopenRec* entry(const QString& name) const;
    void changedEntries() { index_.clear(); }
    void record(ListChange::Kind kind, const TReopenRec& entry, const QString& from = {});

    QString KontaktMappe_;
    ListWriter writer_;
    std::vector<TReopenRec> entries_;
    mutable QHash<QString, int> index_; // name → place in entries_; empty: to be made
    mutable QSet<QString> found_;       // names whose folder `exists` found
    ListChanges pending_;
};

} // namespace sync
