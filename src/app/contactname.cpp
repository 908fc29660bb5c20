/*
 * Decides which names may become a contact's folder name and which paths count as such a folder. A
 * valid name is non-empty, within kMaxFolderNameBytes once encoded, free of control and reserved
 * characters, and does not end in a space or a dot. A contact folder is a path with a valid name
 * whose cleaned parent equals the contacts folder.
 */
#include "contactname.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

bool tooLong(const QString& name) {
    // Counts encoded bytes, not characters, so a non-ASCII letter can use two or more bytes of the
    // limit.
    return QFile::encodeName(name).size() > kMaxFolderNameBytes;
}

} // namespace

bool isValidContactName(const QString& name) {
    if (name.isEmpty() || name.endsWith(u' ') || name.endsWith(u'.') || tooLong(name))
        return false;
    for (QChar c : name) {
        if (c.unicode() < 0x20 || QStringView(u"/\\<>:\"|?*").contains(c))
            return false;
    }
    return true;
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

bool isContactFolder(const QString& kontaktMappe, const QString& folder) {
    const QFileInfo info(folder);
    if (!isValidContactName(info.fileName()))
        return false;
    // Both sides are cleaned so that "." segments and trailing separators do not make equal
    // folders compare unequal.
    return QDir::cleanPath(info.absolutePath()) ==
           QDir::cleanPath(QFileInfo(kontaktMappe).absoluteFilePath());
}
