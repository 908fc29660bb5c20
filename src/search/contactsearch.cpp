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
    worker_->moveToThread(thread_);
    connect(worker_, &IndexWorker::progress, this, &ContactSearch::progress);
    connect(worker_, &IndexWorker::ready, this, &ContactSearch::becomeReady);
    connect(worker_, &IndexWorker::changed, this, &ContactSearch::changed);
    connect(worker_, &IndexWorker::lost, this, &ContactSearch::loseIndex);
}

ContactSearch::~ContactSearch() {
    reader_.reset();
    if (thread_->isRunning()) {
        // A rebuild stops after its batch; the connection closes on its own thread.
        thread_->requestInterruption();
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

void ContactSearch::becomeReady() {
    reader_ = std::make_unique<SearchIndex>(indexFile_);
    // The worker has checked the file; the window's thread only opens it.
    if (reader_->open(false) != SearchIndex::State::Ready) {
        reader_.reset();
        return;
    }
    ready_ = true;
    emit readyChanged(true);
}

void ContactSearch::loseIndex() {
    reader_.reset();
    if (!ready_)
        return;
    ready_ = false;
    emit readyChanged(false);
}

QStringList ContactSearch::find(const SearchQuery& query) const {
    if (!reader_ || query.isEmpty())
        return {};
    return reader_->find(query);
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
    QMetaObject::invokeMethod(worker_, [w = worker_, names] { w->update(names); });
}

void ContactSearch::rename(const QString& from, const QString& to) {
    QMetaObject::invokeMethod(worker_, [w = worker_, from, to] { w->rename(from, to); });
}

} // namespace search
