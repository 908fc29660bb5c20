/*
 * Guards every folder operation on the contacts folder. Each public method first checks, through
 * isContactFolder, that the target is a valid name directly inside contactsFolder_ and does not
 * link outside it; only then does it call the platform's make, rename or delete. create also
 * resolves a spelling that differs only in case from an entry in the reopen list: it renames that
 * entry's folder to the typed spelling before making the folder.
 */
#include "contactfolders.h"

#include "contactlist/contactname.h"
#include "contactlist/reopenfilerx.h"
#include "contactlist/textcompare.h"
#include "info/dialogs.h"
#include "platform/platform.h"
#include "storage/userfolders.h"

#include <QDir>
#include <QFileInfo>
#include <stdexcept>

bool ContactFolders::isContactFolder(const QString& folder) const {
    // Both tests are needed: the name test alone passes a valid child name that is a symbolic link
    // to a folder elsewhere.
    return ::isContactFolder(contactsFolder_, folder) &&
           !linksOutsideContacts(contactsFolder_, folder);
}

bool ContactFolders::holds(const QString& caption) const {
    return isContactFolder(folderOf(caption));
}

QString ContactFolders::refusal(const QString& caption) const {
    const QString folder = folderOf(caption);
    // The two conditions of isContactFolder are tested one at a time here, so the message can say
    // which one failed.
    if (!::isContactFolder(contactsFolder_, folder))
        return invalidContactNameMessage(caption);
    if (linksOutsideContacts(contactsFolder_, folder))
        return QStringLiteral("Mappen %1 er et symbolsk link til en mappe uden for kontaktmappen "
                              "og bruges ikke.")
            .arg(QDir::toNativeSeparators(folder));
    return QString();
}

QString ContactFolders::create(const QString& caption, const TReopenFilerX& list) const {
    const QString folder = folderOf(caption);
    if (const QString why = refusal(caption); !why.isEmpty())
        throw std::runtime_error(why.toStdString());
    // When renaming the other spelling fails, takenOver is cleared, so the caller is not told of a
    // takeover that did not happen; makeFolder then works on the folder as typed.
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
        // Skips an entry spelled exactly like the new folder and any entry that differs beyond
        // case. The first case-only match decides, and the loop stops there even when that entry
        // fails the checks. For example, typing "anna" while the list holds the directory
        // ".../Anna" returns "Anna".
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
    return isContactFolder(aMappe) && removeContactFolder(contactsFolder_, aMappe, toPapirkurv);
}

void ContactFolders::remove(const QString& aMappe, bool toPapirkurv, info::Dialogs& dialogs) const {
    if (!isContactFolder(aMappe)) {
        dialogs.inform(QStringLiteral("Mappen ") + aMappe +
                       QStringLiteral(" ligger ikke i kontaktmappen og slettes ikke."));
        return;
    }
    // A folder that is already gone is not reported as a failure.
    if (!QFileInfo::exists(aMappe))
        return;
    if (!sletMappe(aMappe, toPapirkurv))
        dialogs.inform((toPapirkurv
                            ? QStringLiteral("Mappen %1 kunne ikke flyttes til papirkurven.")
                            : QStringLiteral("Mappen %1 kunne ikke slettes."))
                           .arg(aMappe));
}
