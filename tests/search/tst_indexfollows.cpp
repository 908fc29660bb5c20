/*
 * Checks that a ContactSearch keeps its index in step with the contacts folder in three
 * situations. The first is while it runs and is told of saves, new contacts, renames and deletes
 * through update and rename. The second is at a new start after files changed while no search was
 * open. The third is when the index file is missing, damaged, of an older format, unfinished or
 * cannot be written. Each test changes files on disk first, then tells or restarts the search, and
 * calls waitForWorker before find so that the queued index work is done.
 */
#include "search/searchindex.h"
#include "search/searchquery.h"
#include "searchfixture.h"
#include "testprogram.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>

using namespace search;

namespace {

// Sorting makes the comparisons independent of the order in which the search returns names.
QStringList find(ContactSearch& s, const char* query) {
    QStringList names = s.find(SearchQuery(QString::fromUtf8(query)));
    names.sort();
    return names;
}

} // namespace

// The index follows what the program does, catches up at start with what was
// done while it was closed, and is made again when it cannot be used.
class IndexFollowsTest : public QObject {
    Q_OBJECT
private slots:
    void followsEachChange();
    void changesBehindTheProgramsBackAreFoundAtStart();
    void unusableIndexIsRebuiltWithProgress_data();
    void unusableIndexIsRebuiltWithProgress();
    void indexThatCannotBeWrittenIsDroppedAndMadeAgain();
};

void IndexFollowsTest::followsEachChange() {
    SearchFixture f;
    const auto s = f.start();
    QCOMPARE(find(*s, "kaffe"), QStringList{"Anne Hansen-Æble"});

    // A save with new texts.
    f.write(QStringLiteral("Anne Hansen-Æble"),
            [](TKontaktInfo& k) { k.Memo5 = QStringLiteral("Te om søndagen"); });
    // The files are written before update is called, because the search reads the contact back
    // from its folder.
    s->update({QStringLiteral("Anne Hansen-Æble")});
    s->waitForWorker();
    QCOMPARE(find(*s, "kaffe"), QStringList{});
    // "soend" typed with oe for ø is a prefix of "søndagen", so the new note is found and the old
    // word "kaffe" is gone.
    QCOMPARE(find(*s, "te soend"), QStringList{"Anne Hansen-Æble"});

    // A new contact, still without files.
    QDir().mkpath(f.contacts() + QStringLiteral("Ny Kontakt"));
    // A folder without card files is still indexed by its name, so the prefix "ny" finds it.
    s->update({QStringLiteral("Ny Kontakt")});
    s->waitForWorker();
    QCOMPARE(find(*s, "ny"), QStringList{"Ny Kontakt"});

    // A rename: found by its new name and its old texts, not by the old name.
    QVERIFY(QDir().rename(f.contacts() + "Hansen", f.contacts() + "Hansen og Co"));
    // The folder is renamed on disk first; after rename the phone digits from the old texts find
    // the contact under its new name.
    s->rename(QStringLiteral("Hansen"), QStringLiteral("Hansen og Co"));
    s->waitForWorker();
    QCOMPARE(find(*s, "2045"), QStringList{"Hansen og Co"});
    QCOMPARE(find(*s, "co"), QStringList{"Hansen og Co"});

    // A delete.
    QVERIFY(QDir(f.contacts() + QStringLiteral("Peter Jensen")).removeRecursively());
    // Once the folder is removed, an update on its name drops it from the index.
    s->update({QStringLiteral("Peter Jensen")});
    s->waitForWorker();
    QCOMPARE(find(*s, "peter"), QStringList{});

    // A name that is not a folder of the contacts folder is never read.
    s->update({QStringLiteral("../Kontakter/Hansen og Co"), QStringLiteral("Ny Kontakt")});
    s->waitForWorker();
    QCOMPARE(find(*s, "kontakter"), QStringList{});
}

void IndexFollowsTest::changesBehindTheProgramsBackAreFoundAtStart() {
    SearchFixture f;
    // reset destroys the first search at once, leaving an index written for the five original
    // contacts.
    f.start().reset();

    f.write(QStringLiteral("Hansen"),
            [](TKontaktInfo& k) { k.Memo5 = QStringLiteral("Flyttet til Skagen"); });
    f.write(QStringLiteral("Lotte Lund"), [](TKontaktInfo&) {});
    QVERIFY(QDir(f.contacts() + QStringLiteral("Peter Jensen")).removeRecursively());

    // Since that first start, one note has changed, one contact with empty fields has been added,
    // and one folder has been deleted.
    const auto s = f.start();
    // Ready at once with what it had, then brought up to date.
    s->waitForWorker();
    QCOMPARE(find(*s, "skagen"), QStringList{"Hansen"});
    QCOMPARE(find(*s, "lund"), QStringList{"Lotte Lund"});
    QCOMPARE(find(*s, "peter"), QStringList{});
    // A contact left untouched is still found, so catching up keeps what was already indexed.
    QCOMPARE(find(*s, "viby"), QStringList{"René Ågård"});
}

void IndexFollowsTest::unusableIndexIsRebuiltWithProgress_data() {
    // Each row names one way to spoil the index file after a first full build.
    QTest::addColumn<QByteArray>("spoil");
    QTest::newRow("missing") << QByteArray("missing");
    QTest::newRow("not-a-database") << QByteArray("garbage");
    QTest::newRow("cut-short") << QByteArray("cut");
    QTest::newRow("older-format") << QByteArray("older");
    // A rebuild cut short: made, one contact in, never finished.
    QTest::newRow("unfinished") << QByteArray("unfinished");
}

void IndexFollowsTest::unusableIndexIsRebuiltWithProgress() {
    QFETCH(QByteArray, spoil);
    SearchFixture f;
    f.start().reset();
    QFile file(f.indexFile());
    if (spoil == "missing") {
        // The fixture's first start has just made this file, so there is something to remove.
        QVERIFY(SearchIndex::removeFiles(f.indexFile()));
    } else if (spoil == "garbage") {
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Opening WriteOnly truncates the file, and 8192 bytes of one letter leave no database at
        // all.
        file.write(QByteArray(8192, 'x'));
    } else if (spoil == "cut") {
        // The file is not open here; halving its size cuts the database file in the middle.
        QVERIFY(file.resize(file.size() / 2));
    } else if (spoil == "unfinished") {
        // A fresh index with one contact committed, and nothing more done to it, stands for a
        // build that stopped part way.
        SearchIndex index(f.indexFile());
        QVERIFY(index.create());
        QVERIFY(index.begin());
        QVERIFY(index.put(readContactDocument(f.contacts(), QStringLiteral("Hansen"))) > 0);
        QVERIFY(index.commit());
    } else {
        {
            // Setting SQLite's user_version to 0 marks the file as an older format. The inner
            // scope ends db before removeDatabase, so the connection is no longer in use when it
            // is removed.
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "spoil");
            db.setDatabaseName(f.indexFile());
            QVERIFY(db.open());
            QSqlQuery(db).exec("PRAGMA user_version=0");
        }
        QSqlDatabase::removeDatabase("spoil");
    }
    // Only the garbage row opened the file; for the other rows close does nothing.
    file.close();

    auto s = std::make_unique<ContactSearch>(f.indexFile(), f.contacts());
    QSignalSpy progress(s.get(), &ContactSearch::progress);
    QSignalSpy ready(s.get(), &ContactSearch::readyChanged);
    s->start();
    QVERIFY(ready.wait(20000));
    QVERIFY(!progress.isEmpty());
    // The first two arguments of the last progress signal are both 5, the fixture's contact count,
    // so the rebuild ran through every contact.
    QCOMPARE(progress.last().at(0).toInt(), 5);
    QCOMPARE(progress.last().at(1).toInt(), 5);
    // "viby" matches one contact's address and another contact's note, so both kinds of field are
    // back in the rebuilt index.
    QCOMPARE(find(*s, "viby"), (QStringList{"Hansen", "René Ågård"}));
}

void IndexFollowsTest::indexThatCannotBeWrittenIsDroppedAndMadeAgain() {
    SearchFixture f;
    f.start().reset();
    // It opens and lists its contacts, but a contact's words cannot go in.
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "spoil");
        db.setDatabaseName(f.indexFile());
        QVERIFY(db.open());
        QSqlQuery q(db);
        // Giving words a different shape keeps the file openable and its contacts listable, while
        // any insert of words fails.
        QVERIFY(q.exec("DROP TABLE words"));
        QVERIFY(q.exec("CREATE TABLE words(other)"));
    }
    QSqlDatabase::removeDatabase("spoil");
    // A contact added while no search is open gives the catch-up at start something to write into
    // the broken table.
    f.write(QStringLiteral("Lotte Lund"), [](TKontaktInfo&) {});

    {
        auto s = std::make_unique<ContactSearch>(f.indexFile(), f.contacts());
        s->start();
        // When writing fails the search deletes its index file; QTRY keeps processing events for
        // up to twenty seconds until the file is gone.
        QTRY_VERIFY_WITH_TIMEOUT(!QFile::exists(f.indexFile()), 20000);
        s->waitForWorker();
        // Without its index the search does not report ready.
        QVERIFY(!s->isReady());
    }
    // A second start builds the index anew, including the contact that could not be written
    // before.
    const auto s = f.start();
    QCOMPARE(find(*s, "lund"), QStringList{"Lotte Lund"});
}

ZK_TEST(IndexFollowsTest)
#include "tst_indexfollows.moc"
