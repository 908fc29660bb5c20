#pragma once

#include <QString>

class TReopenFilerX;
namespace info {
class Dialogs;
}

// The contacts folder and the one folder per contact inside it. Whatever a
// name typed by the user or found in a hand-edited list file says, nothing is
// ever made, renamed or deleted outside the contacts folder: every operation
// acts only on a direct child of it.
class ContactFolders {
public:
    explicit ContactFolders(const QString& contactsFolder) : contactsFolder_(contactsFolder) {}

    QString folderOf(const QString& caption) const { return contactsFolder_ + caption; }
    // The contact's folder is a direct child of the contacts folder, and not
    // a symbolic link to a folder anywhere else (a card saved there would be
    // written outside the contacts folder).
    bool holds(const QString& caption) const;
    // Why the contact's folder is none the program may use, in Danish; empty
    // when it holds.
    QString refusal(const QString& caption) const;

    // Makes the folder of a new contact (an existing one is taken over).
    // Names that differ only in ASCII letter case are one contact, as the list
    // compares them; on a file system that tells them apart, the folder of the
    // entry `list` has for it takes the spelling just typed. Returns the name
    // of the folder so taken over (empty when none). Throws when the folder
    // cannot be made.
    QString create(const QString& caption, const TReopenFilerX& list) const;

    // Renames a contact's folder; never replaces an existing one.
    bool rename(const QString& oldCaption, const QString& newCaption) const;

    // Deletes a folder, to the desktop trash or for good; false for a path that
    // is not a contact's folder, or when the deletion failed.
    bool sletMappe(const QString& aMappe, bool toPapirkurv) const;
    // As sletMappe, telling the user through `dialogs` what could not be done.
    void remove(const QString& aMappe, bool toPapirkurv, info::Dialogs& dialogs) const;

private:
    bool isContactFolder(const QString& folder) const;

    QString contactsFolder_;
};
