#pragma once

#include <QString>

// A contact's name becomes the name of its folder, so it must be one valid
// folder name on every system the program runs on: not empty, no '/' or '\',
// none of < > : " | ? * or control characters, not only dots, not ending in a
// space or a dot, and no longer than a file system takes for one name.
bool isValidContactName(const QString& name);

// The most bytes one folder name may take in the file system's encoding.
constexpr int kMaxFolderNameBytes = 255;

// A valid contact name made from any text (a name read from a file): the
// forbidden characters become spaces, runs of spaces one, the ends are
// trimmed of spaces and dots, and the length is kept to `maxLength`
// characters. Empty when nothing usable is left.
QString toContactName(const QString& text, int maxLength);

// The Danish message shown when `name` is refused.
QString invalidContactNameMessage(const QString& name);

// True when `folder` is `contactsFolder` + a valid contact name: a direct child
// of the contacts folder, never anything outside it.
bool isContactFolder(const QString& contactsFolder, const QString& folder);

// True when `folder` is a link to anything but a direct child of the contacts
// folder (which may be a link of its own); a dangling link leads nowhere.
bool linksOutsideContacts(const QString& contactsFolder, const QString& folder);

// Deletes a contact's folder, to the desktop trash or for good. Only a direct
// child of the contacts folder that is a folder (or a link in its place that
// stays inside it, see linksOutsideContacts) is
// removed: a file such as the list file never is. False when nothing was
// removed.
bool removeContactFolder(const QString& contactsFolder, const QString& folder, bool toTrash);
