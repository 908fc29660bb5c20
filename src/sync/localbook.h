#pragma once

#include "contactlist/reopenrec.h"
#include "vcard/cardmapping.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

// The desktop's side of a sync: the contacts folder and its list file, read
// and written with the program's own files and rules. The list file is
// written once per batch, not once per contact, so a long first sync does
// not rewrite it thousands of times; the program reloads its list after.
namespace sync {

class LocalBook {
public:
    explicit LocalBook(const QString& KontaktMappe); // ends with '/'

    // Reads the list file; false (with a Danish `problem`) when it is there
    // but cannot be read: the sync must not write a list it could not read.
    bool load(QString& problem);
    // Writes the list file when it changed; false when it could not be written.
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
    // A new contact under a free name made from `contact.name`; the name
    // taken, or empty when the folder or its files could not be made.
    QString add(const vcard::Contact& contact);
    // Renames the contact to a free name made from `wanted`; the name it has
    // afterwards.
    QString rename(const QString& name, const QString& wanted);
    // Moves the contact's folder to the desktop trash and takes it off the list.
    bool trash(const QString& name);

    QString folderOf(const QString& name) const { return KontaktMappe_ + name; }

private:
    QString freeName(const QString& wanted) const;
    TReopenRec* entry(const QString& name);

    QString KontaktMappe_;
    std::vector<TReopenRec> entries_;
    bool changed_ = false;
};

} // namespace sync
