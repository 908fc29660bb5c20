#include "indexworker.h"

#include "contactdocument.h"
#include "searchindex.h"

#include <QDir>
#include <QSet>
#include <QThread>

namespace search {

IndexWorker::IndexWorker(const QString& indexFile, const QString& contactsFolder)
    : indexFile_(indexFile), contactsFolder_(contactsFolder) {}

IndexWorker::~IndexWorker() = default;

bool IndexWorker::interrupted() const {
    return QThread::currentThread()->isInterruptionRequested();
}

QStringList IndexWorker::contactFolders() const {
    return QDir(contactsFolder_).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
}

void IndexWorker::start() {
    index_ = std::make_unique<SearchIndex>(indexFile_);
    names_.clear();
    if (index_->open() == SearchIndex::State::Ready) {
        const QList<IndexedContact> known = index_->contacts();
        for (const IndexedContact& c : known)
            names_.insert(c.id, c.name);
        emit ready(names_);
        if (!bringUpToDate(known))
            fail();
        return;
    }
    if (rebuild())
        emit ready(names_);
    else if (!interrupted())
        fail();
}

bool IndexWorker::rebuild() {
    // One transaction: the index is finished in one step or not at all.
    if (!index_->create() || !index_->begin())
        return false;
    const QStringList names = contactFolders();
    const int total = static_cast<int>(names.size());
    emit progress(0, total);
    for (int i = 0; i < total; ++i) {
        if (i > 0 && i % kBatch == 0) {
            if (interrupted())
                return false;
            emit progress(i, total);
        }
        const qint64 id = index_->put(readContactDocument(contactsFolder_, names[i]));
        if (id <= 0)
            return false;
        names_.insert(id, names[i]);
    }
    if (!index_->finish())
        return false;
    emit progress(total, total);
    return true;
}

bool IndexWorker::bringUpToDate(const QList<IndexedContact>& known) {
    QHash<QString, QString> signatures;
    for (const IndexedContact& c : known)
        signatures.insert(c.name, c.signature);
    QStringList changedNames;
    for (const QString& name : contactFolders()) {
        if (interrupted())
            return true;
        const auto it = signatures.find(name);
        if (it == signatures.end() || *it != folderSignature(contactsFolder_ + name))
            changedNames << name;
        if (it != signatures.end())
            signatures.erase(it);
    }
    // What is left has no folder any more.
    changedNames << signatures.keys();
    if (!changedNames.isEmpty())
        update(changedNames);
    return index_->isOpen();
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
        if (QDir(contactsFolder_ + name).exists()) {
            const qint64 id = index_->put(readContactDocument(contactsFolder_, name));
            ok = id > 0;
            if (ok)
                names_.insert(id, name);
        } else {
            const qint64 id = index_->remove(name);
            ok = id >= 0;
            names_.remove(id);
        }
    }
    if (ok && index_->commit())
        emit changed(names_);
    else
        fail();
}

void IndexWorker::rename(const QString& from, const QString& to) {
    update({from, to});
}

void IndexWorker::stop() {
    index_.reset();
}

void IndexWorker::fail() {
    index_.reset();
    names_.clear();
    SearchIndex::removeFiles(indexFile_);
    emit lost();
}

} // namespace search
