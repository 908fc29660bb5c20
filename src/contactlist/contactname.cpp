/*
 * Checks and builds contact names, which also serve as folder names, and removes a contact's
 * folder only after confirming it is a direct child of the contacts folder that does not link
 * elsewhere. isForbidden and tooLong are shared by the check, the converter and the message, so
 * all three refuse the same names. removeContactFolder runs isContactFolder and
 * linksOutsideContacts before it calls the platform's trash or recursive delete.
 */
#include "contactname.h"

#include "platform/platform.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

bool isForbidden(QChar c) {
    // Control characters are every code below 0x20; the string holds the other characters that are
    // refused in a folder name.
    return c.unicode() < 0x20 || QStringView(u"/\\<>:\"|?*").contains(c);
}

bool tooLong(const QString& name) {
    // Counted in bytes of the local file name encoding, not in characters, so 200 characters with
    // many æ, ø or å can still be too long.
    return QFile::encodeName(name).size() > kMaxFolderNameBytes;
}

} // namespace

bool isValidContactName(const QString& name) {
    // A name made only of dots ends with a dot, so this test refuses it before the loop runs.
    if (name.isEmpty() || name.endsWith(u' ') || name.endsWith(u'.') || tooLong(name))
        return false;
    for (QChar c : name) {
        if (isForbidden(c))
            return false;
    }
    return true;
}

QString toContactName(const QString& text, int maxLength) {
    QString name = text;
    for (QChar& c : name)
        if (isForbidden(c))
            c = u' ';
    // simplified trims both ends and turns each run of whitespace into one space. Cutting to
    // maxLength may leave a new trailing space or dot, which the loop removes. Example:
    // "Anne/Hansen ." becomes "Anne Hansen ." and then "Anne Hansen" after two chops.
    name = name.simplified().left(maxLength);
    while (name.endsWith(u' ') || name.endsWith(u'.'))
        name.chop(1);
    // The final check catches a result that is empty or still too long in bytes, so the caller
    // gets an empty string rather than an unusable name.
    return isValidContactName(name) ? name : QString();
}

QString invalidContactNameMessage(const QString& name) {
    // The name itself is left out: it would make the message as wide as the name.
    if (tooLong(name))
        return QStringLiteral("Navnet er for langt til at kunne bruges som kontaktnavn.\r"
                              "Et navn må højst være %1 tegn; æ, ø, å og andre særlige "
                              "tegn tæller for to eller flere.")
            .arg(kMaxFolderNameBytes);
    return QStringLiteral("Navnet \"%1\" kan ikke bruges som kontaktnavn.\r"
                          "Et navn må ikke være tomt, må ikke indeholde tegnene "
                          "\\ / : * ? \" < > | og må ikke ende med mellemrum eller punktum.")
        .arg(name);
}

bool isContactFolder(const QString& contactsFolder, const QString& folder) {
    // The folder of a name is the contacts folder joined with it; a name such
    // as "/Anne" or "./Anne" spells another contact's folder and is none.
    if (contactsFolder.endsWith(u'/') && folder.startsWith(contactsFolder))
        return isValidContactName(folder.mid(contactsFolder.size()));
    const QFileInfo info(folder);
    // The path must already be in clean form, so "a/../b" or a doubled slash is refused rather
    // than resolved, and its parent must resolve to the contacts folder.
    if (!isValidContactName(info.fileName()) || QDir::cleanPath(folder) != folder)
        return false;
    return QDir::cleanPath(info.absolutePath()) ==
           QDir::cleanPath(QFileInfo(contactsFolder).absoluteFilePath());
}

bool linksOutsideContacts(const QString& contactsFolder, const QString& folder) {
    const QFileInfo info(folder);
    if (!info.isSymLink())
        return false;
    const QString target = info.canonicalFilePath();
    const QString inside = QFileInfo(contactsFolder).canonicalFilePath();
    // canonicalFilePath is empty for a path that does not resolve, so such a target or contacts
    // folder counts as outside.
    return target.isEmpty() || inside.isEmpty() || QFileInfo(target).path() != inside;
}

bool removeContactFolder(const QString& contactsFolder, const QString& folder, bool toTrash) {
    if (!isContactFolder(contactsFolder, folder) || linksOutsideContacts(contactsFolder, folder))
        return false;
    const QFileInfo info(folder);
    // A regular file is never removed here, even when its name passes the name check.
    if (!info.isDir() && !info.isSymLink())
        return false;
    return toTrash ? platform::moveToTrash(folder) : platform::deleteFolderRecursively(folder);
}
