#pragma once

#include "contactlist/reopenrec.h"
#include "listchanges.h"
#include "vcard/cardmapping.h"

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

    // Writes the contact's files and its flags in the list.
    bool write(const QString& name, const vcard::Contact& contact);
    // Many new contacts at once through a ContactBatch: their files first,
    // one sync of the file system, then the list. The names taken, in order;
    // all empty when the batch failed (nothing of it is left then), one empty
    // where that contact's name cannot be a folder.
    QStringList addAll(const QList<vcard::Contact>& contacts);
    // Renames the contact to a free name made from `wanted`; the name it has
    // afterwards.
    QString rename(const QString& name, const QString& wanted);
    // Moves the contact's folder to the desktop trash and takes it off the list.
    bool trash(const QString& name);

    QString folderOf(const QString& name) const { return KontaktMappe_ + name; }

private:
    QString freeName(const QString& wanted, const QStringList& alsoTaken = {}) const;
    TReopenRec* entry(const QString& name);
    void record(ListChange::Kind kind, const TReopenRec& entry, const QString& from = {});

    QString KontaktMappe_;
    ListWriter writer_;
    std::vector<TReopenRec> entries_;
    ListChanges pending_;
};

} // namespace sync
