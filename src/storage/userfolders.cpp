/*
 * Builds one user's folder tree from the top down, creating each folder before the ones inside it,
 * and turns any folder that cannot be made into a FolderError whose message adds that the program
 * cannot start without it.
 */
#include "userfolders.h"

#include "platform/platform.h"

namespace storage {
namespace {

QString withSlash(QString path) {
    if (!path.endsWith(u'/'))
        path += u'/';
    return path;
}

// The error message shows the path as given, without the slash that the returned path gets.
QString ensured(const QString& path) {
    if (!platform::makeFolder(path))
        throw FolderError(
            (folderNotMadeMessage(path) + QStringLiteral("\rProgrammet kan ikke starte uden den."))
                .toStdString());
    return withSlash(path);
}

} // namespace

QString folderNotMadeMessage(const QString& path) {
    return QStringLiteral("Mappen %1 kunne ikke oprettes.").arg(path);
}

UserFolders makeUserFolders(const QString& dataRoot, const QString& programDir,
                            const QString& userName) {
    UserFolders f;
    f.mainDir = ensured(dataRoot);
    f.ProgramDir = withSlash(programDir);
    f.brugerDir = ensured(f.mainDir + QStringLiteral("Brugere"));
    // Without a user name, the settings and contact folders go straight into Brugere/.
    f.UserDir = userName.isEmpty() ? f.brugerDir : ensured(f.brugerDir + userName);
    f.OptMappe = ensured(f.UserDir + QStringLiteral("Egenskaber"));
    f.KontaktMappe = ensured(f.UserDir + QStringLiteral("Kontakter"));
    return f;
}

} // namespace storage
