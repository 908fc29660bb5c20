/*
 * Linux versions of the platform functions for the user name, program folders, no-replace renames,
 * file stamps and recursive deletion. Most lean on Qt; renames, stamps and the user lookup call
 * POSIX or the kernel directly where the exact behaviour matters.
 */
#include "platform.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#ifndef RENAME_NOREPLACE
// Defined here for headers that lack it; renameat2 is reached through syscall below.
#define RENAME_NOREPLACE (1 << 0)
#endif
#include <sys/syscall.h>

namespace platform {

QString userName() {
    long size = sysconf(_SC_GETPW_R_SIZE_MAX);
    // sysconf gives -1 when there is no fixed limit; the buffer then falls back to 16384 bytes.
    std::vector<char> buf(size > 0 ? static_cast<size_t>(size) : 16384);
    passwd pwd{};
    passwd* result = nullptr;
    // A nonzero return is an error and a null result means no entry for this uid; both yield an
    // empty name.
    if (getpwuid_r(getuid(), &pwd, buf.data(), buf.size(), &result) != 0 || !result)
        return {};
    return QString::fromLocal8Bit(result->pw_name);
}

QString dataRoot() {
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return QDir(base).filePath(QStringLiteral("zunKontakter"));
}

QString programDir() {
    const QString beside = QCoreApplication::applicationDirPath() + QStringLiteral("/Program");
    if (QFileInfo(beside).isDir())
        return beside + u'/';
    const QString installed =
        QCoreApplication::applicationDirPath() + QStringLiteral("/../share/zunKontakter/Program");
    if (QFileInfo(installed).isDir())
        return QDir::cleanPath(installed) + u'/';
    // When neither folder exists the path beside the executable is still returned.
    return beside + u'/';
}

QString startupFolder() {
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return QDir(config).filePath(QStringLiteral("autostart")) + u'/';
}

bool makeFolder(const QString& path) {
    return QDir().mkpath(path) && QFileInfo(path).isDir();
}

bool renameFolder(const QString& from, const QString& to) {
    const QByteArray src = QFile::encodeName(from);
    const QByteArray dst = QFile::encodeName(to);
    const long rc = syscall(SYS_renameat2, AT_FDCWD, src.constData(), AT_FDCWD, dst.constData(),
                            RENAME_NOREPLACE);
    if (rc == 0)
        return true;
    // ENOSYS (no such call) and EINVAL (flag unsupported here) go to the fallback; other errors,
    // EEXIST among them, end with false.
    if (errno != ENOSYS && errno != EINVAL)
        return false;
    // File systems without RENAME_NOREPLACE: check, then rename.
    if (QFileInfo::exists(to) || QFileInfo(to).isSymLink())
        return false;
    return std::rename(src.constData(), dst.constData()) == 0;
}

FileStamp fileStamp(const QString& path) {
    struct stat st {};
    if (stat(QFile::encodeName(path).constData(), &st) != 0)
        return {};
    // Whole seconds become nanoseconds plus the fraction: 2 s and 5 ns give 2000000005.
    const auto ns = [](const timespec& t) { return qint64(t.tv_sec) * 1'000'000'000 + t.tv_nsec; };
    return {true, qint64(st.st_size), ns(st.st_mtim), ns(st.st_ctim)};
}

bool deleteFolderRecursively(const QString& path) {
    QFileInfo info(path);
    // A link is removed itself, so the folder it points to is left untouched.
    if (info.isSymLink())
        return QFile::remove(path);
    return QDir(path).removeRecursively();
}

} // namespace platform
