#pragma once

#include <QByteArray>
#include <QString>

namespace storage {

// Replaces one file atomically. The bytes go to a temporary file beside it,
// named "<file>.XXXXXX", written without any buffer of ours (so a full disk
// fails the write that hits it, not a flush nobody checks), synced, and only
// then renamed over the file; the folder is synced after the rename so the
// rename itself survives a power cut. Any failure on the way leaves the old
// file exactly as it was and removes the temporary file. A link in place of
// the file is replaced, never written through.
//
// The temporary file is locked while it is written. One that nobody holds is
// what a crash left behind: opening the next write of the same file in that
// folder removes it.
//
// A write of many new files at once (an import) may defer the syncs: each
// file is then still complete or absent after a crash of the program, and one
// syncFileSystem at the end makes them all durable at the cost of one.
class AtomicFile {
public:
    enum class Sync { EachFile, Deferred };
    explicit AtomicFile(const QString& path, Sync sync = Sync::EachFile);
    ~AtomicFile(); // an uncommitted write is cancelled
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    bool open();
    // False once any write failed; later writes then do nothing.
    bool write(const char* data, qint64 size);
    bool write(const QByteArray& bytes) { return write(bytes.constData(), bytes.size()); }
    // Syncs and renames; false (and the old file untouched) on any failure.
    bool commit();
    void cancel();

private:
    QByteArray target_;
    QByteArray temp_;
    int fd_ = -1;
    bool failed_ = false;
    Sync sync_;
};

// Writes `bytes` as the whole new content of `path`, atomically as above.
bool replaceFile(const QString& path, const QByteArray& bytes);

// Makes everything written on the file system that holds `folder` durable,
// the deferred files' data and folder entries included; false when the
// system reports that some of it could not be written.
bool syncFileSystem(const QString& folder);

// Removes the temporary files of "<folder>/<name>" that no write holds.
void removeStaleTemporaries(const QString& folder, const QString& name);

} // namespace storage
