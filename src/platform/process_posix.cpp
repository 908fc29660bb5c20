/*
 * Starts a program detached, first checking with stat and access why it could not run, so the
 * caller gets a StartError code rather than a bare failure. checkRunnable maps errno through
 * fromErrno and runs before QProcess is tried.
 */
#include "platform.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

StartError fromErrno(int err) {
    switch (err) {
    case ENOENT:
        return StartError::FileNotFound;
    case ENOTDIR:
        return StartError::PathNotFound;
    case EACCES:
    case EPERM:
        return StartError::AccessDenied;
    case ENOMEM:
        return StartError::OutOfMemory;
    default:
        return StartError::Other;
    }
}

// Finds why `program` could not run before trying, so the caller gets a reason.
StartError checkRunnable(const QString& program) {
    const QByteArray path = QFile::encodeName(program);
    struct stat st {};
    if (::stat(path.constData(), &st) != 0) {
        const int err = errno;
        // A missing file whose parent folder also does not exist is reported as a missing path
        // rather than a missing file.
        if (err == ENOENT && !QFileInfo(QFileInfo(program).absolutePath()).isDir())
            return StartError::PathNotFound;
        return fromErrno(err);
    }
    // A folder, or a file this user may not execute, counts as no access.
    if (S_ISDIR(st.st_mode) || ::access(path.constData(), X_OK) != 0)
        return StartError::AccessDenied;
    return StartError::None;
}

} // namespace

StartError startDetached(const QString& program, const QStringList& arguments) {
    const StartError reason = checkRunnable(program);
    if (reason != StartError::None)
        return reason;
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    // The child reads from the null device, not from this program's input.
    process.setStandardInputFile(QProcess::nullDevice());
    // A launch that fails after the checks passed has no known reason, so Other.
    return process.startDetached() ? StartError::None : StartError::Other;
}

} // namespace platform
