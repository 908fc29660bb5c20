/*
 * Tests ContactBatch, which writes the folders of many new contacts first and puts them into the
 * list only on commit. Each test builds a Folder whose list already holds one entry, drives begin,
 * add for each name and commit, then inspects the list, its file bytes, the folders and the loose
 * files. The failure cases run the batch under a simulated disk fault and expect commit to fail
 * with a message, the list unchanged and every folder and file the batch made gone. The last test
 * plants a journal by hand to check what unfinishedContacts offers, removes and ignores, and what
 * settleUnfinished lists.
 */
#include "contactlist/contactbatch.h"
#include "contactlist/listfile.h"
#include "contactlist/reopenfilerx.h"
#include "sandbox.h"
#include "storage/diskfault.h"
#include "testprogram.h"

#include <QDir>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTest>

// Many new contacts at once: files first, the list last, and nothing left
// behind when a disk fails on the way.
namespace {

// Each contact carries two files, so with bytes = 1000 one contact needs over 1000 bytes, which is
// why 1500 free bytes run out inside the second contact.
NewContact contact(const QString& name, int bytes = 100) {
    return NewContact{
        name, 1, 0, {{"kontaktfil.txt", QByteArray(bytes, 'k')}, {"memo1.txt", name.toUtf8()}}};
}

// Every test starts from a list that already holds Gammel, backed by a real folder, so later
// checks can tell what the batch added or left.
struct Folder {
    Sandbox box;
    // This relies on box being declared first, so box.path() is ready when mappe is set; the
    // trailing '/' lets tests append names directly.
    QString mappe = box.path() + "/Kontakter/";
    TReopenFilerX list;

    Folder() {
        QDir().mkpath(mappe);
        list.Itemfile = listFilePath(mappe);
        QDir().mkpath(mappe + "Gammel");
        list.InsertItem(mappe + "Gammel", "Gammel", 0, 1);
    }
    QStringList folders() const { return QDir(mappe).entryList(QDir::Dirs | QDir::NoDotAndDotDot); }
    // Hidden files are included so that no leftover journal escapes the check that only
    // kontakter.txt remains.
    QStringList files() const { return QDir(mappe).entryList(QDir::Files | QDir::Hidden); }
};

} // namespace

class ContactBatchTest : public QObject {
    Q_OBJECT
private slots:
    void listedOnceAtTheEnd();
    void failureLeavesTheListAndRemovesWhatItMade_data();
    void failureLeavesTheListAndRemovesWhatItMade();
    void takenNameIsLeftAlone();
    void unfinishedBatchIsOfferedOrCleared();
};

void ContactBatchTest::listedOnceAtTheEnd() {
    Folder f;
    const QByteArray before = readFile(f.list.Itemfile);
    // The spy proves that commit raises listChanged once for the whole batch, not once per
    // contact.
    QSignalSpy changed(&f.list, &TReopenFilerX::listChanged);
    ContactBatch batch(f.mappe);
    QVERIFY(batch.begin({"Anna", "Bo", "Cai"}));
    for (const QString name : {"Anna", "Bo", "Cai"})
        QCOMPARE(batch.add(contact(name)), ContactBatch::Added::Written);
    QCOMPARE(batch.written(), 3);
    QCOMPARE(readFile(f.list.Itemfile), before);
    QCOMPARE(f.list.Antal(), 1);
    QVERIFY(batch.commit(f.list));
    QCOMPARE(f.list.captions(), QStringList({"Anna", "Bo", "Cai", "Gammel"}));
    QCOMPARE(changed.count(), 1);
    // Anna's four lines lead the file: caption, path, then the flags 1 and 0 that contact() gives.
    QVERIFY(readFile(f.list.Itemfile).startsWith("Anna\r\n" + f.mappe.toUtf8() + "Anna\r\n1\r\n0"));
    QCOMPARE(readFile(f.mappe + "Bo/memo1.txt"), QByteArray("Bo"));
    QCOMPARE(f.files(), QStringList{"kontakter.txt"}); // the journal is gone
}

void ContactBatchTest::failureLeavesTheListAndRemovesWhatItMade_data() {
    using Step = storage::SimulatedDiskFault::Step;
    // freeBytes 1500 makes add fail; Step::Sync passes every add and fails only at commit;
    // listFull lets all files fit and then empties the disk so only the list save fails, hence the
    // message naming kontakter.txt.
    QTest::addColumn<qint64>("freeBytes"); // -1: room enough
    QTest::addColumn<Step>("step");
    QTest::addColumn<bool>("listFull"); // the disk fills just before the list is saved
    QTest::addColumn<QString>("message");
    QTest::newRow("disk-full-in-the-second-contact")
        << 1500ll << Step::None << false << "Disken er fuld";
    QTest::newRow("sync-fails") << -1ll << Step::Sync << false << "kunne ikke skrives til disken";
    QTest::newRow("list-file-cannot-be-saved") << -1ll << Step::None << true << "kontakter.txt";
}

void ContactBatchTest::failureLeavesTheListAndRemovesWhatItMade() {
    QFETCH(qint64, freeBytes);
    QFETCH(storage::SimulatedDiskFault::Step, step);
    QFETCH(bool, listFull);
    QFETCH(QString, message);
    Folder f;
    const QByteArray before = readFile(f.list.Itemfile);
    {
        storage::SimulatedDiskFault fault(freeBytes);
        ContactBatch batch(f.mappe);
        QVERIFY(batch.begin({"Anna", "Bo", "Cai"}));
        // The failing step is set only after begin, so begin itself is never hit by it.
        fault.failingStep = step;
        bool failed = false;
        for (const QString name : {"Anna", "Bo", "Cai"})
            failed = failed || batch.add(contact(name, 1000)) == ContactBatch::Added::Failed;
        QCOMPARE(failed, freeBytes >= 0);
        if (listFull)
            fault.freeBytes = 0;
        // Commit must fail in every row, whether the fault showed up in add or only now.
        QVERIFY(!batch.commit(f.list));
        QVERIFY2(batch.error().contains(message), qPrintable(batch.error()));
    }
    QCOMPARE(f.list.captions(), QStringList{"Gammel"});
    QCOMPARE(readFile(f.list.Itemfile), before);
    QCOMPARE(f.folders(), QStringList{"Gammel"});
    QCOMPARE(f.files(), QStringList{"kontakter.txt"});
}

// A Bo folder the user made is taken: add reports Exists, writes nothing into it, and commit lists
// only Anna.
void ContactBatchTest::takenNameIsLeftAlone() {
    Folder f;
    writeFile(f.mappe + "Bo/egen.txt", "brugerens");
    ContactBatch batch(f.mappe);
    QVERIFY(batch.begin({"Anna", "Bo"}));
    QCOMPARE(batch.add(contact("Bo")), ContactBatch::Added::Exists);
    QCOMPARE(batch.add(contact("Anna")), ContactBatch::Added::Written);
    QVERIFY(batch.commit(f.list));
    QCOMPARE(f.list.captions(), QStringList({"Anna", "Gammel"}));
    QCOMPARE(QDir(f.mappe + "Bo").entryList(QDir::Files), QStringList{"egen.txt"});
}

// The journal names five: Anna has a contact file and is offered; Tom is an empty folder and is
// removed; Gammel is already listed; Mangler and Brugerens have no folder. Ukendt has a folder but
// no journal line, so it is never touched.
void ContactBatchTest::unfinishedBatchIsOfferedOrCleared() {
    Folder f;
    // What a batch killed before its list leaves: the journal and its folders.
    writeFile(f.mappe + "nyekontakter.txt", "Anna\r\nTom\r\nGammel\r\nMangler\r\nBrugerens\r\n");
    writeFile(f.mappe + "Anna/kontaktfil.txt", "Anna\r\n");
    QDir().mkpath(f.mappe + "Tom");
    writeFile(f.mappe + "Ukendt/kontaktfil.txt", "ikke fra importen\r\n");
    QCOMPARE(unfinishedContacts(f.mappe, f.list), QStringList{"Anna"});
    QVERIFY(!QFileInfo::exists(f.mappe + "Tom"));
    settleUnfinished(f.mappe, f.list, {"Anna"});
    QCOMPARE(f.list.captions(), QStringList({"Anna", "Gammel"}));
    QVERIFY(!QFileInfo::exists(f.mappe + "nyekontakter.txt"));
    QVERIFY(unfinishedContacts(f.mappe, f.list).isEmpty());
    QVERIFY(QFileInfo::exists(f.mappe + "Ukendt/kontaktfil.txt"));
}

ZK_TEST(ContactBatchTest)
#include "tst_contactbatch.moc"
