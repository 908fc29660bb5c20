#include "card/cardfiles.h"
#include "contactlist/listfile.h"
#include "sandbox.h"
#include "sync/localbook.h"
#include "sync/syncsettings.h"
#include "sync/syncstate.h"
#include "testprogram.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

// The desktop's side of a sync without a server: new contacts made in one
// batch, the list changes handed over in the order they were made, and the
// account's settings and state files.
class LocalBookTest : public QObject {
    Q_OBJECT

    Sandbox sandbox; // the desktop trash lands in here

    static vcard::Contact contact(const QString& name, int favourite = 0) {
        vcard::Contact c;
        c.name = name;
        c.info = TKontaktInfo(name);
        c.info.info2 = QStringLiteral("20 30 40 50");
        c.favourite = favourite;
        return c;
    }

private slots:
    void newContactsAreMadeTogetherAndHandedOverInOrder() {
        QTemporaryDir dir;
        const QString mappe = dir.path() + "/Kontakter/";
        QDir().mkpath(mappe + "Anne");
        QList<sync::ListChanges> handed;
        sync::LocalBook book(mappe, [&](const sync::ListChanges& c) {
            handed << c;
            return sync::applyToListFile(mappe, c);
        });
        QString problem;
        QVERIFY(book.load(problem));
        const QStringList names =
            book.addAll({contact("Anne", 1), contact("anne"), contact("Bo"), contact("a/b")});
        // Anne's folder is there already; a name that cannot be a folder is none.
        QCOMPARE(names, QStringList({"Anne (2)", "anne", "Bo", ""}));
        QCOMPARE(handed.size(), 1);
        QCOMPARE(handed.first().written, QStringList({"Anne (2)", "anne", "Bo"}));
        std::vector<TReopenRec> list;
        QCOMPARE(readListFile(listFilePath(mappe), list), storage::ReadStatus::Ok);
        QCOMPARE(list.size(), size_t(3));
        QCOMPARE(list.front().Caption, QString("Anne (2)")); // in the order made, as an import
        QCOMPARE(list.front().Favorit, 1);
        QCOMPARE(list.back().Caption, QString("Bo"));
        QCOMPARE(book.read("Bo")->info.info2, QString("20 30 40 50"));
        QVERIFY(!QFileInfo::exists(mappe + "nyekontakter-synk.txt")); // the batch's journal is gone

        QVERIFY(book.rename("Bo", "Bo Lund") == "Bo Lund");
        QVERIFY(book.trash("anne"));
        QVERIFY(book.saveList());
        QCOMPARE(handed.size(), 2);
        QCOMPARE(handed.last().changes.size(), 2);
        QCOMPARE(handed.last().changes[0].kind, sync::ListChange::Rename);
        QCOMPARE(handed.last().changes[0].from, QString("Bo"));
        QCOMPARE(handed.last().changes[1].kind, sync::ListChange::Remove);
    }

    // The stamps of contacts just made are kept at once: their files show a
    // time before the write, so a write right after, of the same size and
    // within the same tick of the file system's clock, still changes them.
    void theStampsOfNewContactsShowALaterWrite() {
        QTemporaryDir dir;
        const QString mappe = dir.path() + "/Kontakter/";
        QDir().mkpath(mappe);
        sync::LocalBook book(mappe);
        QString problem;
        QVERIFY(book.load(problem));
        QList<QByteArray> stamps;
        QCOMPARE(book.addAll({contact("Anne"), contact("a/b")}, &stamps),
                 QStringList({"Anne", ""}));
        QCOMPARE(stamps.size(), 2);
        QCOMPARE(stamps.at(0), book.stamp("Anne").text);
        QVERIFY(stamps.at(1).isEmpty());
        const QString file = mappe + "Anne/" + card::kCardFile;
        QVERIFY(QFileInfo(file).lastModified() < QDateTime::currentDateTime().addMSecs(-2000));

        QFile in(file);
        QVERIFY(in.open(QIODevice::ReadWrite));
        const QByteArray text = in.readAll();
        QVERIFY(in.seek(0));
        QCOMPARE(in.write(QByteArray(text).replace("20 30 40 50", "20 30 40 51")), text.size());
        in.close();
        QVERIFY(book.stamp("Anne").text != stamps.at(0));
    }

    // A batch of the sync's cut short before its contacts were listed: its
    // folders go to the trash at the next sync; the import's are left to the
    // user, and listed contacts stay.
    void aSyncBatchCutShortIsRolledBack() {
        QTemporaryDir dir;
        const QString mappe = dir.path() + "/Kontakter/";
        for (const char* name : {"Anne", "Bo", "Cille"}) {
            QDir().mkpath(mappe + name);
            writeFile(mappe + name + "/" + card::kCardFile, "x");
        }
        writeListFile(listFilePath(mappe), {TReopenRec{"Bo", mappe + "Bo", 0, 0}});
        writeFile(mappe + "nyekontakter-synk.txt", "Anne\r\nBo\r\n");
        writeFile(mappe + "nyekontakter.txt", "Cille\r\n");
        sync::LocalBook book(mappe);
        QString problem;
        QVERIFY(book.load(problem));
        book.rollBackUnfinished();
        QVERIFY(!QFileInfo::exists(mappe + "Anne"));
        QVERIFY(QFileInfo::exists(qEnvironmentVariable("XDG_DATA_HOME") + "/Trash/files/Anne/" +
                                  card::kCardFile));
        QVERIFY(!QFileInfo::exists(mappe + "nyekontakter-synk.txt"));
        QVERIFY(QFileInfo::exists(mappe + "Bo/" + card::kCardFile));
        QVERIFY(QFileInfo::exists(mappe + "Cille/" + card::kCardFile));
        QVERIFY(QFileInfo::exists(mappe + "nyekontakter.txt"));
    }

    void aListThatCannotBeSavedLeavesNoNewFolders() {
        QTemporaryDir dir;
        const QString mappe = dir.path() + "/Kontakter/";
        QDir().mkpath(mappe);
        sync::LocalBook book(mappe, [](const sync::ListChanges&) { return false; });
        QString problem;
        QVERIFY(book.load(problem));
        QCOMPARE(book.addAll({contact("Anne"), contact("Bo")}), QStringList({"", ""}));
        QVERIFY(QDir(mappe).entryList(QDir::Dirs | QDir::NoDotAndDotDot).isEmpty());
        QVERIFY(book.names().isEmpty());
    }

    void theSettingsFileKeepsNoPasswordAndSurvivesDamage() {
        QTemporaryDir dir;
        const QString file = sync::syncSettingsPath(dir.path() + "/");
        sync::SyncSettings s;
        s.server = QUrl("https://anne:hemmelig@dav.eksempel.dk/");
        s.user = "anne";
        s.interval = sync::SyncInterval::Every60;
        s.trustedCertificates << "ab12";
        s.last.time = QDateTime(QDate(2026, 12, 15), QTime(21, 45));
        s.last.fromServer = 3;
        s.last.conflicts = 1;
        QVERIFY(s.save(file));
        QVERIFY(!readFile(file).contains("hemmelig"));
        const sync::SyncSettings back = sync::SyncSettings::load(file);
        QCOMPARE(back.server, QUrl("https://dav.eksempel.dk/"));
        QCOMPARE(back.interval, sync::SyncInterval::Every60);
        QCOMPARE(back.trustedCertificates, s.trustedCertificates);
        QCOMPARE(back.last.text(), "15.12.2026 21:45: 3 hentet, 1 konflikt gemt i noterne");

        writeFile(file, "{ not json");
        QString problem;
        QVERIFY(!sync::SyncSettings::load(file, &problem).configured());
        QVERIFY(problem.contains("kunne ikke læses"));
    }

    // The server's fields are kept as their differences from the local ones;
    // a file of the first version, which kept them whole, still reads.
    void theStateFileKeepsBothSidesFieldsAndReadsItsFirstVersion() {
        QTemporaryDir dir;
        const QString file = dir.path() + "/tilstand.json";
        sync::SyncedContact c;
        c.name = "Anne";
        c.path = "/anne/kontakter/a.vcf";
        c.etag = "\"1\"";
        c.local = {{"navn", "Anne"}, {"info2", "11"}, {"Memo5", "noter"}};
        c.server = {{"navn", "Anne"}, {"info2", "12"}, {"info3", "22"}}; // no Memo5
        c.stamp = "178,1,2;-;";
        sync::SyncState state;
        state.token = "t1";
        state.contacts.insert(c.path, c);
        QVERIFY(state.save(file));
        sync::SyncedContact back = sync::SyncState::load(file).contacts.value(c.path);
        QCOMPARE(back.local, c.local);
        QCOMPARE(back.server, c.server);
        QCOMPARE(back.stamp, c.stamp);

        writeFile(file, R"({"version": 1, "token": "t0", "contacts": [{"name": "Anne",
            "path": "/a.vcf", "etag": "e", "local": {"navn": "Anne", "info2": "11"},
            "server": {"navn": "Anne"}}]})");
        QString problem;
        const sync::SyncState first = sync::SyncState::load(file, &problem);
        QCOMPARE(problem, QString());
        QCOMPARE(first.token, QString("t0"));
        back = first.contacts.value("/a.vcf");
        QCOMPARE(back.server, (sync::Fields{{"navn", "Anne"}}));
        QCOMPARE(back.stamp, QByteArray()); // read the files next time
    }
};

ZK_TEST(LocalBookTest)
#include "tst_localbook.moc"
