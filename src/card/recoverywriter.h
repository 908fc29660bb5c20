#pragma once

#include "kontaktinfo.h"

#include <QString>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>

namespace card {

// Writes recovery copies on a thread of its own, so that a pause in typing
// never waits for the disk. Jobs run in the order they were asked for; a write
// still waiting is replaced by a newer one for the same folder.
class RecoveryWriter {
public:
    RecoveryWriter();
    // Finishes what was asked, then ends the thread.
    ~RecoveryWriter();
    RecoveryWriter(const RecoveryWriter&) = delete;
    RecoveryWriter& operator=(const RecoveryWriter&) = delete;

    void write(const QString& folder, const TKontaktInfo& info);
    // Returns once every job asked for before has been done.
    void flush();
    // Removes the copy in `folder`, after any write of it asked for before.
    void remove(const QString& folder);

private:
    struct Job {
        QString folder;
        std::optional<TKontaktInfo> info; // nothing: remove the copy
    };
    void run();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable done_;
    std::deque<Job> jobs_;
    bool busy_ = false;
    bool stopping_ = false;
    std::thread thread_;
};

} // namespace card
