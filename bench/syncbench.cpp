// The sync against Radicale on loopback: the first sync of a whole address
// book from the server into an empty desktop and from the desktop to an
// empty server, each against vdirsyncer doing the same transfer between the
// server and a folder of .vcf files in the same run; then a sync with one
// contact changed here and one changed on the server.
//
//   sync_bench [--runs N] [--contacts N]

#include "../tests/sync/davserver.h"
#include "benchrunner.h"
#include "card/cardfiles.h"
#include "contactlist/listfile.h"
#include "storage/textfile.h"
#include "sync/davxml.h"
#include "sync/syncengine.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <cstdio>
#include <stdexcept>

namespace {

// A card as a phone keeps it: phones, mails, an address, a company, a note.
QByteArray phoneCard(int i) {
    const QByteArray n = QByteArray::number(i);
    return "BEGIN:VCARD\r\nVERSION:3.0\r\nUID:bench-" + n + "\r\nN:Holm " + n +
           ";Anne;;;\r\nFN:Anne Holm " + n + "\r\nTEL;TYPE=CELL:+45 20 30 " + n +
           "\r\nTEL;TYPE=WORK:+45 86 12 34 56\r\nEMAIL;TYPE=HOME:anne" + n +
           "@example.dk\r\nADR;TYPE=HOME:;;Grønnegade " + n +
           ";Aarhus C;;8000;Danmark\r\nORG:Firma A/S;Salg\r\nTITLE:Sælger\r\n"
           "NOTE:Mødt på messen i Herning.\r\nEND:VCARD\r\n";
}

// Ends the bench through main, so that every server started is stopped.
[[noreturn]] void fail(const QString& why) {
    throw std::runtime_error(why.toStdString());
}

double loadAverage() {
    QByteArray text;
    storage::readFileBytes(QStringLiteral("/proc/loadavg"), text, 4096);
    return text.split(' ').value(0).toDouble();
}

// Cards put into Radicale's folder behind its back are read into its caches
// and given a history entry (a file synced to disk per card) at the first
// request that lists them or asks for a sync token; a card that came in
// through PUT has both already. That one-off work is the server's, not the
// transfer's, so it is done before either client is timed.
void warm(DavServer& s) {
    sync::DavAccount account{s.addressBook(), s.user(), s.password()};
    account.timeoutMs = 600'000; // thousands of files synced to disk one by one
    sync::DavClient client(account);
    const sync::DavResponse r = client.send(
        "PROPFIND", s.addressBook(), {{"Depth", "1"}},
        sync::davxml::propfind({QStringLiteral("getetag"), QStringLiteral("sync-token")}));
    if (r.status != 207)
        fail(QStringLiteral("the server did not list its cards: %1 %2").arg(r.status).arg(r.error));
}

// A fresh Radicale with `cards` cards in its address book.
std::unique_ptr<DavServer> server(int cards) {
    auto s = std::make_unique<DavServer>(DavServer::Radicale);
    QString error;
    if (!s->start(error))
        fail(error);
    for (int i = 0; i < cards; ++i)
        if (!storage::writeBytes(s->addressBookFolder() + QStringLiteral("bench-%1.vcf").arg(i),
                                 phoneCard(i)))
            fail(QStringLiteral("the cards could not be put into %1").arg(s->addressBookFolder()));
    warm(*s);
    return s;
}

struct Desktop {
    QTemporaryDir dir;
    QString KontaktMappe = dir.path() + QStringLiteral("/Kontakter/");
    QString stateFile = dir.path() + QStringLiteral("/tilstand.json");

    Desktop() { QDir().mkpath(KontaktMappe); }

    sync::SyncReport sync(DavServer& s) {
        sync::DavClient client({s.addressBook(), s.user(), s.password()});
        sync::SyncOptions options;
        options.KontaktMappe = KontaktMappe;
        options.stateFile = stateFile;
        return sync::SyncEngine(client, s.addressBook(), options).run();
    }
};

// A desktop holding the contacts of `cards` cards, written as the program
// writes them.
void fill(Desktop& d, int cards) {
    std::vector<TReopenRec> entries;
    for (int i = 0; i < cards; ++i) {
        vcard::Card parsed;
        vcard::Contact c;
        sync::contactFromServer(phoneCard(i), parsed, c);
        const QString folder = d.KontaktMappe + c.name;
        QDir().mkpath(folder);
        card::gemKontaktInfo(folder, c.info);
        entries.push_back(TReopenRec{c.name, folder, 0, 0});
    }
    writeListFile(listFilePath(d.KontaktMappe), entries);
}

// A desktop copied from another: its list names its own folders.
void relist(Desktop& d) {
    std::vector<TReopenRec> entries;
    readListFile(listFilePath(d.KontaktMappe), entries);
    for (TReopenRec& r : entries)
        r.Filnavn = d.KontaktMappe + r.Caption;
    writeListFile(listFilePath(d.KontaktMappe), entries);
}

// vdirsyncer between `s` and `folder`: discovered untimed, the sync timed.
double vdirsyncer(DavServer& s, const QString& folder, const QString& work) {
    QDir().mkpath(folder);
    const QString conf = work + QStringLiteral("/vdirsyncer.conf");
    storage::writeBytes(
        conf, QStringLiteral("[general]\nstatus_path = \"%1/status/\"\n"
                             "[pair p]\na = \"here\"\nb = \"server\"\ncollections = null\n"
                             "[storage here]\ntype = \"filesystem\"\npath = \"%2\"\n"
                             "fileext = \".vcf\"\n[storage server]\ntype = \"carddav\"\n"
                             "url = \"%3\"\nusername = \"%4\"\npassword = \"%5\"\n")
                  .arg(work, folder, s.addressBook().toString(), s.user(), s.password())
                  .toUtf8());
    const auto run = [&conf](const QString& command) {
        QProcess p;
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(QStringLiteral("vdirsyncer"), {QStringLiteral("-c"), conf, command});
        p.write("y\ny\n");
        p.closeWriteChannel();
        if (!p.waitForFinished(3'600'000) || p.exitCode() != 0)
            fail(QStringLiteral("vdirsyncer %1: %2").arg(command, QString::fromUtf8(p.readAll())));
    };
    run(QStringLiteral("discover"));
    QElapsedTimer t;
    t.start();
    run(QStringLiteral("sync"));
    return t.nsecsElapsed() / 1e6;
}

double timed(const char* what, const std::function<sync::SyncReport()>& work,
             const std::function<bool(const sync::SyncReport&)>& expected) {
    QElapsedTimer t;
    t.start();
    const sync::SyncReport r = work();
    const double ms = t.nsecsElapsed() / 1e6;
    if (!r.ok() || !expected(r))
        fail(QStringLiteral("%5: unexpected sync: %1 from, %2 to, error %3, problems %4")
                 .arg(r.fromServer)
                 .arg(r.toServer)
                 .arg(r.error, r.problems.join(QStringLiteral("; ")).left(300),
                      QString::fromLatin1(what)));
    return ms;
}

void editThere(DavServer& s, int i) {
    sync::DavClient client({s.addressBook(), s.user(), s.password()});
    QByteArray changed = phoneCard(i);
    changed.replace("Sælger", "Salgschef");
    const QUrl url = s.addressBook().resolved(QUrl(QStringLiteral("bench-%1.vcf").arg(i)));
    if (!client.send("PUT", url, {{"Content-Type", "text/vcard"}}, changed).success())
        fail(QStringLiteral("the phone's edit was not taken"));
}

} // namespace

int measure(const QCoreApplication& app);

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    try {
        return measure(app);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "sync_bench: %s\n", e.what());
        return 1;
    }
}

int measure(const QCoreApplication& app) {
    const bench::Arguments args(app.arguments(), {QStringLiteral("--contacts")});
    const int n = qMax(1, args.number(QStringLiteral("--contacts"), 2000));
    if (!DavServer::installed(DavServer::Radicale) ||
        QStandardPaths::findExecutable(QStringLiteral("vdirsyncer")).isEmpty())
        fail(QStringLiteral("radicale and vdirsyncer are needed (tools/deps.sh installs them)"));
    std::printf("Sync of %d contacts with Radicale on 127.0.0.1, %d runs; load average %.2f\n", n,
                args.runs, loadAverage());

    Desktop full;
    fill(full, n);
    QTemporaryDir vcfs;
    for (int i = 0; i < n; ++i)
        storage::writeBytes(vcfs.filePath(QStringLiteral("bench-%1.vcf").arg(i)), phoneCard(i));
    const auto copyTree = [](const QString& from, const QString& to) {
        QDir().mkpath(to);
        QProcess::execute(QStringLiteral("cp"),
                          {QStringLiteral("-r"), from + QStringLiteral("/."), to});
    };

    bench::Measurement down{"zunKontakter", {}}, downV{"vdirsyncer", {}};
    bench::Measurement up{"zunKontakter", {}}, upV{"vdirsyncer", {}};
    bench::Measurement oneHere{"one contact changed here", {}},
        oneThere{"one contact changed on the server", {}};
    for (int run = 0; run < args.runs; ++run) {
        {
            auto s = server(n);
            Desktop empty;
            down.ms.push_back(timed(
                "server -> empty desktop", [&] { return empty.sync(*s); },
                [n](const sync::SyncReport& r) { return r.fromServer == n; }));
            QTemporaryDir work;
            downV.ms.push_back(vdirsyncer(*s, work.filePath(QStringLiteral("vcf")), work.path()));
            editThere(*s, 11);
            oneThere.ms.push_back(timed(
                "one changed there", [&] { return empty.sync(*s); },
                [](const sync::SyncReport& r) { return r.fromServer == 1 && r.toServer == 0; }));
        }
        {
            auto s = server(0);
            Desktop d;
            copyTree(full.dir.path(), d.dir.path());
            relist(d);
            // A person's contacts are older than the two seconds within which
            // a changed file is read again, not trusted by its size and times.
            QThread::msleep(2100);
            up.ms.push_back(timed(
                "desktop -> empty server", [&] { return d.sync(*s); },
                [n](const sync::SyncReport& r) { return r.toServer == n; }));
            // One contact changed on either side: that one goes, nothing else.
            vcard::Card parsed;
            vcard::Contact c;
            sync::contactFromServer(phoneCard(7), parsed, c);
            c.info.info2 = QStringLiteral("+45 11 22 33 44");
            card::gemKontaktInfo(d.KontaktMappe + c.name, c.info);
            oneHere.ms.push_back(timed(
                "one changed here", [&] { return d.sync(*s); },
                [](const sync::SyncReport& r) { return r.toServer == 1 && r.fromServer == 0; }));
        }
        {
            auto s = server(0);
            QTemporaryDir work;
            const QString folder = work.filePath(QStringLiteral("vcf"));
            copyTree(vcfs.path(), folder);
            upV.ms.push_back(vdirsyncer(*s, folder, work.path()));
        }
    }
    bench::printTable("First sync, server -> empty desktop", downV, {down});
    bench::printTable("First sync, desktop -> empty server", upV, {up});
    std::printf("\nOne contact changed (ms): here %.0f (min %.0f), on the server %.0f (min %.0f)\n",
                oneHere.median(), oneHere.min(), oneThere.median(), oneThere.min());
    std::printf("Load average at the end %.2f\n", loadAverage());
    return 0;
}
