#include "syncfixture.h"

#include "card/cardfiles.h"
#include "contactlist/listfile.h"
#include "sync/davxml.h"
#include "sync/hrefs.h"
#include "sync/localbook.h"
#include "sync/remotebook.h"

#include <QDir>
#include <QFileInfo>
#include <QTest>

using sync::Fields;

SyncFixture::SyncFixture(DavServer::Kind kind)
    : server(kind), KontaktMappe(dir.path() + "/Kontakter/"), stateFile(dir.path() + "/synk.json") {
    QDir().mkpath(KontaktMappe);
}

bool SyncFixture::start(QString& error) {
    return server.start(error);
}

void SyncFixture::addHere(const QString& name, const QMap<QString, QString>& fields,
                          int favourite) {
    vcard::Contact c;
    c.name = name;
    c.info = TKontaktInfo(name);
    c.favourite = favourite;
    Fields f = sync::fieldsOf(c);
    f.insert(fields);
    sync::applyFields(f, c);
    QDir().mkpath(KontaktMappe + name);
    QVERIFY(card::gemKontaktInfo(KontaktMappe + name, c.info));
    std::vector<TReopenRec> entries;
    readListFile(listFilePath(KontaktMappe), entries);
    entries.insert(entries.begin(), TReopenRec{name, KontaktMappe + name, favourite, 0});
    writeListFile(listFilePath(KontaktMappe), entries);
}

std::optional<vcard::Contact> SyncFixture::here(const QString& name) const {
    sync::LocalBook book(KontaktMappe);
    QString problem;
    return book.load(problem) ? book.read(name) : std::nullopt;
}

QStringList SyncFixture::namesHere() const {
    sync::LocalBook book(KontaktMappe);
    QString problem;
    book.load(problem);
    QStringList names = book.names();
    names.sort();
    return names;
}

void SyncFixture::editHere(const QString& name, const QString& key, const QString& value) {
    sync::LocalBook book(KontaktMappe);
    QString problem;
    QVERIFY(book.load(problem));
    std::optional<vcard::Contact> c = book.read(name);
    QVERIFY(c);
    Fields f = sync::fieldsOf(*c);
    f[key] = value;
    sync::applyFields(f, *c);
    QVERIFY(book.write(name, *c));
    QVERIFY(book.saveList());
}

void SyncFixture::deleteHere(const QString& name) {
    QVERIFY(QDir(KontaktMappe + name).removeRecursively());
    std::vector<TReopenRec> entries;
    readListFile(listFilePath(KontaktMappe), entries);
    entries.erase(std::remove_if(entries.begin(), entries.end(),
                                 [&](const TReopenRec& r) { return r.Caption == name; }),
                  entries.end());
    writeListFile(listFilePath(KontaktMappe), entries);
}

void SyncFixture::renameHere(const QString& name, const QString& to) {
    QVERIFY(QDir().rename(KontaktMappe + name, KontaktMappe + to));
    std::vector<TReopenRec> entries;
    readListFile(listFilePath(KontaktMappe), entries);
    for (TReopenRec& r : entries)
        if (r.Caption == name)
            r = TReopenRec{to, KontaktMappe + to, r.Favorit, r.Familie};
    writeListFile(listFilePath(KontaktMappe), entries);
}

bool SyncFixture::inTrash(const QString& name) const {
    const QString files = qEnvironmentVariable("XDG_DATA_HOME") + "/Trash/files/";
    return QFileInfo(files + name + "/kontaktfil.txt").isFile();
}

sync::DavClient SyncFixture::phone() {
    sync::DavAccount account{server.root(), server.user(), server.password()};
    account.trustedCertificates << server.fingerprint(); // over TLS: the phone knows it
    return sync::DavClient(account);
}

void SyncFixture::putThere(const QString& file, const QByteArray& card) {
    sync::DavClient client = phone();
    const sync::DavResponse r = client.send("PUT", server.addressBook().resolved(QUrl(file)),
                                            {{"Content-Type", "text/vcard"}}, card);
    QVERIFY2(r.success(), qPrintable(QString::number(r.status) + r.error));
}

QMap<QString, QByteArray> SyncFixture::cardsThere() {
    sync::DavClient client = phone();
    sync::RemoteBook book(client, server.addressBook());
    const sync::RemoteChanges all = book.changesSince(QString(), {});
    QHash<QString, sync::FetchedCard> cards;
    QString error;
    if (!all.changed.isEmpty())
        book.fetch(all.changed.keys(), cards, error);
    QMap<QString, QByteArray> out;
    for (auto it = cards.cbegin(); it != cards.cend(); ++it)
        out.insert(it.key(), it.value().text);
    return out;
}

QStringList SyncFixture::changedSinceToken() {
    const QString token = sync::SyncState::load(stateFile).token;
    if (token.isEmpty())
        return {"no token"};
    sync::DavClient client = phone();
    const sync::RemoteChanges r =
        sync::RemoteBook(client, server.addressBook()).changesSince(token, {});
    QStringList paths = r.changed.keys() + r.gone.values();
    if (!r.error.isEmpty())
        paths << r.error;
    return paths;
}

QString SyncFixture::pathOf(const QString& fn) {
    const QMap<QString, QByteArray> cards = cardsThere();
    for (auto it = cards.cbegin(); it != cards.cend(); ++it) {
        const vcard::ReadResult r = vcard::read(it.value());
        const vcard::Property* p = r.cards.isEmpty() ? nullptr : r.cards.first().first("FN");
        if (p && p->text() == fn)
            return it.key();
    }
    return QString();
}

QByteArray SyncFixture::cardThere(const QString& fn) {
    const QString path = pathOf(fn);
    return path.isEmpty() ? QByteArray() : cardsThere().value(path);
}

void SyncFixture::editThere(const QString& fn, const QByteArray& from, const QByteArray& to) {
    QByteArray card = cardThere(fn);
    QVERIFY2(card.contains(from), card.constData());
    card.replace(from, to);
    sync::DavClient client = phone();
    const sync::DavResponse r =
        client.send("PUT", sync::hrefs::urlOf(server.addressBook(), pathOf(fn)),
                    {{"Content-Type", "text/vcard"}}, card);
    QVERIFY2(r.success(), qPrintable(QString::number(r.status) + r.error));
}

void SyncFixture::deleteThere(const QString& fn) {
    sync::DavClient client = phone();
    const QString path = pathOf(fn);
    QVERIFY(!path.isEmpty());
    QVERIFY(client.send("DELETE", sync::hrefs::urlOf(server.addressBook(), path)).success());
}

sync::SyncReport SyncFixture::sync(int timeoutMs) {
    sync::DavAccount account{via.isEmpty() ? server.addressBook() : via, server.user(),
                             server.password()};
    account.timeoutMs = timeoutMs;
    sync::DavClient client(account);
    client.setCancelled([this] { return cancelled; });
    sync::SyncOptions options;
    options.KontaktMappe = KontaktMappe;
    options.stateFile = stateFile;
    options.batchSize = 3; // several batches even in small tests
    options.now = [] { return QDateTime(QDate(2026, 12, 15), QTime(21, 45)); };
    if (during)
        options.progress = [this](int, int) { during(); };
    return sync::SyncEngine(client, account.url, options).run();
}

QString SyncFixture::differences() {
    QMap<QString, Fields> there;
    for (const QByteArray& text : cardsThere()) {
        vcard::Card card;
        vcard::Contact c;
        if (!sync::contactFromServer(text, card, c))
            return "unreadable card on the server: " + QString::fromUtf8(text);
        if (there.contains(c.name))
            return "twice on the server: " + c.name;
        there.insert(c.name, sync::fieldsOf(c));
    }
    QStringList diffs;
    const QStringList names = namesHere();
    for (const QString& name : names) {
        if (!there.contains(name)) {
            diffs << "only here: " + name;
            continue;
        }
        const Fields mine = sync::fieldsOf(*here(name));
        const Fields theirs = there.take(name);
        for (auto it = mine.cbegin(); it != mine.cend(); ++it)
            if (it.value() != theirs.value(it.key()))
                diffs << QStringLiteral("%1.%2: here \"%3\", there \"%4\"")
                             .arg(name, it.key(), it.value(), theirs.value(it.key()));
    }
    for (const QString& name : there.keys())
        diffs << "only there: " + name;
    return diffs.join('\n');
}

QByteArray phoneCard(const QString& uid, const QString& fn, const QString& extra) {
    return QStringLiteral("BEGIN:VCARD\r\nVERSION:3.0\r\nUID:%1\r\nFN:%2\r\nN:%2;;;;\r\n%3"
                          "END:VCARD\r\n")
        .arg(uid, fn, extra)
        .toUtf8();
}
