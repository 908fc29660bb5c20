/*
 * A worker thread, started in the constructor, drains a queue of write and remove jobs guarded by
 * one mutex. wake_ signals a new job or stopping. done_ signals that the queue is empty with no
 * job running. Each job runs with the lock released, so callers can queue more while the disk
 * works. busy_ covers the span between popping a job and finishing it, which flush must wait out.
 */
#include "recoverywriter.h"

#include "recoverycopy.h"

namespace card {

// thread_ is declared last, so the mutex, condition variables and queue exist before run starts
// using them.
RecoveryWriter::RecoveryWriter() : thread_([this] { run(); }) {}

RecoveryWriter::~RecoveryWriter() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Set under the lock, so run cannot check its predicate and then start waiting without
        // seeing it.
        stopping_ = true;
    }
    wake_.notify_one();
    thread_.join();
}

void RecoveryWriter::write(const QString& folder, const TKontaktInfo& info) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Merges only into the last job, and only when it is a write for the same folder. Write A,
        // remove A, write A stays three jobs in order.
        if (!jobs_.empty() && jobs_.back().folder == folder && jobs_.back().info)
            jobs_.back().info = info;
        else
            jobs_.push_back({folder, info});
    }
    wake_.notify_one();
}

void RecoveryWriter::flush() {
    std::unique_lock<std::mutex> lock(mutex_);
    // Both conditions matter: the queue is already empty while the last job is still being
    // written.
    done_.wait(lock, [this] { return jobs_.empty() && !busy_; });
}

void RecoveryWriter::remove(const QString& folder) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        jobs_.push_back({folder, std::nullopt});
    }
    wake_.notify_one();
    // Blocks until the removal and every earlier job are done.
    flush();
}

void RecoveryWriter::run() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
        // Reaching this with an empty queue means stopping. The wait predicate stays true while
        // jobs remain, so queued jobs still run before the thread ends.
        if (jobs_.empty())
            return;
        Job job = std::move(jobs_.front());
        jobs_.pop_front();
        busy_ = true;
        // The disk work runs unlocked, so write, remove and flush callers never wait for it to
        // finish.
        lock.unlock();
        if (job.info)
            writeRecoveryCopy(job.folder, *job.info);
        else
            removeRecoveryCopy(job.folder);
        lock.lock();
        busy_ = false;
        // done_ fires only when nothing is queued. flush also checks busy_, so a wake while a
        // later job is running is not taken as finished.
        if (jobs_.empty())
            done_.notify_all();
    }
}

} // namespace card
