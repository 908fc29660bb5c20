/*
 * Adds several new contact folders as one unit. begin writes a journal of the captions, and add
 * creates each folder and its files. commit syncs the file system, inserts the new records into
 * the list and only then deletes the journal. A failure, or destroying a batch still open, rolls
 * back: every folder made is deleted along with the journal. error_ keeps the first error message.
 * If the program dies mid-batch, the journal remains. unfinishedContacts compares it with the list
 * to find folders made but never listed, and settleUnfinished or forgetUnfinished deals with them.
 */
#include "contactbatch.h"

#include "platform/platform.h"
#include "reopenfilerx.h"
#include "storage/atomicfile.h"
#include "storage/textfile.h"
#include "textcompare.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <cerrno>

namespace {

// Beside the list file: the names of the folders a batch is making.
QString journalPath(const QString& KontaktMappe, BatchKind kind) {
    // Import and sync batches keep separate journals, so leftovers of one kind are never read as
    // the other's.
    return KontaktMappe + (kind == BatchKind::Import ? QStringLiteral("nyekontakter.txt")
                                                     : QStringLiteral("nyekontakter-synk.txt"));
}

// A name that stays one folder directly inside the contacts folder.
bool isPlainName(const QString& name) {
    // Rejects "", "." and "..", and any name with a slash or backslash, such as "a/b", which would
    // reach outside or nest.
    return !name.isEmpty() && name != u'.' && name != QLatin1String("..") && !name.contains(u'/') &&
           !name.contains(u'\\');
}

bool isEmptyFolder(const QString& path) {
    // Hidden and system entries count, so a folder holding only a hidden file is not empty, and
    // rmdir leaves it.
    return QDir(path).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System |
                              QDir::NoDotAndDotDot);
}

} // namespace

ContactBatch::ContactBatch(const QString& KontaktMappe, BatchKind kind)
    : mappe_(KontaktMappe), journal_(journalPath(KontaktMappe, kind)) {}

ContactBatch::~ContactBatch() {
    // An open batch that was never committed is undone.
    if (open_)
        rollback();
}

bool ContactBatch::fail(const QString& path, int error) {
    // Only the first failure is kept. A full disk or an exceeded quota adds a note to it.
    if (error_.isEmpty())
        error_ =
            storage::fileNotSavedMessage(QDir::toNativeSeparators(path)) +
            (error == ENOSPC || error == EDQUOT ? QStringLiteral(" Disken er fuld.") : QString());
    return false;
}

bool ContactBatch::begin(const QStringList& captions) {
    open_ = true;
    // open_ is set even when the journal cannot be written, so the destructor still cleans up.
    return storage::writeLines(journal_, captions) || fail(journal_, errno);
}

ContactBatch::Added ContactBatch::add(const NewContact& contact) {
    const QString folder = mappe_ + contact.caption;
    if (!isPlainName(contact.caption)) {
        fail(folder, EINVAL);
        return Added::Failed;
    }
    if (!QDir().mkdir(folder)) {
        // errno is saved before the QFileInfo calls can change it.
        const int error = errno;
        if (QFileInfo::exists(folder) || QFileInfo(folder).isSymLink())
            return Added::Exists;
        fail(folder, error);
        return Added::Failed;
    }
    // Recorded before its files are written, so a failure in the loop below still rolls the folder
    // back.
    made_.push_back(TReopenRec{contact.caption, folder, contact.favorit, contact.familie});
    for (const auto& [name, bytes] : contact.files) {
        const QString path = folder + u'/' + name;
        // Each file's sync is deferred. sync() flushes the whole file system once, before commit.
        storage::AtomicFile file(path, storage::AtomicFile::Sync::Deferred);
        file.setModificationTime(fileTimeMs_);
        // Each file name must be plain too. The checks short-circuit in order, so nothing is
        // opened for a bad name.
        if (!isPlainName(name) || !file.open() || !file.write(bytes) || !file.commit()) {
            fail(path, errno);
            return Added::Failed;
        }
    }
    ++written_;
    return Added::Written;
}

bool ContactBatch::sync() {
    // Syncs at most once, and not at all after an error.
    if (!synced_ && error_.isEmpty()) {
        synced_ = storage::syncFileSystem(mappe_);
        if (!synced_)
            error_ = QStringLiteral("De importerede filer kunne ikke skrives til disken.");
    }
    return synced_;
}

bool ContactBatch::commit(TReopenFilerX& list) {
    // Only the list of all contacts may take new contacts. Otherwise the error makes commit roll
    // back.
    if (list.ListeNummer != 0 && error_.isEmpty())
        error_ = QStringLiteral("Kontakter kan kun tilføjes, når listen med alle kontakter vises.");
    return commit([this, &list](const std::vector<TReopenRec>& made) {
        try {
            list.InsertItems(made);
        } catch (const std::exception& e) {
            error_ = QString::fromStdString(e.what());
            return false;
        }
        return true;
    });
}

bool ContactBatch::commit(const std::function<bool(const std::vector<TReopenRec>& made)>& toList) {
    // Order: an earlier error, then the sync, then the list. The list is only touched once the
    // files are on disk.
    if (!error_.isEmpty() || !sync() || !toList(made_)) {
        // The generic message is used only when no step gave a more specific one.
        if (error_.isEmpty())
            error_ = QStringLiteral("Kontaktlisten kunne ikke gemmes.");
        rollback();
        return false;
    }
    // The journal goes only after the list holds the records, so a crash before this still finds
    // them.
    removeJournal();
    return true;
}

QStringList ContactBatch::names() const {
    QStringList names;
    for (const TReopenRec& r : made_)
        names << r.Caption;
    return names;
}

void ContactBatch::rollback() {
    for (const TReopenRec& r : made_)
        platform::deleteFolderRecursively(r.Filnavn);
    made_.clear();
    written_ = 0;
    removeJournal();
}

void ContactBatch::removeJournal() {
    open_ = false;
    QFile::remove(journal_);
}

QStringList unfinishedContacts(const QString& KontaktMappe, const TReopenFilerX& list) {
    return unfinishedContacts(KontaktMappe, list.entries(), BatchKind::Import);
}

QStringList unfinishedContacts(const QString& KontaktMappe, const std::vector<TReopenRec>& list,
                               BatchKind kind) {
    QStringList names;
    // No journal, or one that cannot be read, means nothing unfinished.
    if (!storage::readLines(journalPath(KontaktMappe, kind), names))
        return {};
    QSet<QString> listed;
    for (const TReopenRec& r : list)
        listed.insert(asciiUpper(r.Caption));
    QStringList found;
    for (const QString& name : names) {
        const QString folder = KontaktMappe + name;
        // Skipped: unsafe names, names already listed, and anything that is not a real directory,
        // symlinks included.
        if (!isPlainName(name) || listed.contains(asciiUpper(name)) || !QFileInfo(folder).isDir() ||
            QFileInfo(folder).isSymLink())
            continue;
        // An empty folder is removed quietly. Only folders with content are reported.
        if (isEmptyFolder(folder))
            QDir().rmdir(folder);
        else
            found << name;
    }
    if (found.isEmpty())
        forgetUnfinished(KontaktMappe, kind);
    return found;
}

void forgetUnfinished(const QString& KontaktMappe, BatchKind kind) {
    QFile::remove(journalPath(KontaktMappe, kind));
}

void settleUnfinished(const QString& KontaktMappe, TReopenFilerX& list,
                      const QStringList& captions) {
    std::vector<TReopenRec> items;
    for (const QString& name : captions)
        items.push_back(TReopenRec{name, KontaktMappe + name, 0, 0});
    list.InsertItems(items);
    // Only the import journal is forgotten here, even though the list takes the given names.
    forgetUnfinished(KontaktMappe, BatchKind::Import);
}
