/*
 * Moves files and folders into the user's home trash. The trash folders are made when missing,
 * then a unique name is claimed by creating its .trashinfo exclusively, and only then is the item
 * moved to files/ under that name. A rename is tried first; across file systems the item is copied
 * and the original deleted. If moving fails, the claimed info file is removed again so no entry
 * points at nothing.
 */
#include "platform.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUrl>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

// The freedesktop.org home trash: <data home>/Trash/files holds the item and
// <data home>/Trash/info/<name>.trashinfo says where it came from, so desktop
// file managers can restore it.
namespace platform {
namespace {

QString homeTrash() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/Trash");
}

// An existing folder is left with its permissions; only a newly made one is limited to the owner.
bool makePrivateFolder(const QString& path) {
    if (QFileInfo(path).isDir())
        return true;
    if (!QDir().mkpath(path))
        return false;
    QFile::setPermissions(path,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return true;
}

// Claims a unique name by creating its .trashinfo exclusively; returns the name.
QString claimInfoFile(const QString& infoDir, const QString& baseName, const QByteArray& content) {
    // Names tried are base, base.2, base.3 and so on up to 99999; "a.txt" already taken gives
    // "a.txt.2".
    for (int n = 1; n < 100000; ++n) {
        const QString name = n == 1 ? baseName : QStringLiteral("%1.%2").arg(baseName).arg(n);
        const QByteArray infoPath = QFile::encodeName(infoDir + u'/' + name + ".trashinfo");
        // O_EXCL makes the create fail on an existing name, so two movers never get the same name.
        const int fd = ::open(infoPath.constData(), O_WRONLY | O_CREAT | O_EXCL, 0600);
        if (fd < 0) {
            if (errno == EEXIST)
                continue;
            return {};
        }
        // On a short write the half-written info file is removed and no name is returned.
        const bool ok = ::write(fd, content.constData(), content.size()) == content.size();
        ::close(fd);
        if (!ok) {
            ::unlink(infoPath.constData());
            return {};
        }
        return name;
    }
    return {};
}

bool copyTree(const QString& from, const QString& to) {
    const QFileInfo info(from);
    // Files and links to folders go through QFile::copy; only real folders are walked.
    if (!info.isDir() || info.isSymLink())
        return QFile::copy(from, to);
    if (!QDir().mkpath(to))
        return false;
    const QDir src(from);
    const auto entries =
        src.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo& e : entries)
        if (!copyTree(e.filePath(), to + u'/' + e.fileName()))
            return false;
    return true;
}

} // namespace

bool moveToTrash(const QString& path) {
    const QFileInfo info(path);
    // A dangling link does not exist by itself but is still trashed, since isSymLink is true.
    if (!info.exists() && !info.isSymLink())
        return false;
    const QString trash = homeTrash();
    const QString filesDir = trash + QStringLiteral("/files");
    const QString infoDir = trash + QStringLiteral("/info");
    if (!makePrivateFolder(trash) || !makePrivateFolder(filesDir) || !makePrivateFolder(infoDir))
        return false;

    const QString absolute = info.absoluteFilePath();
    // Path is percent-encoded with '/' kept as is; DeletionDate is local time in ISO form.
    const QByteArray content =
        "[Trash Info]\nPath=" + QUrl::toPercentEncoding(absolute, "/") +
        "\nDeletionDate=" + QDateTime::currentDateTime().toString(Qt::ISODate).toLatin1() + "\n";
    const QString name = claimInfoFile(infoDir, info.fileName(), content);
    if (name.isEmpty())
        return false;

    const QString target = filesDir + u'/' + name;
    const QByteArray src = QFile::encodeName(absolute);
    const QByteArray dst = QFile::encodeName(target);
    // The rename works only within one file system; EXDEV from it selects the copy path.
    if (std::rename(src.constData(), dst.constData()) == 0)
        return true;
    // Another file system than the home trash: copy, then delete the original.
    if (errno == EXDEV && copyTree(absolute, target) && deleteFolderRecursively(absolute))
        return true;
    // Reached when neither the rename nor the copy and delete succeeded.
    QFile::remove(infoDir + u'/' + name + ".trashinfo");
    return false;
}

} // namespace platform
