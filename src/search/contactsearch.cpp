/*
 * Runs an IndexWorker on a low-priority thread of its own and keeps a second SearchIndex
 * connection on the calling thread for queries. The worker's signals drive the state here: `ready`
 * opens the reader and sets readiness, `changed` replaces the id-to-name table, and `lost` drops
 * both. Changes are queued to the worker with invokeMethod, so they run one after another on its
 * thread, and only once `start` has started that thread.
 */
#include "contactsearch.h"

#include "indexworker.h"
#include "searchindex.h"
#include "searchquery.h"

#include <QCoreApplication>
#include <QThread>

namespace search {

ContactSearch::ContactSearch(const QString& indexFile, const QString& contactsFolder,
                             QObject* parent)
    : QObject(parent), indexFile_(indexFile), thread_(new QThread(this)),
      worker_(new IndexWorker(indexFile, contactsFolder)) {
    thread_->setObjectName(QStringLiteral("search index"));
    // The worker is made without a parent, as moveToThread needs; the destructor deletes it once
    // its thread has stopped.
    worker_->moveToThread(thread_);
    connect(worker_, &IndexWorker::progress, this, &ContactSearch::progress);
    connect(worker_, &IndexWorker::ready, this, &ContactSearch::becomeReady);
    connect(worker_, &IndexWorker::changed, this, [this](const ContactNames& names) {
        // The table is replaced before `changed` goes out, so a search run again in answer already
        // sees the new ids.
        names_ = names;
        emit changed();
    });
    connect(worker_, &IndexWorker::lost, this, &ContactSearch::loseIndex);
}

ContactSearch::~ContactSearch() {
    reader_.reset();
    if (thread_->isRunning()) {
        // A rebuild stops after its batch; the connection closes on its own thread.
        thread_->requestInterruption();
        // Blocks until `stop` has run on the worker's thread, so the worker's connection is closed
        // on the thread that opened it; this needs the thread running, hence the check.
        QMetaObject::invokeMethod(worker_, &IndexWorker::stop, Qt::BlockingQueuedConnection);
        thread_->quit();
        thread_->wait();
    }
    delete worker_;
}

void ContactSearch::start() {
    thread_->start(QThread::LowPriority);
    QMetaObject::invokeMethod(worker_, &IndexWorker::start);
}

void ContactSearch::becomeReady(const ContactNames& names) {
    names_ = names;
    reader_ = std::make_unique<SearchIndex>(indexFile_);
    // The worker has checked the file; the window's thread only opens it.
    if (reader_->open(false) != SearchIndex::State::Ready) {
        // On failure readiness stays false and no signal is sent.
        reader_.reset();
        return;
    }
    ready_ = true;
    emit readyChanged(true);
}

void ContactSearch::loseIndex() {
    reader_.reset();
    names_.clear();
    // `readyChanged` only goes out when readiness actually changes.
    if (!ready_)
        return;
    ready_ = false;
    emit readyChanged(false);
}

QStringList ContactSearch::find(const SearchQuery& query) const {
    if (!reader_ || query.isEmpty())
        return {};
    QStringList names;
    // An id the worker has not reported yet comes with its `changed`, which
    // runs the search again.
    for (const qint64 id : reader_->find(query))
        if (const auto it = names_.constFind(id); it != names_.constEnd())
            names << *it;
    return names;
}

QList<Field> ContactSearch::fields(const QString& name) const {
    return reader_ ? reader_->fields(name) : QList<Field>();
}

void ContactSearch::waitForWorker() {
    if (thread_->isRunning())
        QMetaObject::invokeMethod(
            worker_, [] {}, Qt::BlockingQueuedConnection);
    QCoreApplication::processEvents();
}

void ContactSearch::update(const QStringList& names) {
    // `names` is copied into the call; it waits in the worker's queue until its thread runs it.
    QMetaObject::invokeMethod(worker_, [w = worker_, names] { w->update(names); });
}

void ContactSearch::rename(const QString& from, const QString& to) {
    QMetaObject::invokeMethod(worker_, [w = worker_, from, to] { w->rename(from, to); });
}

} // namespace search

#include "moc_contactsearch.cpp"
