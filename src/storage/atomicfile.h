#pragma once

#include <QByteArray>
#include <QString>

namespace storage {

// What became of writing a file.
enum class WriteStatus {
    Ok,
    DiskFull,             // no space left (or the user's quota is used up)
    FileWriteProtected,   // the file is there and read-only: it is not replaced
    FolderWriteProtected, // no file may be made in its folder
    Failed,               // anything else: an I/O error, a folder that is gone
};

// Replaces one file atomically. The bytes go to a temporary file beside it,
// named ".<file>.zk-XXXXXX" (six letters and digits), written without any
// buffer of ours (so a full disk fails the write that hits it, not a flush
// nobody checks), synced, and only then renamed over the file; the folder is
// synced after the rename so the rename itself survives a power cut. Any
// failure on the way leaves the old file exactly as it was and removes the
// temporary file. A link in place of the file is replaced, never written
// through; a file nobody may write (no write permission, as the user sets it
// to protect the file) is not replaced at all.
//
// The temporary file is locked from before it is written until it is renamed
// or removed. One of exactly that name that nobody holds is what a crash left
// behind: opening the next write of the same file in that folder removes it.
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
    // The modification time the file gets in place of the time it was written
    // (milliseconds since 1970), set before it takes its name: under that
    // name it never shows another.
    void setModificationTime(qint64 msSinceEpoch) { modifiedMs_ = msSinceEpoch; }
    // Syncs and renames; false (and the old file untouched) on any failure.
    bool commit();
    void cancel();
    // Why the write failed (Ok while nothing did).
    WriteStatus status() const { return status_; }

private:
    bool fail(WriteStatus status);
    bool failWithError(int error);

    QByteArray target_;
    QByteArray temp_;
    int fd_ = -1;
    int lockFd_ = -1; // holds the lock while fd_ is closed and the file renamed
    WriteStatus status_ = WriteStatus::Ok;
    Sync sync_;
    qint64 modifiedMs_ = -1; // -1: the time it was written
};

// Writes `bytes` as the whole new content of `path`, atomically as above.
WriteStatus writeFileBytes(const QString& path, const QByteArray& bytes);
inline bool replaceFile(const QString& path, const QByteArray& bytes) {
    return writeFileBytes(path, bytes) == WriteStatus::Ok;
}

// Makes everything written on the file system that holds `folder` durable,
// the deferred files' data and folder entries included; false when the
// system reports that some of it could not be written.
bool syncFileSystem(const QString& folder);

// Removes the temporary files of "<folder>/<name>" that no write holds.
void removeStaleTemporaries(const QString& folder, const QString& name);

} // namespace storage
