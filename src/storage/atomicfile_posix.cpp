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

// A temporary file is ".<file>" + kMark + six characters of mkstemp's
// alphabet: no name a person gives a file looks like it.
constexpr char kMark[] = ".zk-";
constexpr int kMarkLength = sizeof kMark - 1;
constexpr int kSuffixLength = 6;

QByteArray temporaryTemplate(const QByteArray& folder, const QByteArray& name) {
    return folder + "/." + name + kMark + QByteArray(kSuffixLength, 'X');
}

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
    const size_t prefix = 1 + size_t(name.size()) + kMarkLength;
    if (length != prefix + kSuffixLength || entry[0] != '.' ||
        std::strncmp(entry + 1, name.constData(), size_t(name.size())) != 0 ||
        std::strncmp(entry + 1 + name.size(), kMark, kMarkLength) != 0)
        return false;
    for (const char* p = entry + prefix; *p; ++p) {
        const char c = *p;
        if (!(c >= 'a' && c <= 'z') && !(c >= 'A' && c <= 'Z') && !(c >= '0' && c <= '9'))
            return false;
    }
    return true;
}

// Removes one temporary file if no living write holds its lock. The name is
// checked to still be the file locked, so nothing put in its place meanwhile
// is removed.
void removeIfStale(int folderFd, const char* entry) {
    const int fd = ::openat(folderFd, entry, O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return;
    struct stat held, named;
    if (::fstat(fd, &held) == 0 && S_ISREG(held.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0 &&
        ::fstatat(folderFd, entry, &named, AT_SYMLINK_NOFOLLOW) == 0 &&
        named.st_ino == held.st_ino && named.st_dev == held.st_dev)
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

// A file the user made read-only is not replaced, even where the folder
// would let the rename through (and for root, who may write any file, the
// permission bits still say what the user wants).
bool writeProtected(const QByteArray& target) {
    struct stat st;
    if (::lstat(target.constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return false;
    return (st.st_mode & 0222) == 0 ||
           (::faccessat(AT_FDCWD, target.constData(), W_OK, AT_EACCESS) != 0 && errno == EACCES);
}

WriteStatus statusOf(int error) {
    switch (error) {
    case ENOSPC:
    case EDQUOT:
        return WriteStatus::DiskFull;
    case EACCES:
    case EPERM:
    case EROFS:
        return WriteStatus::FolderWriteProtected;
    default:
        return WriteStatus::Failed;
    }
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

bool AtomicFile::fail(WriteStatus status) {
    status_ = status;
    cancel();
    return false;
}

bool AtomicFile::failWithError(int error) {
    return fail(statusOf(error));
}

bool AtomicFile::open() {
    cancel();
    status_ = WriteStatus::Ok;
    const int slash = target_.lastIndexOf('/');
    const QByteArray folder = folderOf(target_);
    const QByteArray name = target_.mid(slash + 1);
    if (writeProtected(target_))
        return fail(WriteStatus::FileWriteProtected);
    removeStale(folder, name);
    // Another process's clean-up may remove the new file in the moment before
    // it is locked; a file found unlinked once locked is given up for another.
    for (int attempt = 0; attempt < 4 && lockFd_ < 0; ++attempt) {
        QByteArray temp = temporaryTemplate(folder, name);
        fd_ = ::mkostemp(temp.data(), O_CLOEXEC);
        if (fd_ < 0)
            return failWithError(errno);
        temp_ = temp;
        struct stat st;
        if (::flock(fd_, LOCK_EX) != 0 || ::fstat(fd_, &st) != 0)
            return failWithError(errno);
        if (st.st_nlink == 0) {
            ::close(fd_);
            fd_ = -1;
            temp_.clear();
            continue;
        }
        // Shares the lock, which lasts while either descriptor is open.
        lockFd_ = ::fcntl(fd_, F_DUPFD_CLOEXEC, 0);
        if (lockFd_ < 0)
            return failWithError(errno);
    }
    if (lockFd_ < 0)
        return fail(WriteStatus::Failed);
    if (::fchmod(fd_, modeFor(target_)) != 0)
        return failWithError(errno);
    return true;
}

bool AtomicFile::write(const char* data, qint64 size) {
    if (fd_ < 0 || status_ != WriteStatus::Ok)
        return false;
    while (size > 0) {
        const ssize_t n = writeSome(fd_, data, size_t(size));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            status_ = n < 0 ? statusOf(errno) : WriteStatus::Failed;
            return false;
        }
        data += n;
        size -= n;
    }
    return true;
}

bool AtomicFile::commit() {
    if (fd_ < 0 || status_ != WriteStatus::Ok) {
        if (status_ == WriteStatus::Ok)
            status_ = WriteStatus::Failed;
        cancel();
        return false;
    }
    // Some file systems report a full disk only when the data is synced or
    // the file closed; both are checked before the old file is touched. The
    // second descriptor keeps the file locked until it has its final name.
    if (sync_ == Sync::EachFile && !syncFile(fd_))
        return failWithError(errno);
    if (modifiedMs_ >= 0) {
        // Where the file system refuses, the file keeps the time it was written.
        const timespec times[2] = {
            {0, UTIME_OMIT}, {time_t(modifiedMs_ / 1000), long(modifiedMs_ % 1000) * 1'000'000}};
        ::futimens(fd_, times);
    }
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0 || !renameFile(temp_.constData(), target_.constData()))
        return failWithError(errno);
    temp_.clear();
    ::close(lockFd_);
    lockFd_ = -1;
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
    for (int* fd : {&fd_, &lockFd_}) {
        if (*fd >= 0) {
            ::close(*fd);
            *fd = -1;
        }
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

WriteStatus writeFileBytes(const QString& path, const QByteArray& bytes) {
    AtomicFile file(path);
    if (file.open() && file.write(bytes))
        file.commit();
    return file.status();
}

} // namespace storage
