#include "contactfolders.h"

#include "contactlist/reopenfilerx.h"
#include "contactlist/textcompare.h"
#include "contactname.h"
#include "info/dialogs.h"
#include "platform/platform.h"
#include "storage/userfolders.h"

#include <QDir>
#include <QFileInfo>
#include <stdexcept>

namespace {

// A link is followed only to a folder that is itself a direct child of the
// contacts folder (which may be a link of its own); a dangling one leads nowhere.
bool linksOutside(const QString& contactsFolder, const QString& folder) {
    const QFileInfo info(folder);
    if (!info.isSymLink())
        return false;
    const QString target = info.canonicalFilePath();
    const QString inside = QFileInfo(contactsFolder).canonicalFilePath();
    return target.isEmpty() || inside.isEmpty() || QFileInfo(target).path() != inside;
}

} // namespace

bool ContactFolders::isContactFolder(const QString& folder) const {
    return ::isContactFolder(contactsFolder_, folder) && !linksOutside(contactsFolder_, folder);
}

bool ContactFolders::holds(const QString& caption) const {
    return isContactFolder(folderOf(caption));
}

QString ContactFolders::refusal(const QString& caption) const {
    const QString folder = folderOf(caption);
    if (!::isContactFolder(contactsFolder_, folder))
        return invalidContactNameMessage(caption);
    if (linksOutside(contactsFolder_, folder))
        return QStringLiteral("Mappen %1 er et symbolsk link til en mappe uden for kontaktmappen "
                              "og bruges ikke.")
            .arg(QDir::toNativeSeparators(folder));
    return QString();
}

QString ContactFolders::create(const QString& caption, const TReopenFilerX& list) const {
    const QString folder = folderOf(caption);
    if (const QString why = refusal(caption); !why.isEmpty())
        throw std::runtime_error(why.toStdString());
    QString takenOver = otherSpelling(caption, list);
    if (!takenOver.isEmpty() && !platform::renameFolder(folderOf(takenOver), folder))
        takenOver.clear();
    if (!platform::makeFolder(folder))
        throw std::runtime_error(storage::folderNotMadeMessage(folder).toStdString());
    return takenOver;
}

QString ContactFolders::otherSpelling(const QString& caption, const TReopenFilerX& list) const {
    const QString folder = folderOf(caption);
    for (const TReopenRec& r : list.entries()) {
        if (r.Filnavn == folder || !SameText(r.Filnavn, folder))
            continue;
        if (isContactFolder(r.Filnavn) && QFileInfo(r.Filnavn).isDir())
            return QFileInfo(r.Filnavn).fileName();
        break;
    }
    return QString();
}

bool ContactFolders::rename(const QString& oldCaption, const QString& newCaption) const {
    const QString from = folderOf(oldCaption);
    const QString to = folderOf(newCaption);
    return isContactFolder(from) && isContactFolder(to) && platform::renameFolder(from, to);
}

bool ContactFolders::sletMappe(const QString& aMappe, bool toPapirkurv) const {
    if (!isContactFolder(aMappe))
        return false;
    // Only a folder (or a link in its place) is a contact's: a file of the
    // contacts folder, such as the list file, is never removed.
    const QFileInfo info(aMappe);
    if (!info.isDir() && !info.isSymLink())
        return false;
    return toPapirkurv ? platform::moveToTrash(aMappe) : platform::deleteFolderRecursively(aMappe);
}

void ContactFolders::remove(const QString& aMappe, bool toPapirkurv, info::Dialogs& dialogs) const {
    if (!isContactFolder(aMappe)) {
        dialogs.inform(QStringLiteral("Mappen ") + aMappe +
                       QStringLiteral(" ligger ikke i kontaktmappen og slettes ikke."));
        return;
    }
    if (!QFileInfo::exists(aMappe))
        return;
    if (!sletMappe(aMappe, toPapirkurv))
        dialogs.inform((toPapirkurv
                            ? QStringLiteral("Mappen %1 kunne ikke flyttes til papirkurven.")
                            : QStringLiteral("Mappen %1 kunne ikke slettes."))
                           .arg(aMappe));
}
