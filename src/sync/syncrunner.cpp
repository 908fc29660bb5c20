/*
 * Runs one job at a time on a QThread of its own. launch starts the thread with a work function
 * that returns a Report closure, and that closure is queued back to the runner's thread, where
 * ended() joins and drops the thread before the closure emits its signal. start and test each
 * build their DavClient inside the thread, and it polls the shared atomic cancelled_ flag. stop
 * sets that flag and serves a local event loop until the thread has finished.
 */
#include "syncrunner.h"

#include <QEventLoop>
#include <QThread>

namespace sync {
namespace {

// The certificate that stopped a failed run, asked for again with one small
// request (the engine's report carries only the message).
QByteArray untrustedCertificate(DavClient& client, const QUrl& url) {
    return client.send("OPTIONS", url).untrustedCertificate;
}

} // namespace

SyncRunner::SyncRunner(QObject* parent) : QObject(parent) {}

SyncRunner::~SyncRunner() {
    stop();
}

bool SyncRunner::launch(std::function<Report()> work) {
    if (running())
        return false;
    // Reset before the new thread starts, so a cancel meant for the previous run does not end this
    // one at once.
    cancelled_ = false;
    // From here until ended() resets thread_, running() is true, which turns away a second launch;
    // the lambda holds `this`, so the destructor's stop() keeps the runner alive until the thread
    // is done.
    thread_.reset(QThread::create([this, work = std::move(work)] {
        const Report report = work();
        // Told once the run is over, so that a handler may start the next.
        QMetaObject::invokeMethod(
            this,
            [this, report] {
                // ended() comes first so that running() is already false when the handler reached
                // through report() wants to start the next run.
                ended();
                report();
            },
            Qt::QueuedConnection);
    }));
    thread_->start();
    return true;
}

void SyncRunner::ended() {
    if (thread_)
        thread_->wait(); // its work is done: only the thread's own end is left
    thread_.reset();
}

bool SyncRunner::start(SyncJob job) {
    return launch([this, job = std::move(job)]() mutable -> Report {
        DavClient client(job.account);
        client.setCancelled([this] { return cancelled_.load(); });
        SyncOutcome outcome;
        outcome.addressBook = job.addressBook;
        // No address book chosen: the first one discovery finds is synced, and its URL and name
        // travel in the outcome so the caller can keep them.
        if (outcome.addressBook.isEmpty()) {
            const Discovery found = discoverAddressBooks(client);
            if (found.books.isEmpty()) {
                outcome.report.error = found.error;
                outcome.untrustedCertificate = found.untrustedCertificate;
            } else {
                outcome.addressBook = found.books.first().url;
                outcome.addressBookName = found.books.first().name;
            }
        }
        if (!outcome.addressBook.isEmpty()) {
            // The engine calls this on the worker thread; the signal is queued so it is emitted on
            // the runner's thread.
            job.options.progress = [this](int done, int total) {
                QMetaObject::invokeMethod(
                    this, [this, done, total] { emit progress(done, total); },
                    Qt::QueuedConnection);
            };
            outcome.report = SyncEngine(client, outcome.addressBook, job.options).run();
            // Skipped after a cancel, since the failure then comes from the cancel and not from a
            // certificate.
            if (!outcome.report.ok() && !cancelled_)
                outcome.untrustedCertificate = untrustedCertificate(client, outcome.addressBook);
        }
        outcome.cancelled = cancelled_;
        // The outcome is captured by value, so it outlives this thread's stack until the queued
        // closure runs.
        return Report([this, outcome] { emit finished(outcome); });
    });
}

bool SyncRunner::test(DavAccount account) {
    return launch([this, account = std::move(account)]() -> Report {
        DavClient client(account);
        client.setCancelled([this] { return cancelled_.load(); });
        const Discovery found = discoverAddressBooks(client);
        return Report([this, found] { emit tested(found); });
    });
}

void SyncRunner::stop() {
    if (!running())
        return;
    cancel();
    QEventLoop loop;
    // finished is emitted on the worker thread, so the connection is queued; meanwhile the loop
    // serves the events the run hands to this thread.
    connect(thread_.get(), &QThread::finished, &loop, &QEventLoop::quit, Qt::QueuedConnection);
    // Checked after connecting, so a thread that already ended does not leave the loop waiting for
    // a signal that has gone.
    if (!thread_->isFinished())
        loop.exec();
    // The queued Report may still arrive afterwards; its ended() then finds thread_ empty and only
    // the signal follows.
    ended();
}

} // namespace sync

#include "moc_syncrunner.cpp"
