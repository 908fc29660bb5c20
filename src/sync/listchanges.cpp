/*
 * Replays recorded list changes, in order, onto a list of entries, and onto the list file on disk.
 */
#include "listchanges.h"

#include "contactlist/listfile.h"

#include <algorithm>

namespace sync {
namespace {

std::vector<TReopenRec>::iterator find(std::vector<TReopenRec>& entries, const QString& name) {
    return std::find_if(entries.begin(), entries.end(),
                        [&name](const TReopenRec& r) { return r.Caption == name; });
}

} // namespace

void applyListChanges(const QList<ListChange>& changes, std::vector<TReopenRec>& entries) {
    for (const ListChange& c : changes) {
        // Add and Flags look up the entry's own caption; Rename and Remove look up the name it
        // had.
        const auto it =
            find(entries, c.kind == ListChange::Add || c.kind == ListChange::Flags ? c.entry.Caption
                                                                                   : c.from);
        switch (c.kind) {
        case ListChange::Add:
            // An Add whose name is already listed is skipped; a new entry goes on top.
            if (it == entries.end())
                entries.insert(entries.begin(), c.entry);
            break;
        // A Rename or Remove whose old name is no longer listed does nothing.
        case ListChange::Rename:
            if (it != entries.end()) {
                it->Caption = c.entry.Caption;
                it->Filnavn = c.entry.Filnavn;
            }
            break;
        case ListChange::Remove:
            if (it != entries.end())
                entries.erase(it);
            break;
        case ListChange::Flags:
            if (it != entries.end()) {
                it->Favorit = c.entry.Favorit;
                it->Familie = c.entry.Familie;
            } else {
                // Flags for a name the list no longer has puts the whole entry back on top.
                entries.insert(entries.begin(), c.entry); // a folder the list had lost
            }
            break;
        }
    }
}

bool applyToListFile(const QString& KontaktMappe, const ListChanges& changes) {
    // Nothing to apply leaves the file untouched and counts as success.
    if (changes.changes.isEmpty())
        return true;
    const QString path = listFilePath(KontaktMappe);
    std::vector<TReopenRec> entries;
    const storage::ReadStatus status = readListFile(path, entries);
    // A missing file is treated as an empty list, so the changes build a new one; any other read
    // failure stops before writing.
    if (status != storage::ReadStatus::Ok && status != storage::ReadStatus::Missing)
        return false;
    applyListChanges(changes.changes, entries);
    try {
        // A write that throws is reported as false.
        writeListFile(path, entries);
    } catch (const std::exception&) {
        return false;
    }
    return true;
}

} // namespace sync
