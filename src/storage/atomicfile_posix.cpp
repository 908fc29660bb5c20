#include "atomicfile.h"
#include "diskfault.h"

#include <QFile>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace storage {
namespace {

SimulatedDiskFault* gFault = nullptr;

constexpr int kSuffixLength = 6; // the XXXXXX of mkstemp

// write(2), or the simulated disk's answer.
ssize_t writeSome(int fd, const char* data, size_t size) {
    if (gFault && gFault->freeBytes >= 0) {
        if (gFault->freeBytes == 0) {
            errno = ENOSPC;
            return -1;
        }
        size = size_t(qMin<qint64>(qint64(size), gFault->freeBytes));
        const ssize_t n = ::write(fd, data, size);
        if (n > 0)
            gFault->freeBytes -= n;
        return n;
    }
    return ::write(fd, data, size);
}

bool syncFile(int fd) {
    if (gFault && gFault->failingStep == SimulatedDiskFault::Step::Sync) {
        errno = EIO;
        return false;
    }
    return ::fsync(fd) == 0;
}

bool renameFile(const char* from, const char* to) {
    if (gFault && gFault->failingStep == SimulatedDiskFault::Step::Rename) {
        errno = EIO;
        return false;
    }
    return ::rename(from, to) == 0;
}

QByteArray folderOf(const QByteArray& path) {
    const int slash = path.lastIndexOf('/');
    if (slash < 0)
        return ".";
    return slash == 0 ? QByteArray("/") : path.left(slash);
}

// The mode a new file of this process gets; an existing file keeps its own.
mode_t modeFor(const QByteArray& target) {
    struct stat st;
    if (::lstat(target.constData(), &st) == 0 && S_ISREG(st.st_mode))
        return st.st_mode & 07777;
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// The folder entry itself must reach the disk, or a power cut may undo the
// rename. A file system that cannot sync folders has nothing better to offer,
// and the new content is in place either way, so the result is not checked.
void syncFolder(const QByteArray& folder) {
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

bool isTemporaryName(const char* entry, const QByteArray& name) {
    const size_t length = std::strlen(entry);
    if (length != size_t(name.size()) + 1 + kSuffixLength ||
        std::strncmp(entry, name.constData(), size_t(name.size())) != 0 ||
        entry[name.size()] != '.')
        return false;
    // A word of lower-case letters ("backup") is a name someone chose; the
    // random suffixes of temporary files mix cases and digits.
    bool mixed = false;
    for (const char* p = entry + name.size() + 1; *p; ++p) {
        const char c = *p;
        const bool lower = c >= 'a' && c <= 'z';
        if (!lower && !(c >= 'A' && c <= 'Z') && !(c >= '0' && c <= '9'))
            return false;
        mixed = mixed || !lower;
    }
    return mixed;
}

// Removes one temporary file if no living write holds its lock.
void removeIfStale(int folderFd, const char* entry) {
    const int fd = ::openat(folderFd, entry, O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return;
    struct stat st;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0)
        ::unlinkat(folderFd, entry, 0);
    ::close(fd);
}

void removeStale(const QByteArray& folder, const QByteArray& name) {
    DIR* dir = ::opendir(folder.constData());
    if (!dir)
        return;
    const int folderFd = ::dirfd(dir);
    while (const dirent* e = ::readdir(dir))
        if (isTemporaryName(e->d_name, name))
            removeIfStale(folderFd, e->d_name);
    ::closedir(dir);
}

} // namespace

SimulatedDiskFault::SimulatedDiskFault(qint64 free, Step step)
    : freeBytes(free), failingStep(step) {
    gFault = this;
}

SimulatedDiskFault::~SimulatedDiskFault() {
    gFault = nullptr;
}

SimulatedDiskFault* simulatedDiskFault() {
    return gFault;
}

void removeStaleTemporaries(const QString& folder, const QString& name) {
    removeStale(QFile::encodeName(folder), QFile::encodeName(name));
}

AtomicFile::AtomicFile(const QString& path, Sync sync)
    : target_(QFile::encodeName(path)), sync_(sync) {}

AtomicFile::~AtomicFile() {
    cancel();
}

bool AtomicFile::open() {
    cancel();
    failed_ = false;
    const int slash = target_.lastIndexOf('/');
    removeStale(folderOf(target_), target_.mid(slash + 1));
    const QByteArray name = target_.mid(slash + 1);
    // A suffix of lower-case letters only would not be recognised as ours
    // after a crash; such a draw is thrown back.
    for (int attempt = 0; attempt < 8 && fd_ < 0; ++attempt) {
        QByteArray temp = target_ + ".XXXXXX";
        fd_ = ::mkostemp(temp.data(), O_CLOEXEC);
        if (fd_ < 0)
            return false;
        temp_ = temp;
        if (!isTemporaryName(temp.constData() + slash + 1, name))
            cancel();
    }
    if (fd_ < 0)
        return false;
    // Held until the file is renamed or removed: it marks the file as in use.
    if (::flock(fd_, LOCK_EX) != 0 || ::fchmod(fd_, modeFor(target_)) != 0) {
        cancel();
        return false;
    }
    return true;
}

bool AtomicFile::write(const char* data, qint64 size) {
    if (fd_ < 0 || failed_)
        return false;
    while (size > 0) {
        const ssize_t n = writeSome(fd_, data, size_t(size));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            failed_ = true;
            return false;
        }
        data += n;
        size -= n;
    }
    return true;
}

bool AtomicFile::commit() {
    if (fd_ < 0 || failed_) {
        cancel();
        return false;
    }
    // Some file systems report a full disk only when the data is synced or
    // the file closed; both are checked before the old file is touched.
    const bool synced = sync_ == Sync::Deferred || syncFile(fd_);
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0 || !synced || !renameFile(temp_.constData(), target_.constData())) {
        ::unlink(temp_.constData());
        temp_.clear();
        return false;
    }
    temp_.clear();
    if (sync_ == Sync::EachFile)
        syncFolder(folderOf(target_));
    return true;
}

void AtomicFile::cancel() {
    // Removed while still locked, so no other writer's clean-up races for it.
    if (!temp_.isEmpty()) {
        ::unlink(temp_.constData());
        temp_.clear();
    }
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
}

bool syncFileSystem(const QString& folder) {
    const int fd =
        ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    // One sync of the whole file system: what the deferred files need, and far
    // cheaper than a journal commit per file. A write-back error nobody has
    // seen yet is reported here.
    const bool ok =
        (!gFault || gFault->failingStep != SimulatedDiskFault::Step::Sync) && ::syncfs(fd) == 0;
    ::close(fd);
    return ok;
}

bool replaceFile(const QString& path, const QByteArray& bytes) {
    AtomicFile file(path);
    return file.open() && file.write(bytes) && file.commit();
}

} // namespace storage
