#include "syncengine.h"

#include "cardpatch.h"
#include "contactlist/textcompare.h"
#include "fieldmerge.h"

#include <QUuid>
#include <algorithm>
#include <utility>

namespace sync {
namespace {

// The state file holds every synced contact: rewritten after every batch of a
// long first sync it would cost more than the sync. What a run did since the
// last save is found again by the next run (the server's changes since the
// old token, contacts paired by name), so saving once in a while is enough:
// every two seconds, and as the file grows no more than a twentieth of the
// time.
constexpr qint64 kStateEveryMs = 2000;
constexpr qint64 kWorkPerSave = 20;

// The fields that say whether two contacts are one, apart from their names.
Fields withoutName(Fields f) {
    f.remove(kName);
    f.remove(kInfo1);
    return f;
}

// The fields the server will give back for a card we sent.
Fields sentFields(const QByteArray& text) {
    vcard::Card card;
    vcard::Contact contact;
    return contactFromServer(text, card, contact) ? fieldsOf(contact) : Fields();
}

QString uidOf(const vcard::Card& card) {
    const vcard::Property* p = card.first(QStringLiteral("UID"));
    return p ? p->text() : QString();
}

} // namespace

SyncEngine::SyncEngine(DavClient& client, const QUrl& addressBook, SyncOptions options)
    : client_(client), remote_(client, addressBook), options_(std::move(options)),
      book_(options_.KontaktMappe, options_.listWriter) {}

SyncReport SyncEngine::run() {
    report_ = SyncReport();
    if (!prepare())
        return report_;
    const RemoteChanges changes = remote_.changesSince(state_.token, etags());
    if (!changes.error.isEmpty()) {
        fail(changes.error);
        return report_;
    }
    findRenames(changes);
    stateSaved_.start(); // the first save is due that long into the work

    QStringList toFetch = changes.changed.keys();
    for (const SyncedContact& c : state_.contacts)
        if (!changes.changed.contains(c.path) && !changes.gone.contains(c.path) &&
            local_.contains(c.name) && local_.value(c.name) != c.local)
            toFetch << c.path;
    total_ = toFetch.size() + changes.gone.size();
    for (const QString& path : changes.gone)
        serverGone(path);
    for (int i = 0; i < toFetch.size(); i += options_.batchSize)
        if (!fetchAndMerge(toFetch.mid(i, options_.batchSize)))
            return report_;

    const QList<SyncedContact> entries = state_.contacts.values();
    for (const SyncedContact& c : entries)
        if (!book_.exists(c.name) && !deleteThere(c))
            return report_;
    QStringList fresh;
    for (auto it = local_.cbegin(); it != local_.cend(); ++it)
        if (!synced_.contains(it.key()))
            fresh << it.key();
    total_ += fresh.size();
    for (int i = 0; i < fresh.size(); i += options_.batchSize)
        if (!putNew(fresh.mid(i, options_.batchSize)) || !checkpoint(Save::WhenDue))
            return report_;
    // The token moves on only when nothing was left over: the server then
    // tells the left-over changes again next time.
    if (!deferred_)
        state_.token = changes.token;
    skipOwnEchoes();
    checkpoint();
    return report_;
}

// What this run sent comes back as the server's changes since the token. When
// the server lists nothing else, the next run starts past them rather than
// comparing every card this run sent.
void SyncEngine::skipOwnEchoes() {
    if (deferred_ || (report_.toServer == 0 && report_.deletedThere == 0))
        return;
    if (const QString token = remote_.tokenPastKnown(state_.token, etags()); !token.isEmpty())
        state_.token = token;
}

QHash<QString, QByteArray> SyncEngine::etags() const {
    QHash<QString, QByteArray> known;
    for (const SyncedContact& c : state_.contacts)
        known.insert(c.path, c.etag);
    return known;
}

bool SyncEngine::prepare() {
    QString problem;
    state_ = SyncState::load(options_.stateFile, &problem);
    if (!problem.isEmpty())
        report_.problems << problem;
    if (state_.collection != remote_.url()) {
        state_ = SyncState(); // another address book: pair by name anew
        state_.collection = remote_.url();
    }
    if (!book_.load(problem))
        return fail(problem);
    book_.rollBackUnfinished();
    // Every synced contact gone at once is a lost or replaced contacts folder
    // far more often than a wish to empty the address book: nothing is
    // deleted there, and the contacts come back from the server.
    const auto& all = state_.contacts;
    if (all.size() > 1 && std::none_of(all.cbegin(), all.cend(), [this](const SyncedContact& c) {
            return book_.exists(c.name);
        })) {
        report_.problems << QStringLiteral("Ingen af de synkroniserede kontakter findes her; "
                                           "intet slettes på serveren, og kontakterne hentes "
                                           "igen.");
        state_ = SyncState();
        state_.collection = remote_.url();
    }
    QStringList names = book_.names();
    QSet<QString> listed(names.cbegin(), names.cend());
    QHash<QString, const SyncedContact*> byName;
    for (const SyncedContact& c : state_.contacts) {
        synced_ << c.name;
        byName.insert(c.name, &c);
        if (!listed.contains(c.name) && book_.exists(c.name)) {
            names << c.name; // a folder the list lost is still the contact
            listed << c.name;
        }
    }
    // The file system's clock, not the run's (which tests set).
    const QDateTime now = QDateTime::currentDateTime();
    for (const QString& name : names) {
        // Taken before reading: a write in between shows in the next stamp.
        const LocalBook::Stamp stamp = book_.stamp(name);
        const SyncedContact* c = byName.value(name);
        if (c && !c->stamp.isEmpty() && stamp.text == c->stamp) {
            local_.insert(name, book_.withFlags(name, c->local)); // untouched since
            stamps_.insert(name, stamp.text);
        } else if (const auto contact = book_.read(name)) {
            local_.insert(name, fieldsOf(*contact));
            if (stamp.settled(now))
                stamps_.insert(name, stamp.text);
        } else {
            synced_ << name; // unreadable: left alone, never deleted or sent
        }
    }
    return true;
}

// A contact renamed here is a synced contact whose folder is gone and a new
// one with the same fields under another name.
void SyncEngine::findRenames(const RemoteChanges& changes) {
    for (SyncedContact& c : state_.contacts) {
        if (book_.exists(c.name) || changes.gone.contains(c.path))
            continue;
        for (auto it = local_.cbegin(); it != local_.cend(); ++it)
            if (!synced_.contains(it.key()) && withoutName(it.value()) == withoutName(c.local)) {
                c.name = it.key();
                synced_ << c.name;
                break;
            }
    }
}

void SyncEngine::serverGone(const QString& path) {
    const auto it = state_.contacts.find(path);
    if (it == state_.contacts.end() || deferred(it->name))
        return;
    const SyncedContact c = *it;
    state_.contacts.erase(it);
    step();
    // Changed here since the last sync: kept, and put back as a new card.
    if (local_.contains(c.name) && local_.value(c.name) != c.local) {
        synced_.remove(c.name);
        return;
    }
    if (!book_.exists(c.name))
        return;
    if (book_.trash(c.name))
        ++report_.trashedHere;
    else
        report_.problems << QStringLiteral(
                                "%1 er slettet på serveren, men mappen kunne ikke flyttes til "
                                "papirkurven.")
                                .arg(c.name);
    local_.remove(c.name);
    stamps_.remove(c.name);
}

bool SyncEngine::fetchAndMerge(const QStringList& paths) {
    QHash<QString, FetchedCard> cards;
    QString error;
    if (!remote_.fetch(paths, cards, error))
        return fail(error);
    for (const QString& path : paths) {
        step();
        if (cards.contains(path))
            merge(path, cards.value(path));
    }
    addQueued();
    return pushQueued() && checkpoint(Save::WhenDue);
}

void SyncEngine::merge(const QString& path, const FetchedCard& fetched) {
    vcard::Card card;
    vcard::Contact contact;
    if (!contactFromServer(fetched.text, card, contact)) {
        report_.problems
            << QStringLiteral("Kortet %1 på serveren kan ikke læses og springes over.").arg(path);
        return;
    }
    const Fields server = fieldsOf(contact);
    if (state_.contacts.contains(path)) {
        const SyncedContact entry = state_.contacts.value(path);
        if (local_.contains(entry.name))
            mergeInto(entry.name, entry, card, server, fetched.etag);
        else if (!book_.exists(entry.name)) // deleted here, changed there: the change wins
            addHere(path, contact, server, fetched.etag);
        return;
    }
    SyncedContact entry;
    entry.path = path;
    entry.uid = uidOf(card);
    if (const QString pair = pairFor(contact.name); !pair.isEmpty())
        mergeInto(pair, entry, card, server, fetched.etag);
    else
        addHere(path, contact, server, fetched.etag);
}

QString SyncEngine::pairFor(const QString& name) const {
    for (auto it = local_.cbegin(); it != local_.cend(); ++it)
        if (!synced_.contains(it.key()) && SameText(it.key(), name))
            return it.key();
    return QString();
}

void SyncEngine::mergeInto(const QString& name, SyncedContact entry, const vcard::Card& card,
                           const Fields& server, const QByteArray& etag) {
    std::optional<vcard::Contact> contact = book_.read(name);
    if (!contact || deferred(name))
        return;
    const Fields local = local_.value(name);
    FieldMerge m = mergeFields(entry.local, local, entry.server, server, options_.now());
    report_.conflicts += m.conflicts;
    entry.name = name;
    if (m.result.value(kName) != name)
        entry.name = book_.rename(name, m.result.value(kName));
    m.result[kName] = entry.name;
    applyFields(m.result, *contact);
    if (m.changesLocal(local)) {
        if (book_.write(entry.name, *contact))
            ++report_.fromServer;
        else
            report_.problems << QStringLiteral("%1 kunne ikke gemmes.").arg(entry.name);
    }
    if (entry.name != name || m.changesLocal(local)) { // its files are read again next time
        stamps_.remove(name);
        stamps_.remove(entry.name);
    }
    // A folder renamed while the state still names the old one would look
    // deleted here to a run after a crash.
    renamed_ = renamed_ || entry.name != name;
    synced_ << entry.name;
    local_.remove(name);
    local_.insert(entry.name, m.result);
    entry.etag = etag;
    entry.server = server;
    entry.local = m.serverView;
    entry.local[kName] = entry.name;
    state_.contacts.insert(entry.path, entry);
    if (!m.toServer.isEmpty())
        queue_ << Push{entry.path, *contact, card, etag, m.toServer, m.result};
}

void SyncEngine::addHere(const QString& path, const vcard::Contact& contact, const Fields& server,
                         const QByteArray& etag) {
    newHere_ << NewHere{path, contact, server, etag};
}

void SyncEngine::addQueued() {
    const QList<NewHere> queue = std::exchange(newHere_, {});
    QList<vcard::Contact> contacts;
    for (const NewHere& n : queue)
        contacts << n.contact;
    QList<QByteArray> stamps;
    const QStringList names = book_.addAll(contacts, &stamps);
    for (int i = 0; i < queue.size(); ++i) {
        const NewHere& n = queue.at(i);
        const QString& name = names.at(i);
        if (name.isEmpty()) {
            report_.problems
                << QStringLiteral("%1 fra serveren kunne ikke oprettes.").arg(n.contact.name);
            deferred_ = true; // asked for again next time
            continue;
        }
        ++report_.fromServer;
        if (options_.pictureFromServer && !n.contact.photo.isEmpty())
            options_.pictureFromServer(book_.folderOf(name), n.contact);
        SyncedContact entry = state_.contacts.value(n.path);
        entry.path = n.path;
        entry.name = name;
        entry.etag = n.etag;
        entry.server = n.server;
        entry.local = n.server;
        entry.local[kName] = name;
        state_.contacts.insert(n.path, entry);
        synced_ << name;
        local_.insert(name, entry.local);
        if (!stamps.at(i).isEmpty())
            stamps_.insert(name, stamps.at(i));
    }
}

bool SyncEngine::pushQueued() {
    const QList<Push> queue = std::exchange(queue_, {});
    QList<RemoteBook::Upload> uploads;
    for (const Push& p : queue)
        uploads << RemoteBook::Upload{
            p.path, vcard::write({patchCard(p.serverCard, p.contact, p.fields)}), p.etag};
    const QList<Written> results = remote_.put(uploads);
    QString lost;
    for (int i = 0; i < queue.size(); ++i) {
        const Push& p = queue.at(i);
        const Written& w = results.at(i);
        if (w.status == 412) {
            report_.problems << QStringLiteral("%1 blev ændret på serveren imens; det flettes ved "
                                               "næste synkronisering.")
                                    .arg(p.contact.name);
        } else if (!w.error.isEmpty()) {
            refused(p.contact.name, w, lost);
        } else {
            SyncedContact& entry = state_.contacts[p.path];
            entry.etag = w.etag;
            entry.local = p.result;
            entry.server = sentFields(uploads.at(i).card);
            ++report_.toServer;
        }
    }
    return lost.isEmpty() || fail(lost);
}

bool SyncEngine::deleteThere(const SyncedContact& entry) {
    step();
    const Written w = remote_.remove(entry.path, entry.etag);
    if (w.status == 412) // changed there since: the next run brings it back here
        return true;
    if (!w.error.isEmpty() && w.status != 404)
        return fail(w.error);
    state_.contacts.remove(entry.path);
    ++report_.deletedThere;
    return true;
}

bool SyncEngine::putNew(const QStringList& names) {
    QList<SyncedContact> entries;
    QList<RemoteBook::Upload> uploads;
    for (const QString& name : names) {
        const std::optional<vcard::Contact> contact = book_.read(name);
        if (!contact) {
            step();
            continue;
        }
        SyncedContact entry;
        entry.name = name;
        entry.uid = QUuid::createUuid().toString(QUuid::WithoutBraces);
        entry.path = remote_.url().path(QUrl::FullyDecoded) + entry.uid + QStringLiteral(".vcf");
        uploads << RemoteBook::Upload{entry.path, vcard::write({newCard(*contact, entry.uid)}), {}};
        entries << entry;
    }
    const QList<Written> results = remote_.put(uploads);
    QString lost;
    for (int i = 0; i < entries.size(); ++i) {
        step();
        SyncedContact entry = entries.at(i);
        const Written& w = results.at(i);
        if (!w.error.isEmpty()) {
            refused(entry.name, w, lost);
            continue;
        }
        entry.etag = w.etag;
        entry.local = local_.value(entry.name);
        entry.server = sentFields(uploads.at(i).card);
        state_.contacts.insert(entry.path, entry);
        synced_ << entry.name;
        ++report_.toServer;
    }
    return lost.isEmpty() || fail(lost);
}

// A card the server would not take is that contact's problem; a request that
// failed on the way ends the run, once what the others did is kept.
void SyncEngine::refused(const QString& name, const Written& w, QString& lost) {
    if (w.status == 0) {
        if (lost.isEmpty())
            lost = w.error;
        return;
    }
    report_.problems << QStringLiteral("%1 kunne ikke gemmes på serveren: %2").arg(name, w.error);
}

bool SyncEngine::checkpoint(Save state) {
    bool ok = book_.saveList();
    if (state == Save::Now || renamed_ ||
        stateSaved_.hasExpired(qMax(kStateEveryMs, kWorkPerSave * saveMs_))) {
        QElapsedTimer saving;
        saving.start();
        keepStamps();
        ok = state_.save(options_.stateFile) && ok;
        saveMs_ = saving.elapsed();
        stateSaved_.start();
        renamed_ = false;
    }
    if (!ok && report_.error.isEmpty())
        report_.error = QStringLiteral("Synkroniseringens filer kunne ikke gemmes.");
    return ok;
}

// A stamp is kept only where the contact's files hold the fields the state
// has for it; the others are read next time.
void SyncEngine::keepStamps() {
    for (SyncedContact& c : state_.contacts) {
        const auto it = stamps_.constFind(c.name);
        c.stamp = it != stamps_.cend() && local_.value(c.name) == c.local ? *it : QByteArray();
    }
}

bool SyncEngine::fail(const QString& error) {
    report_.error = error;
    checkpoint();
    report_.error = error;
    return false;
}

bool SyncEngine::deferred(const QString& name) {
    if (!options_.leaveAlone || !options_.leaveAlone(name))
        return false;
    report_.problems
        << QStringLiteral("%1 er åben i et kort og synkroniseres næste gang.").arg(name);
    deferred_ = true;
    synced_ << name; // neither sent as new nor paired with another card
    return true;
}

void SyncEngine::step() {
    ++done_;
    if (options_.progress)
        options_.progress(done_, total_);
}

} // namespace sync
