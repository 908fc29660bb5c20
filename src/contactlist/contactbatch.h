#pragma once

#include "reopenrec.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <atomic>
#include <functional>
#include <utility>
#include <vector>

class TReopenFilerX;

// A contact to be made: its list entry and the files of its folder.
struct NewContact {
    QString caption; // a valid contact name (contactname.h), checked by the caller
    int favorit = 0;
    int familie = 0;
    // (file name inside the folder, its whole content)
    QList<std::pair<QString, QByteArray>> files;
};

// Many new contacts written at once, for an import or a sync. The folders and
// files come first, each file complete or absent after a crash but none
// synced on its own; then one sync of the file system; and only then the list
// file, replaced atomically with the new entries on top. Until that last step
// the list, in memory and on disk, is as it was.
//
// The folders are named beforehand in a journal beside the list file, so that
// after a crash the next start can tell the batch's unlisted folders from
// folders the user made (unfinishedContacts). A failure on the way (a full
// disk) removes every folder the batch made and leaves the list as it was.
//
// begin, add and sync touch only files and may run on a worker thread while
// the list is shown; commit changes the list and runs on the list's thread.
// Whose batch: each keeps a journal of its own, so that a sync writing while
// an import is open never replaces the import's (and the other way round).
enum class BatchKind { Import, Sync };

class ContactBatch {
public:
    explicit ContactBatch(const QString& KontaktMappe, BatchKind kind = BatchKind::Import);
    ~ContactBatch(); // a batch never committed removes what it made
    ContactBatch(const ContactBatch&) = delete;
    ContactBatch& operator=(const ContactBatch&) = delete;

    // Records every name the batch may make a folder for; false when the
    // journal cannot be written (nothing is made then).
    bool begin(const QStringList& captions);

    enum class Added { Written, Exists, Failed };
    // Makes the contact's folder and writes its files. Exists: a file or
    // folder of that name appeared meanwhile, and is left alone. Failed:
    // error() says why; the batch can only be rolled back then.
    Added add(const NewContact& contact);
    // The modification time of the files `add` writes from now on, in
    // milliseconds since 1970 (see AtomicFile); -1: the time they are written.
    void setFileTime(qint64 msSinceEpoch) { fileTimeMs_ = msSinceEpoch; }
    // Makes everything written so far durable.
    bool sync();
    // Syncs unless done, then puts the written contacts on top of `list` in
    // the order they were added and saves it. False when anything failed:
    // the list stays as it was and the folders made are removed.
    bool commit(TReopenFilerX& list);
    // The same for a list kept elsewhere: `toList` puts the entries made on
    // top of it and saves it, false when it could not.
    bool commit(const std::function<bool(const std::vector<TReopenRec>& made)>& toList);
    // Removes the folders made and the journal.
    void rollback();

    int written() const { return written_.load(); }
    // The names of the contacts made (after commit: the ones listed).
    QStringList names() const;
    // A Danish message for the first failure.
    QString error() const { return error_; }

private:
    bool fail(const QString& path, int error);
    void removeJournal();

    QString mappe_;
    QString journal_;
    std::vector<TReopenRec> made_;
    std::atomic<int> written_{0};
    qint64 fileTimeMs_ = -1;
    QString error_;
    bool synced_ = false;
    bool open_ = false;
};

// The folders a batch that never finished made: named by its journal, present,
// and not in `list`. The empty ones are removed here; the ones returned hold
// files and are for the user to add (addUnfinished) or leave unlisted.
QStringList unfinishedContacts(const QString& KontaktMappe, const TReopenFilerX& list);
// The same for the batches of `kind`, against the entries of a list.
QStringList unfinishedContacts(const QString& KontaktMappe, const std::vector<TReopenRec>& list,
                               BatchKind kind);
// Forgets the journal of the batches of `kind`.
void forgetUnfinished(const QString& KontaktMappe, BatchKind kind);
// Puts `captions` on top of the list (none: the folders stay unlisted) and
// forgets the journal; throws storage::FileError when the list cannot be saved.
void settleUnfinished(const QString& KontaktMappe, TReopenFilerX& list,
                      const QStringList& captions);
