#pragma once

#include "contactlist/reopenrec.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

// What a sync did to the contact list, in the order it did it, and which
// contacts' files it wrote. The sync hands these over rather than a whole
// list, so that the program applies them to its list as it stands then (the
// user may have changed it while the sync ran) and tells the search index.
namespace sync {

struct ListChange {
    enum Kind { Add, Rename, Remove, Flags };
    Kind kind;
    TReopenRec entry; // Add and Flags: the entry; Rename: the new name and folder
    QString from;     // Rename and Remove: the name it had
};

struct ListChanges {
    QList<ListChange> changes;
    QStringList written; // contacts whose files were written (new ones too)

    bool isEmpty() const { return changes.isEmpty() && written.isEmpty(); }
};

// Applies the changes to the entries of a list.
void applyListChanges(const QList<ListChange>& changes, std::vector<TReopenRec>& entries);

// Applies the changes to the list file of `KontaktMappe`: read, changed and
// replaced atomically. False when it could not be read or written.
bool applyToListFile(const QString& KontaktMappe, const ListChanges& changes);

// Takes the changes to the list; false when they could not be saved.
using ListWriter = std::function<bool(const ListChanges& changes)>;

} // namespace sync
