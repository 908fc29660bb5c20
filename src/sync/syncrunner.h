#pragma once

#include "discovery.h"
#include "syncengine.h"

#include <QObject>
#include <atomic>
#include <functional>
#include <memory>

class QThread;

// Runs a sync, or the search for an account's address books, on a thread of
// its own, so that the windows stay responsive; tells progress and the end
// as signals on the thread that made the runner. One run at a time.
namespace sync {

struct SyncJob {
    DavAccount account; // its url is what the user typed
    QUrl addressBook;   // empty: the account's first address book
    SyncOptions options;
};

struct SyncOutcome {
    SyncReport report;
    QUrl addressBook; // the one synced, also when the job had to find it
    QString addressBookName;
    // Set when a certificate that does not verify stopped the run: its
    // SHA-256 in hex, for the user to trust or not.
    QByteArray untrustedCertificate;
    bool cancelled = false;
};

class SyncRunner : public QObject {
    Q_OBJECT
public:
    explicit SyncRunner(QObject* parent = nullptr);
    ~SyncRunner() override; // stops a run under way

    bool running() const { return thread_ != nullptr; }
    // False when a run is under way already.
    bool start(SyncJob job);
    bool test(DavAccount account);
    // Asks the run to end after the request under way; what is done is kept.
    void cancel() { cancelled_ = true; }
    // Cancels and returns when the run has ended, serving this thread's
    // events meanwhile: the run hands its list changes to this thread. Its
    // end is still told afterwards.
    void stop();

signals:
    void progress(int done, int total);
    void finished(const sync::SyncOutcome& outcome);
    void tested(const sync::Discovery& found);

private:
    // What a run tells at its end, on this object's thread.
    using Report = std::function<void()>;
    bool launch(std::function<Report()> work);
    void ended();

    std::unique_ptr<QThread> thread_;
    std::atomic<bool> cancelled_{false};
};

} // namespace sync
