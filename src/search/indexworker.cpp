/*
 * Keeps the index's writing connection on the worker's thread. `start` opens the index; a ready
 * one is reported at once and then compared folder by folder with the stored fingerprints, and any
 * other state leads to a full rebuild in batches, with the next batch read on another thread while
 * the current one is written. `update` applies a set of changes in one transaction. `names_`, row
 * id to folder name, is kept in step with every write and sent with each `ready` and `changed`,
 * and any failed write ends in `fail`, which deletes the files and emits `lost`.
 */
#include "indexworker.h"

#include "contactdocument.h"
#include "searchindex.h"

#include <QDir>
#include <QSet>
#include <QThread>
#include <future>
#include <vector>

namespace search {

IndexWorker::IndexWorker(const QString& indexFile, const QString& contactsFolder)
    : indexFile_(indexFile), contactsFolder_(contactsFolder) {}

IndexWorker::~IndexWorker() = default;

bool IndexWorker::interrupted() const {
    // Asks the running thread, so it only means something when called on the worker's thread.
    return QThread::currentThread()->isInterruptionRequested();
}

QStringList IndexWorker::contactFolders() const {
    return QDir(contactsFolder_).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
}

void IndexWorker::start() {
    index_ = std::make_unique<SearchIndex>(indexFile_);
    names_.clear();
    // The default open runs SQLite's quick check here, away from the window's thread.
    if (index_->open() == SearchIndex::State::Ready) {
        const QList<IndexedContact> known = index_->contacts();
        for (const IndexedContact& c : known)
            names_.insert(c.id, c.name);
        // `ready` goes out before the comparison, so searching starts on the stored index; what
        // the comparison finds follows with `changed`.
        emit ready(names_);
        bringUpToDate(known);
        return;
    }
    // An interrupted rebuild is not failed: its file stays unfinished and is rebuilt at the next
    // start.
    if (rebuild())
        emit ready(names_);
    else if (!interrupted())
        fail();
}

namespace {

using Batch = std::vector<ContactDocument>;

// Reads the contacts `names[from, to)` on a thread of their own.
std::future<Batch> readAhead(const QString& folder, const QStringList& names, int from, int to) {
    // `folder` and `names` are captured by value, so the reading thread uses no member of the
    // worker.
    return std::async(std::launch::async, [folder, names, from, to] {
        Batch docs;
        docs.reserve(size_t(qMax(0, to - from)));
        for (int i = from; i < to; ++i)
            docs.push_back(readContactDocument(folder, names[i]));
        return docs;
    });
}

} // namespace

bool IndexWorker::rebuild() {
    // One transaction: the index is finished in one step or not at all.
    if (!index_->create() || !index_->begin())
        return false;
    // For example 600 folders are read in batches [0,250), [250,500) and [500,600).
    const QStringList names = contactFolders();
    const int total = static_cast<int>(names.size());
    emit progress(0, total);
    // The next batch's files are read while this one is written: the reading
    // waits on the file system, the writing on SQLite.
    std::future<Batch> next = readAhead(contactsFolder_, names, 0, qMin(total, kBatch));
    for (int from = 0; from < total; from += kBatch) {
        // Waits until this batch's files have been read.
        const Batch batch = next.get();
        const int to = from + static_cast<int>(batch.size());
        if (to < total)
            next = readAhead(contactsFolder_, names, to, qMin(total, to + kBatch));
        for (const ContactDocument& doc : batch) {
            const qint64 id = index_->put(doc);
            // Returning leaves `next` pending; destroying a future made by std::async waits for
            // its thread to end.
            if (id <= 0)
                return false;
            names_.insert(id, doc.name);
        }
        emit progress(to, total);
        // Interruption is seen only between batches, so a stop waits for up to one batch.
        if (interrupted())
            return false;
    }
    // Only `finish` marks the index finished and commits the single transaction begun in
    // `create`'s wake.
    if (!index_->finish())
        return false;
    emit progress(total, total);
    return true;
}

void IndexWorker::bringUpToDate(const QList<IndexedContact>& known) {
    QHash<QString, QString> signatures;
    for (const IndexedContact& c : known)
        signatures.insert(c.name, c.signature);
    QStringList changedNames;
    for (const QString& name : contactFolders()) {
        if (interrupted())
            return;
        const auto it = signatures.find(name);
        // A folder the index lacks, or whose fingerprint differs, is read again.
        if (it == signatures.end() || *it != folderSignature(contactsFolder_ + name))
            changedNames << name;
        // Erasing the matched names leaves only contacts whose folder is gone.
        if (it != signatures.end())
            signatures.erase(it);
    }
    // What is left has no folder any more.
    changedNames << signatures.keys();
    // An index that cannot take the changes is dropped there, and made again
    // at the next start.
    update(changedNames);
}

void IndexWorker::update(const QStringList& names) {
    if (!index_ || !index_->isOpen() || names.isEmpty())
        return;
    bool ok = index_->begin();
    for (const QString& name : names) {
        if (!ok)
            break;
        // Only a folder directly inside the contacts folder is a contact.
        if (name.isEmpty() || name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) ||
            name == QLatin1String(".") || name == QLatin1String(".."))
            continue;
        // A folder that exists is read again and stored under its name; otherwise the contact
        // leaves the index.
        if (QDir(contactsFolder_ + name).exists()) {
            const qint64 id = index_->put(readContactDocument(contactsFolder_, name));
            ok = id > 0;
            if (ok)
                names_.insert(id, name);
        } else {
            const qint64 id = index_->remove(name);
            // Zero, no such contact, still counts as success.
            ok = id >= 0;
            names_.remove(id);
        }
    }
    // One commit for all the names; any failure drops the whole index through `fail`.
    if (ok && index_->commit())
        emit changed(names_);
    else
        fail();
}

void IndexWorker::rename(const QString& from, const QString& to) {
    // The old name has no folder left, so it is removed; the new one is read and stored under a
    // new row id.
    update({from, to});
}

void IndexWorker::stop() {
    index_.reset();
}

void IndexWorker::fail() {
    index_.reset();
    names_.clear();
    // The connection is closed first, so the files can be removed.
    SearchIndex::removeFiles(indexFile_);
    emit lost();
}

} // namespace search
