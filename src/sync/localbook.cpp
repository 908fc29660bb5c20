#include "localbook.h"

#include "card/cardfiles.h"
#include "contactlist/contactname.h"
#include "contactlist/listfile.h"
#include "contactlist/textcompare.h"
#include "platform/platform.h"

#include <QFileInfo>

namespace sync {

LocalBook::LocalBook(const QString& KontaktMappe) : KontaktMappe_(KontaktMappe) {}

bool LocalBook::load(QString& problem) {
    const QString path = listFilePath(KontaktMappe_);
    const storage::ReadStatus status = readListFile(path, entries_);
    if (status == storage::ReadStatus::Missing)
        entries_.clear();
    else if (status != storage::ReadStatus::Ok)
        problem = storage::readFailureMessage(path, status);
    changed_ = false;
    return problem.isEmpty();
}

bool LocalBook::saveList() {
    if (!changed_)
        return true;
    try {
        writeListFile(listFilePath(KontaktMappe_), entries_);
    } catch (const std::exception&) {
        return false;
    }
    changed_ = false;
    return true;
}

QStringList LocalBook::names() const {
    QStringList out;
    for (const TReopenRec& r : entries_)
        if (r.Filnavn == folderOf(r.Caption) && exists(r.Caption))
            out << r.Caption;
    return out;
}

bool LocalBook::exists(const QString& name) const {
    const QString folder = folderOf(name);
    return isContactFolder(KontaktMappe_, folder) && !linksOutsideContacts(KontaktMappe_, folder) &&
           QFileInfo(folder).isDir();
}

TReopenRec* LocalBook::entry(const QString& name) {
    for (TReopenRec& r : entries_)
        if (r.Caption == name)
            return &r;
    return nullptr;
}

std::optional<vcard::Contact> LocalBook::read(const QString& name) const {
    if (!exists(name))
        return std::nullopt;
    vcard::Contact c;
    c.name = name;
    c.info = TKontaktInfo(name);
    if (!card::readKontaktInfo(folderOf(name), c.info).ok)
        return std::nullopt;
    for (const TReopenRec& r : entries_)
        if (r.Caption == name) {
            c.favourite = r.Favorit == 1 ? 1 : 0;
            c.family = r.Familie == 1 ? 1 : 0;
        }
    return c;
}

bool LocalBook::write(const QString& name, const vcard::Contact& contact) {
    if (!exists(name) || !card::gemKontaktInfo(folderOf(name), contact.info))
        return false;
    TReopenRec* r = entry(name);
    if (!r) { // a folder the list had lost: it shows again
        entries_.insert(entries_.begin(), TReopenRec{name, folderOf(name), 0, 0});
        r = &entries_.front();
    }
    changed_ = changed_ || r->Favorit != contact.favourite || r->Familie != contact.family;
    r->Favorit = contact.favourite;
    r->Familie = contact.family;
    return true;
}

QString LocalBook::freeName(const QString& wanted) const {
    const auto taken = [this](const QString& name) {
        if (QFileInfo::exists(folderOf(name)))
            return true;
        for (const TReopenRec& r : entries_)
            if (SameText(r.Caption, name))
                return true;
        return false;
    };
    if (!taken(wanted))
        return wanted;
    for (int n = 2;; ++n)
        if (const QString free = QStringLiteral("%1 (%2)").arg(wanted).arg(n); !taken(free))
            return free;
}

QString LocalBook::add(const vcard::Contact& contact) {
    if (!isValidContactName(contact.name))
        return QString();
    const QString name = freeName(contact.name);
    const QString folder = folderOf(name);
    if (!isContactFolder(KontaktMappe_, folder) || !platform::makeFolder(folder))
        return QString();
    entries_.insert(entries_.begin(), TReopenRec{name, folder, 0, 0});
    changed_ = true;
    return write(name, contact) ? name : QString();
}

QString LocalBook::rename(const QString& name, const QString& wanted) {
    if (!isValidContactName(wanted) || SameText(name, wanted))
        return name;
    const QString to = freeName(wanted);
    if (!isContactFolder(KontaktMappe_, folderOf(to)) ||
        !platform::renameFolder(folderOf(name), folderOf(to)))
        return name;
    if (TReopenRec* r = entry(name)) {
        r->Caption = to;
        r->Filnavn = folderOf(to);
        changed_ = true;
    }
    return to;
}

bool LocalBook::trash(const QString& name) {
    if (!removeContactFolder(KontaktMappe_, folderOf(name), true))
        return false;
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(),
                                  [&](const TReopenRec& r) { return r.Caption == name; }),
                   entries_.end());
    changed_ = true;
    return true;
}

} // namespace sync
