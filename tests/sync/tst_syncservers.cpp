#include "card/cardfiles.h"
#include "faultproxy.h"
#include "sandbox.h"
#include "sync/discovery.h"
#include "syncfixture.h"
#include "testprogram.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>

// Two-way sync against real servers started here; every test runs against
// each server that is installed.
class SyncServersTest : public QObject {
    Q_OBJECT

    Sandbox sandbox; // the desktop trash lands in here
    std::unique_ptr<SyncFixture> f;

    // Starts the row's server, or skips when it is not installed.
    bool begin() {
        QFETCH_GLOBAL(int, kind);
        const auto k = DavServer::Kind(kind);
        if (!DavServer::installed(k)) {
            QTest::qSkip(
                qPrintable(DavServer::program(k) + " is not installed (tools/deps.sh installs it)"),
                __FILE__, __LINE__);
            return false;
        }
        f = std::make_unique<SyncFixture>(k);
        QString error;
        if (!f->start(error))
            QTest::qFail(qPrintable(error), __FILE__, __LINE__);
        return error.isEmpty();
    }

    // A sync that must succeed; then one more that finds nothing to do.
    void syncedAndSettled() {
        const sync::SyncReport r = f->sync();
        QVERIFY2(r.ok(), qPrintable(r.error));
        QVERIFY2(r.problems.isEmpty(), qPrintable(r.problems.join('\n')));
        const sync::SyncReport again = f->sync();
        QVERIFY2(again.ok(), qPrintable(again.error));
        QCOMPARE(again.fromServer + again.toServer + again.trashedHere + again.deletedThere, 0);
        QCOMPARE(f->differences(), QString());
    }

private slots:
    void initTestCase_data() {
        QTest::addColumn<int>("kind");
        QTest::newRow("radicale") << int(DavServer::Radicale);
        QTest::newRow("xandikos") << int(DavServer::Xandikos);
    }
    void cleanup() { f.reset(); } // stops the server, also after a failure

    void firstSyncFromAFullServer() {
        if (!begin())
            return;
        f->putThere("a.vcf",
                    phoneCard("a", "Anne Holm",
                              "TEL;TYPE=CELL:+45 11 22 33 44\r\nTEL;TYPE=HOME:86 12 34 56\r\n"
                              "EMAIL;TYPE=HOME:anne@example.org\r\n"
                              "CATEGORIES:Favorit,Bridge\r\nX-PHONE-THING:kept\r\n"));
        f->putThere("b%20c.vcf", phoneCard("b", "Bo/Berg"));
        f->putThere("c.vcf", phoneCard("c", "Carl"));
        syncedAndSettled();
        QCOMPARE(f->namesHere(), (QStringList{"Anne Holm", "Bo Berg", "Carl"}));
        const auto anne = f->here("Anne Holm");
        QCOMPARE(anne->info.info2, QString("+45 11 22 33 44"));
        QCOMPARE(anne->info.info5, QString("anne@example.org"));
        QCOMPARE(anne->favourite, 1);
        QVERIFY2(anne->info.Memo5.contains("86 12 34 56"), qPrintable(anne->info.Memo5));
    }

    void firstSyncFromAFullDesktop() {
        if (!begin())
            return;
        f->addHere("Dorte", {{"info2", "20 30 40 50"}, {"Memo1", "Vej 1\r\n8000 Aarhus"}}, 1);
        f->addHere("Erik", {{"info4", "01.02.1990"}, {"Memo5", "To linjer\r\nnoter"}});
        syncedAndSettled();
        QVERIFY(f->cardThere("Dorte").contains("20 30 40 50"));
        QVERIFY(f->cardThere("Erik").contains("1990"));
    }

    // Edits on both sides, made while the program was closed; the server's
    // card keeps what the desktop has no field for.
    void editsOnEachSide() {
        if (!begin())
            return;
        f->putThere("a.vcf", phoneCard("a", "Anne",
                                       "TEL;TYPE=CELL:11\r\nTEL;TYPE=HOME:22\r\nTEL;TYPE=FAX:33\r\n"
                                       "RELATED;TYPE=spouse:Bo\r\nCATEGORIES:Bridge\r\n"
                                       "X-PHONE-THING:kept\r\n"));
        f->addHere("Frede", {{"info2", "55"}});
        syncedAndSettled();

        f->editHere("Anne", "info5", "anne@example.org");
        f->editHere("Anne", "favorit", "1");
        f->editThere("Frede", "cell:55", "cell:56"); // not inside the UID
        const sync::SyncReport r = f->sync();
        QVERIFY2(r.ok(), qPrintable(r.error));
        QCOMPARE(r.fromServer, 1);
        QCOMPARE(r.toServer, 1);
        QCOMPARE(f->here("Frede")->info.info2, QString("56"));
        const QByteArray anne = f->cardThere("Anne");
        for (const char* kept : {"TEL;TYPE=HOME:22", "TEL;TYPE=FAX:33", "RELATED", "Bridge",
                                 "X-PHONE-THING:kept", "N:Anne", "UID:a"})
            QVERIFY2(anne.contains(kept), anne.constData());
        QVERIFY(anne.contains("anne@example.org"));
        QVERIFY(anne.contains("Favorit"));
        syncedAndSettled();
    }

    void deletionsOnEachSide() {
        if (!begin())
            return;
        f->putThere("a.vcf", phoneCard("a", "Anne"));
        f->addHere("Gitte", {});
        f->addHere("Hans", {});
        syncedAndSettled();

        f->deleteThere("Anne");
        f->deleteHere("Gitte");
        const sync::SyncReport r = f->sync();
        QVERIFY2(r.ok(), qPrintable(r.error));
        QCOMPARE(r.trashedHere, 1);
        QCOMPARE(r.deletedThere, 1);
        QVERIFY(f->inTrash("Anne")); // never away for good
        QCOMPARE(f->namesHere(), QStringList{"Hans"});
        syncedAndSettled();
    }

    void anEmptiedContactsFolderDeletesNothingThere() {
        if (!begin())
            return;
        f->addHere("Gitte", {{"info2", "1"}});
        f->addHere("Hans", {});
        syncedAndSettled();
        f->deleteHere("Gitte");
        f->deleteHere("Hans");
        const sync::SyncReport r = f->sync();
        QVERIFY2(r.ok(), qPrintable(r.error));
        QCOMPARE(r.deletedThere, 0);
        QCOMPARE(r.problems.size(), 1);
        QCOMPARE(f->namesHere(), (QStringList{"Gitte", "Hans"}));
        QCOMPARE(f->here("Gitte")->info.info2, QString("1"));
        QCOMPARE(f->differences(), QString());
    }

    // A contact deleted on one side and changed on the other is kept.
    void deletedOnOneSideChangedOnTheOther() {
        if (!begin())
            return;
        f->putThere("a.vcf", phoneCard("a", "Anne"));
        f->addHere("Ib", {});
        syncedAndSettled();
        f->editHere("Anne", "info2", "12");
        f->deleteThere("Anne");
        f->deleteHere("Ib");
        f->editThere("Ib", "FN:Ib", "FN:Ib\r\nTEL;TYPE=CELL:34");
        syncedAndSettled();
        QCOMPARE(f->here("Anne")->info.info2, QString("12"));
        QCOMPARE(f->here("Ib")->info.info2, QString("34"));
    }

    void conflicts() {
        if (!begin())
            return;
        f->putThere("a.vcf", phoneCard("a", "Anne", "TEL;TYPE=CELL:11\r\nEMAIL:a@x.dk\r\n"));
        syncedAndSettled();
        // the same field on both sides: the desktop's value stays, the
        // server's goes into the notes; different fields: both are taken
        f->editHere("Anne", "info2", "12");
        f->editThere("Anne", "TEL;TYPE=CELL:11", "TEL;TYPE=CELL:13\r\nTITLE:Lektor");
        const sync::SyncReport r = f->sync();
        QVERIFY2(r.ok(), qPrintable(r.error));
        QCOMPARE(r.conflicts, 1);
        const auto anne = f->here("Anne");
        QCOMPARE(anne->info.info2, QString("12"));
        QCOMPARE(anne->info.Memo3, QString("Lektor"));
        QVERIFY2(anne->info.Memo5.contains("15.12.2026 21:45 fra serveren – Mobil: 13"),
                 qPrintable(anne->info.Memo5));
        syncedAndSettled();
    }

    void renamedHere() {
        if (!begin())
            return;
        f->addHere("Jens", {{"info2", "77"}});
        syncedAndSettled();
        f->renameHere("Jens", "Jens Ravn");
        const sync::SyncReport r = f->sync();
        QVERIFY2(r.ok(), qPrintable(r.error));
        QCOMPARE(r.deletedThere, 0);
        QCOMPARE(r.toServer, 1);
        QCOMPARE(f->cardsThere().size(), 1);
        syncedAndSettled();
    }

    // Contacts untouched since the last sync are known by their files' sizes
    // and times, not read again; every kind of change made while the program
    // was closed still shows in them.
    void editsWhileClosedFoundByTheirFiles() {
        if (!begin())
            return;
        f->addHere("Ane", {{"info2", "20 30 40 50"}});
        f->addHere("Bent", {{"info2", "20 30 40 50"}});
        f->addHere("Cille", {{"Memo1", "Vej 1"}});
        f->addHere("Dan", {{"info2", "1"}});
        QVERIFY(f->sync().ok());
        QTest::qWait(2100); // files changed this shortly before are read, not stamped
        syncedAndSettled();
        for (const sync::SyncedContact& c : sync::SyncState::load(f->stateFile).contacts)
            QVERIFY2(!c.stamp.isEmpty(), qPrintable(c.name));

        f->editHere("Ane", "info2", "20 30 40 51"); // the same size
        // In place by another program, and the old time put back on the file.
        QFile bent(f->KontaktMappe + "Bent/" + card::kCardFile);
        const QDateTime modified = QFileInfo(bent).lastModified();
        QVERIFY(bent.open(QIODevice::ReadWrite));
        const QByteArray text = bent.readAll();
        QVERIFY(bent.seek(0));
        QCOMPARE(bent.write(QByteArray(text).replace("20 30 40 50", "20 30 40 51")), text.size());
        QVERIFY(bent.flush());
        QVERIFY(bent.setFileTime(modified, QFileDevice::FileModificationTime));
        bent.close();
        QVERIFY(QFile::remove(f->KontaktMappe + "Cille/" + card::memoFileName(0)));
        QTest::qWait(2100); // the program opens later: the changes are not new any more
        const sync::SyncReport r = f->sync();
        QVERIFY2(r.ok(), qPrintable(r.error));
        QCOMPARE(r.toServer, 3);
        QVERIFY(f->cardThere("Ane").contains("20 30 40 51"));
        QVERIFY(f->cardThere("Bent").contains("20 30 40 51"));
        QVERIFY(!f->cardThere("Cille").contains("Vej 1"));
        syncedAndSettled();
    }

    // The cards a run sent are not told back to the next run as the server's
    // changes; a card the phone changes while the run sends still is.
    void ownChangesNotToldBack() {
        if (!begin())
            return;
        f->putThere("a.vcf", phoneCard("a", "Anne"));
        f->addHere("Bo", {{"info2", "1"}});
        f->addHere("Cille", {});
        syncedAndSettled();
        f->editHere("Bo", "info2", "2");
        f->deleteHere("Cille");
        f->addHere("Dan", {{"info2", "4"}});
        sync::SyncReport r = f->sync();
        QVERIFY2(r.ok(), qPrintable(r.error));
        QCOMPARE(r.toServer + r.deletedThere, 3);
        QCOMPARE(f->changedSinceToken(), QStringList());

        f->editHere("Bo", "info2", "3");
        bool edited = false;
        f->during = [&] {
            if (!std::exchange(edited, true))
                f->editThere("Anne", "FN:Anne", "FN:Anne\r\nTEL;TYPE=CELL:5");
        };
        r = f->sync();
        f->during = nullptr;
        QVERIFY2(r.ok(), qPrintable(r.error));
        QCOMPARE(r.toServer, 1);
        const QStringList told = f->changedSinceToken(); // the phone's edit and our own
        // Exactly a.vcf: our own cards' names are UUIDs, which may end in "a" too.
        QVERIFY2(told.filter(QRegularExpression("/a\\.vcf$")).size() == 1,
                 qPrintable(told.join(' ')));
        r = f->sync();
        QCOMPARE(r.fromServer, 1);
        QCOMPARE(f->here("Anne")->info.info2, QString("5"));
        syncedAndSettled();
    }

    // Contacts the sync made are known by their files' stamps at once, not
    // read again; an edit made right after, of the same size, still shows.
    void editedRightAfterTheSyncMadeIt() {
        if (!begin())
            return;
        f->putThere("a.vcf", phoneCard("a", "Anne", "TEL;TYPE=CELL:11\r\n"));
        f->putThere("b.vcf", phoneCard("b", "Bo", "TEL;TYPE=CELL:21\r\n"));
        QVERIFY(f->sync().ok());
        for (const sync::SyncedContact& c : sync::SyncState::load(f->stateFile).contacts)
            QVERIFY2(!c.stamp.isEmpty(), qPrintable(c.name));
        // In place, as another program might write it.
        QFile anne(f->KontaktMappe + "Anne/" + card::kCardFile);
        QVERIFY(anne.open(QIODevice::ReadWrite));
        const QByteArray text = anne.readAll();
        QVERIFY(anne.seek(0));
        QCOMPARE(anne.write(QByteArray(text).replace("\r\n11\r\n", "\r\n12\r\n")), text.size());
        anne.close();
        const sync::SyncReport r = f->sync();
        QVERIFY2(r.ok(), qPrintable(r.error));
        QCOMPARE(r.toServer, 1);
        QVERIFY(f->cardThere("Anne").contains("12"));
        syncedAndSettled();
    }

    void serverWithoutSyncCollection() {
        if (!begin())
            return;
        FaultProxy proxy(f->server.port());
        proxy.refuseSyncCollection = true;
        f->via = proxy.url(f->server.addressBook());
        f->putThere("a.vcf", phoneCard("a", "Anne"));
        f->putThere("b.vcf", phoneCard("b", "Bo"));
        QVERIFY(f->sync().ok());
        f->deleteThere("Bo");
        f->editThere("Anne", "FN:Anne", "FN:Anne\r\nTEL;TYPE=WORK:99");
        const sync::SyncReport r = f->sync();
        QVERIFY2(r.ok(), qPrintable(r.error));
        QCOMPARE(r.trashedHere, 1);
        QCOMPARE(f->here("Anne")->info.info3, QString("99"));
        QCOMPARE(f->differences(), QString());
    }

    // After each fault a later sync ends with both sides equal, nothing lost.
    void faults_data() {
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<int>("fault");
        QTest::newRow("500 on a card put") << QByteArray("PUT") << int(FaultProxy::ServerError);
        QTest::newRow("412 on a card put") << QByteArray("PUT") << int(FaultProxy::Precondition);
        QTest::newRow("dropped multiget") << QByteArray("REPORT") << int(FaultProxy::DropMidAnswer);
        QTest::newRow("no answer to the changes")
            << QByteArray("REPORT") << int(FaultProxy::NoAnswer);
        QTest::newRow("500 on delete") << QByteArray("DELETE") << int(FaultProxy::ServerError);
    }
    void faults() {
        if (!begin())
            return;
        QFETCH(QByteArray, method);
        QFETCH(int, fault);
        FaultProxy proxy(f->server.port());
        f->via = proxy.url(f->server.addressBook());
        f->putThere("a.vcf", phoneCard("a", "Anne", "TEL;TYPE=CELL:11\r\n"));
        f->putThere("b.vcf", phoneCard("b", "Bo"));
        f->addHere("Kaj", {{"info2", "40"}});
        syncedAndSettled();
        f->editHere("Anne", "info5", "anne@x.dk");
        f->editThere("Anne", "TEL;TYPE=CELL:11", "TEL;TYPE=CELL:12");
        f->addHere("Lis", {{"info2", "50"}});
        f->deleteHere("Kaj");
        f->putThere("m.vcf", phoneCard("m", "Mads"));

        proxy.breakNext(method, FaultProxy::Fault(fault),
                        method == "REPORT" && fault == FaultProxy::DropMidAnswer
                            ? QByteArray("addressbook-multiget")
                            : QByteArray());
        f->sync(1000); // ends early, or (412) leaves that contact for the next run
        QCOMPARE(proxy.faultsLeft(), 0);
        syncedAndSettled();
        const auto anne = f->here("Anne");
        QCOMPARE(anne->info.info2, QString("12"));
        QCOMPARE(anne->info.info5, QString("anne@x.dk"));
        QCOMPARE(f->namesHere(), (QStringList{"Anne", "Bo", "Lis", "Mads"}));
    }

    // The PUTs of a batch go several at once: one that fails on the way ends
    // the run, but what the others did is kept, and nothing goes twice.
    void aPutLostAmongOthers() {
        if (!begin())
            return;
        FaultProxy proxy(f->server.port());
        f->via = proxy.url(f->server.addressBook());
        for (const char* name : {"Asta", "Bent", "Carla"}) // one batch
            f->addHere(name, {{"info2", name}});
        proxy.breakNext("PUT", FaultProxy::NoAnswer);
        const sync::SyncReport r = f->sync(1000);
        QVERIFY(!r.ok());
        QCOMPARE(r.toServer, 2);
        QCOMPARE(sync::SyncState::load(f->stateFile).contacts.size(), 2);
        syncedAndSettled();
        QCOMPARE(f->cardsThere().size(), 3);
    }

    // Cancelled between two batches of PUTs: the run ends with the first
    // batch kept, and the next one sends the rest.
    void cancelledWhileSending() {
        if (!begin())
            return;
        for (const char* name : {"Asta", "Bent", "Carla", "Dorit", "Egon"})
            f->addHere(name, {{"info2", name}});
        f->during = [this] { f->cancelled = true; };
        const sync::SyncReport r = f->sync();
        f->during = nullptr;
        f->cancelled = false;
        QVERIFY(!r.ok());
        QCOMPARE(r.toServer, 3);
        syncedAndSettled();
        QCOMPARE(f->cardsThere().size(), 5);
    }

    // vdirsyncer, a client written elsewhere, reads what we put on the server
    // and puts a card there that we take in.
    void secondClient() {
        if (!begin())
            return;
        if (QStandardPaths::findExecutable("vdirsyncer").isEmpty())
            QSKIP("vdirsyncer is not installed (tools/deps.sh installs it)");
        f->addHere("Nina", {{"info2", "61 62 63 64"}, {"info5", "nina@example.org"}});
        syncedAndSettled();
        const QString folder = f->dir.path() + "/vdir/";
        QDir().mkpath(folder);
        writeFile(f->dir.path() + "/vdirsyncer.conf",
                  QStringLiteral("[general]\nstatus_path = \"%1/status/\"\n"
                                 "[pair p]\na = \"here\"\nb = \"server\"\ncollections = null\n"
                                 "[storage here]\ntype = \"filesystem\"\npath = \"%2\"\n"
                                 "fileext = \".vcf\"\n[storage server]\ntype = \"carddav\"\n"
                                 "url = \"%3\"\nusername = \"%4\"\npassword = \"%5\"\n")
                      .arg(f->dir.path(), folder, f->server.addressBook().toString(),
                           f->server.user(), f->server.password())
                      .toUtf8());
        const auto vdirsyncer = [&](const QString& command) {
            QProcess p;
            p.setProcessChannelMode(QProcess::MergedChannels);
            p.start("vdirsyncer", {"-c", f->dir.path() + "/vdirsyncer.conf", command});
            p.write("y\ny\n");
            p.closeWriteChannel();
            QVERIFY(p.waitForFinished(60'000));
            QVERIFY2(p.exitCode() == 0, p.readAll().constData());
        };
        vdirsyncer("discover");
        vdirsyncer("sync");
        const QStringList files = QDir(folder).entryList({"*.vcf"});
        QCOMPARE(files.size(), 1);
        const QByteArray nina = readFile(folder + files.first());
        for (const char* field : {"FN:Nina", "61 62 63 64", "nina@example.org"})
            QVERIFY2(nina.contains(field), nina.constData());

        writeFile(folder + "ole.vcf", phoneCard("ole", "Ole", "TEL;TYPE=CELL:42\r\n"));
        vdirsyncer("sync");
        syncedAndSettled();
        QCOMPARE(f->here("Ole")->info.info2, QString("42"));
    }

    void discoveryFromTheServerAddress() {
        if (!begin())
            return;
        for (const QUrl& start : {f->server.root(), f->server.addressBook()}) {
            sync::DavClient client({start, f->server.user(), f->server.password()});
            const sync::Discovery d = sync::discoverAddressBooks(client);
            QVERIFY2(d.error.isEmpty(), qPrintable(d.error));
            QCOMPARE(d.books.size(), 1);
            QCOMPARE(d.books.first().url, f->server.addressBook());
        }
    }
};

ZK_TEST(SyncServersTest)
#include "tst_syncservers.moc"
