/*
 * Finds the recovery copies left for the list file's contacts on a worker thread, then offers them
 * one by one on the GUI thread. start hands the static search only the contact folder path, so the
 * worker uses no member of this object. The watcher, a child of this object, passes the result to
 * offer through its finished signal, which runs on this object's thread. offer asks once per found
 * contact and emits finished after the last answer.
 */
#include "recoveryoffer.h"

#include "card/recoverycopy.h"
#include "cards.h"
#include "cardwindows.h"
#include "contactfolders.h"
#include "contactlist/listfile.h"
#include "info/dialogs.h"

#include <QFutureWatcher>
#include <QMdiSubWindow>
#include <QSet>
#include <QtConcurrent/QtConcurrentRun>

RecoveryOffer::RecoveryOffer(CardWindows& cards, info::Dialogs& dialogs,
                             const QString& KontaktMappe, QObject* parent)
    : QObject(parent), cards_(cards), dialogs_(dialogs), KontaktMappe_(KontaktMappe) {}

QString RecoveryOffer::question(const QString& caption) {
    return QStringLiteral("Kontakt ") + caption +
           QStringLiteral(" har ændringer, der ikke blev gemt. Gendan dem?");
}

void RecoveryOffer::start() {
    auto* watcher = new QFutureWatcher<QList<Found>>(this);
    connect(watcher, &QFutureWatcher<QList<Found>>::finished, this, [this, watcher] {
        // deleteLater only schedules the deletion, so reading the result on the next line is still
        // valid.
        watcher->deleteLater();
        offer(watcher->result());
    });
    watcher->setFuture(QtConcurrent::run(&RecoveryOffer::search, KontaktMappe_));
}

QList<RecoveryOffer::Found> RecoveryOffer::search(const QString& KontaktMappe) {
    QList<Found> found;
    std::vector<TReopenRec> entries;
    if (readListFile(listFilePath(KontaktMappe), entries) != storage::ReadStatus::Ok)
        return found;
    const ContactFolders folders(KontaktMappe);
    QSet<QString> seen;
    for (const TReopenRec& r : entries) {
        // A caption listed twice in the list file is read and offered only once; a caption that
        // ContactFolders does not hold is skipped.
        if (!folders.holds(r.Caption) || seen.contains(r.Caption))
            continue;
        seen.insert(r.Caption);
        const QString folder = folders.folderOf(r.Caption);
        if (!card::hasRecoveryCopy(folder))
            continue;
        // A copy that exists but cannot be read is removed here, so it is not found again at the
        // next start.
        if (std::optional<TKontaktInfo> info = card::readRecoveryCopy(folder))
            found.append({r.Caption, *info});
        else
            card::removeRecoveryCopy(folder);
    }
    return found;
}

void RecoveryOffer::offer(const QList<Found>& found) {
    const ContactFolders folders(KontaktMappe_);
    for (const Found& f : found) {
        // With "Nej" the copy is removed. With "Ja" the card is opened first; if no card window is
        // found afterwards, nothing is restored and the copy stays.
        if (!dialogs_.ask(question(f.caption))) {
            card::removeRecoveryCopy(folders.folderOf(f.caption));
            continue;
        }
        cards_.openwin(f.caption);
        if (QMdiSubWindow* card = cards_.findCard(f.caption))
            restoreEdits(card, f.info);
    }
    emit finished();
}

#include "moc_recoveryoffer.cpp"
