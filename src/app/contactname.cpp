#include "contactname.h"

#include <QDir>
#include <QFileInfo>

namespace {

bool isForbidden(QChar c) {
    return c.unicode() < 0x20 || QStringView(u"/\\<>:\"|?*").contains(c);
}

} // namespace

bool isValidContactName(const QString& name) {
    if (name.isEmpty() || name.endsWith(u' ') || name.endsWith(u'.'))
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
    name = name.simplified().left(maxLength);
    while (name.endsWith(u' ') || name.endsWith(u'.'))
        name.chop(1);
    return isValidContactName(name) ? name : QString();
}

QString invalidContactNameMessage(const QString& name) {
    return QStringLiteral("Navnet \"%1\" kan ikke bruges som kontaktnavn.\r"
                          "Et navn må ikke være tomt, må ikke indeholde tegnene "
                          "\\ / : * ? \" < > | og må ikke ende med mellemrum eller punktum.")
        .arg(name);
}

bool isContactFolder(const QString& kontaktMappe, const QString& folder) {
    const QFileInfo info(folder);
    if (!isValidContactName(info.fileName()))
        return false;
    return QDir::cleanPath(info.absolutePath()) ==
           QDir::cleanPath(QFileInfo(kontaktMappe).absoluteFilePath());
}
