#include "localbook.h"

#include "card/cardfiles.h"
#include "contactlist/contactbatch.h"
#include "contactlist/contactname.h"
#include "contactlist/listfile.h"
#include "contactlist/textcompare.h"
#include "platform/platform.h"

#include <QFileInfo>
#include <QSet>
#include <utility>

namespace sync {

LocalBook::LocalBook(const QString& KontaktMappe, ListWriter writer)
    : KontaktMappe_(KontaktMappe), writer_(std::move(writer)) {
    if (!writer_)
        writer_ = [this](const ListChanges& changes) {
            return applyToListFile(KontaktMappe_, changes);
        };
}

bool LocalBook::load(QString& problem) {
    const QString path = listFilePath(KontaktMappe_);
    const storage::ReadStatus status = readListFile(path, entries_);
    changedEntries();
    found_.clear();
    if (status == storage::ReadStatus::Missing)
        entries_.clear();
    else if (status != storage::ReadStatus::Ok)
        problem = storage::readFailureMessage(path, status);
    pending_ = ListChanges();
    return problem.isEmpty();
}

void LocalBook::rollBackUnfinished() {
    // To the trash rather than away for good: a folder of that name someone
    // made meanwhile is kept there. The server's cards come again, as the
    // sync's state never had them.
    bool all = true;
    for (const QString& name : unfinishedContacts(KontaktMappe_, entries_, BatchKind::Sync))
        all = removeContactFolder(KontaktMappe_, folderOf(name), true) && all;
    if (all)
        forgetUnfinished(KontaktMappe_, BatchKind::Sync);
}

bool LocalBook::saveList() {
    if (pending_.isEmpty())
        return true;
    if (!writer_(pending_))
        return false;
    pending_ = ListChanges();
    return true;
}

void LocalBook::record(ListChange::Kind kind, const TReopenRec& entry, const QString& from) {
    pending_.changes << ListChange{kind, entry, from};
}

QStringList LocalBook::names() const {
    QStringList out;
    for (const TReopenRec& r : entries_)
        if (r.Filnavn == folderOf(r.Caption) && exists(r.Caption))
            out << r.Caption;
    return out;
}

bool LocalBook::exists(const QString& name) const {
    // Asked several times for every contact of a run. Only a contact found is
    // remembered: a folder that comes back meanwhile is never taken for gone
    // (and deleted on the server); one that goes meanwhile is found next time.
    if (found_.contains(name))
        return true;
    const QString folder = folderOf(name);
    const bool there = isContactFolder(KontaktMappe_, folder) &&
                       !linksOutsideContacts(KontaktMappe_, folder) && QFileInfo(folder).isDir();
    if (there)
        found_.insert(name);
    return there;
}

const TReopenRec* LocalBook::entry(const QString& name) const {
    // Asked for every contact of a sync: an index, made anew after a change.
    if (index_.isEmpty())
        for (int i = int(entries_.size()) - 1; i >= 0; --i)
            index_.insert(entries_[size_t(i)].Caption, i); // the first of a name wins
    const auto it = index_.constFind(name);
    return it == index_.cend() ? nullptr : &entries_[size_t(*it)];
}

TReopenRec* LocalBook::entry(const QString& name) {
    return const_cast<TReopenRec*>(std::as_const(*this).entry(name));
}

std::optional<vcard::Contact> LocalBook::read(const QString& name) const {
    if (!exists(name))
        return std::nullopt;
    vcard::Contact c;
    c.name = name;
    c.info = TKontaktInfo(name);
    const card::CardReading r = card::readKontaktInfo(folderOf(name), c.info);
    // A contact whose card was never saved has its name only; one whose
    // files could not all be read is left alone.
    const bool neverSaved =
        !r.cardFileUnread && r.lines.isEmpty() && r.badLines.none() && r.unreadMemos.none();
    if (!r.ok && !neverSaved)
        return std::nullopt;
    if (const TReopenRec* e = entry(name)) {
        c.favourite = e->Favorit == 1 ? 1 : 0;
        c.family = e->Familie == 1 ? 1 : 0;
    }
    return c;
}

namespace {

// How long a file's times must lie behind for its stamp to be kept.
constexpr qint64 kSettleMs = 2000;

qint64 settledBeforeNs(const QDateTime& now) {
    return (now.toMSecsSinceEpoch() - kSettleMs) * 1'000'000;
}

} // namespace

bool LocalBook::Stamp::settled(const QDateTime& now) const {
    const qint64 before = settledBeforeNs(now);
    return !text.isEmpty() && modifiedNs < before && changedNs < before;
}

LocalBook::Stamp LocalBook::stamp(const QString& name) const {
    const QString folder = folderOf(name);
    Stamp out;
    for (const QString& file : card::fieldFileNames()) {
        const platform::FileStamp f = platform::fileStamp(card::fileInFolder(folder, file));
        if (!f.exists) {
            out.text += "-;";
            continue;
        }
        out.modifiedNs = qMax(out.modifiedNs, f.modifiedNs);
        out.changedNs = qMax(out.changedNs, f.changedNs);
        out.text += QByteArray::number(f.size) + ',' + QByteArray::number(f.modifiedNs) + ',' +
                    QByteArray::number(f.changedNs) + ';';
    }
    return out;
}

Fields LocalBook::withFlags(const QString& name, Fields fields) const {
    const TReopenRec* e = entry(name);
    fields[kFavourite] = QString::number(e && e->Favorit == 1 ? 1 : 0);
    fields[kFamily] = QString::number(e && e->Familie == 1 ? 1 : 0);
    return fields;
}

bool LocalBook::write(const QString& name, const vcard::Contact& contact) {
    if (!exists(name) || !card::gemKontaktInfo(folderOf(name), contact.info))
        return false;
    pending_.written << name;
    TReopenRec* r = entry(name);
    if (!r) { // a folder the list had lost: it shows again
        entries_.insert(entries_.begin(), TReopenRec{name, folderOf(name), -1, -1});
        changedEntries();
        r = &entries_.front();
    }
    if (r->Favorit != contact.favourite || r->Familie != contact.family) {
        r->Favorit = contact.favourite;
        r->Familie = contact.family;
        record(ListChange::Flags, *r);
    }
    return true;
}

QSet<QString> LocalBook::listedKeys() const {
    QSet<QString> keys;
    for (const TReopenRec& r : entries_)
        keys << asciiUpper(r.Caption);
    return keys;
}

QString LocalBook::freeName(const QString& wanted, const QSet<QString>& takenKeys) const {
    const auto taken = [&](const QString& name) {
        return takenKeys.contains(asciiUpper(name)) || QFileInfo::exists(folderOf(name));
    };
    if (!taken(wanted))
        return wanted;
    for (int n = 2;; ++n)
        if (const QString free = QStringLiteral("%1 (%2)").arg(wanted).arg(n); !taken(free))
            return free;
}

QStringList LocalBook::addAll(const QList<vcard::Contact>& contacts, QList<QByteArray>* stamps) {
    QStringList names;
    QSet<QString> taken = listedKeys();
    for (const vcard::Contact& c : contacts) {
        const QString name = isValidContactName(c.name) ? freeName(c.name, taken) : QString();
        names << (isContactFolder(KontaktMappe_, folderOf(name)) ? name : QString());
        taken << asciiUpper(names.last());
    }
    QStringList captions = names;
    captions.removeAll(QString());
    if (captions.isEmpty())
        return names;
    QList<QByteArray> made(names.size());
    ContactBatch batch(KontaktMappe_, BatchKind::Sync);
    batch.setFileTime(QDateTime::currentMSecsSinceEpoch() - kSettleMs - 1000);
    bool failed = !batch.begin(captions);
    for (int i = 0; i < contacts.size() && !failed; ++i) {
        if (names.at(i).isEmpty())
            continue;
        const vcard::Contact& c = contacts.at(i);
        const auto added =
            batch.add(NewContact{names.at(i), c.favourite, c.family, card::contactFiles(c.info)});
        failed = added == ContactBatch::Added::Failed;
        if (added == ContactBatch::Added::Exists)
            names[i].clear(); // made meanwhile by someone else: left alone
        if (added == ContactBatch::Added::Written) {
            // Their status changes are our own renames, just now: the
            // modification times tell any later write.
            const Stamp s = stamp(names.at(i));
            if (s.modifiedNs < settledBeforeNs(QDateTime::currentDateTime()))
                made[i] = s.text;
        }
    }
    const auto toList = [this](const std::vector<TReopenRec>& made) {
        // On top in the order made, as an import puts them.
        entries_.insert(entries_.begin(), made.begin(), made.end());
        changedEntries();
        for (auto r = made.rbegin(); r != made.rend(); ++r)
            record(ListChange::Add, *r);
        for (const TReopenRec& r : made)
            pending_.written << r.Caption;
        if (saveList())
            return true;
        // The batch removes the folders: they go from the list again, and
        // only the other changes are handed over next time.
        QSet<QString> gone;
        for (const TReopenRec& r : made)
            gone << r.Caption;
        const auto isGone = [&gone](const QString& name) { return gone.contains(name); };
        entries_.erase(std::remove_if(entries_.begin(), entries_.end(),
                                      [&](const TReopenRec& e) { return isGone(e.Caption); }),
                       entries_.end());
        changedEntries();
        pending_.changes.removeIf([&](const ListChange& c) {
            return c.kind == ListChange::Add && isGone(c.entry.Caption);
        });
        pending_.written.removeIf(isGone);
        return false;
    };
    if (failed || !batch.commit(toList))
        return QStringList(names.size(), QString());
    if (stamps)
        *stamps = made;
    return names;
}

QString LocalBook::rename(const QString& name, const QString& wanted) {
    if (!isValidContactName(wanted) || SameText(name, wanted))
        return name;
    const QString to = freeName(wanted, listedKeys());
    if (!isContactFolder(KontaktMappe_, folderOf(to)) ||
        !platform::renameFolder(folderOf(name), folderOf(to)))
        return name;
    found_.remove(name);
    if (TReopenRec* r = entry(name)) {
        r->Caption = to;
        r->Filnavn = folderOf(to);
        changedEntries();
        record(ListChange::Rename, *r, name);
    }
    return to;
}

bool LocalBook::trash(const QString& name) {
    if (!removeContactFolder(KontaktMappe_, folderOf(name), true))
        return false;
    found_.remove(name);
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(),
                                  [&](const TReopenRec& r) { return r.Caption == name; }),
                   entries_.end());
    changedEntries();
    record(ListChange::Remove, TReopenRec{}, name);
    return true;
}

} // namespace sync
