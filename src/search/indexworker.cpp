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
    if (index_->open() == SearchIndex::State::Ready) {
        emit ready();
        if (!bringUpToDate())
            fail();
        return;
    }
    if (rebuild())
        emit ready();
    else if (!interrupted())
        fail();
}

bool IndexWorker::rebuild() {
    if (!index_->create())
        return false;
    const QStringList names = contactFolders();
    const int total = static_cast<int>(names.size());
    emit progress(0, total);
    for (int from = 0; from < total; from += kBatch) {
        if (interrupted())
            return false;
        if (!index_->begin())
            return false;
        const int to = qMin(total, from + kBatch);
        for (int i = from; i < to; ++i)
            if (!index_->put(readContactDocument(contactsFolder_, names[i])))
                return false;
        if (!index_->commit())
            return false;
        emit progress(to, total);
    }
    return true;
}

bool IndexWorker::bringUpToDate() {
    QHash<QString, QString> known = index_->signatures();
    QStringList changedNames;
    for (const QString& name : contactFolders()) {
        if (interrupted())
            return true;
        const auto it = known.find(name);
        if (it == known.end() || *it != folderSignature(contactsFolder_ + name))
            changedNames << name;
        if (it != known.end())
            known.erase(it);
    }
    // What is left in `known` has no folder any more.
    changedNames << known.keys();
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
        ok = QDir(contactsFolder_ + name).exists()
                 ? index_->put(readContactDocument(contactsFolder_, name))
                 : index_->remove(name);
    }
    if (ok && index_->commit())
        emit changed();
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
    SearchIndex::removeFiles(indexFile_);
    emit lost();
}

} // namespace search
