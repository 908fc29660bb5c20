/*
 * Gives the program's local sockets a folder only this user can reach, and checks that a socket's
 * peer runs under the same uid.
 */
#include "platform.h"

#include <QFile>
#include <QStandardPaths>
#include <cerrno>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

// A real folder (not a link), ours, that nobody else may read or enter.
bool isPrivateFolder(const QByteArray& path) {
    struct stat st = {};
    // lstat does not follow links, so a link to a folder fails the S_ISDIR test; every group and
    // other permission bit must be clear.
    return ::lstat(path.constData(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::getuid() &&
           (st.st_mode & (S_IRWXG | S_IRWXO)) == 0;
}

} // namespace

QString privateRuntimeFolder() {
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (runtime.isEmpty() || !isPrivateFolder(QFile::encodeName(runtime)))
        return {};
    const QString folder = runtime + QStringLiteral("/zunKontakter");
    const QByteArray path = QFile::encodeName(folder);
    // An existing folder is accepted here and checked next, since it may belong to someone else or
    // be a link.
    if (::mkdir(path.constData(), 0700) != 0 && errno != EEXIST)
        return {};
    return isPrivateFolder(path) ? folder : QString();
}

bool peerIsThisUser(qintptr descriptor) {
    struct ucred peer = {};
    socklen_t size = sizeof peer;
    // A short result size is treated as failure, like an error from getsockopt.
    return ::getsockopt(int(descriptor), SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 &&
           size == sizeof peer && peer.uid == ::getuid();
}

} // namespace platform
