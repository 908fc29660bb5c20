#include "contactlist/contactbatch.h"
#include "contactlist/listfile.h"
#include "contactlist/reopenfilerx.h"
#include "sandbox.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QTest>
#include <QThread>
#include <csignal>
#include <cstdio>

// A batch of new contacts killed between its files and the list, and at
// random moments: the list stays as it was, and what the batch made is found
// and offered on the next start (or removed when empty).
namespace {

constexpr int kContacts = 40;

QByteArray cardBytes(const QString& name) {
    return name.toUtf8() + QByteArray(20'000, 'x');
}

QStringList names() {
    QStringList list;
    for (int i = 0; i < kContacts; ++i)
        list << QStringLiteral("Ny %1").arg(i);
    return list;
}

// What the child runs: an import's batch, a sync's, or an import's batch
// while a sync's begins and ends.
enum Batches { Import, Sync, ImportDuringSync };

const QStringList kSynced{"Synk 1", "Synk 2"};

// The child: one batch into `mappe`; with `pause` it waits for its end
// between the files and the list.
int runBatch(const QString& mappe, bool pause, Batches batches) {
    TReopenFilerX list;
    list.Itemfile = listFilePath(mappe);
    list.HentReopenFiler();
    ContactBatch batch(mappe, batches == Sync ? BatchKind::Sync : BatchKind::Import);
    batch.begin(names());
    if (batches == ImportDuringSync) {
        ContactBatch sync(mappe, BatchKind::Sync);
        sync.begin(kSynced);
        for (const QString& name : kSynced)
            sync.add(NewContact{name, 0, 0, {{"kontaktfil.txt", cardBytes(name)}}});
        sync.commit(list);
    }
    std::puts("ready");
    std::fflush(stdout);
    for (const QString& name : names())
        batch.add(NewContact{name, 0, 0, {{"kontaktfil.txt", cardBytes(name)}}});
    batch.sync();
    std::puts("written");
    std::fflush(stdout);
    if (pause)
        std::getchar(); // killed here
    batch.commit(list);
    return 0;
}

} // namespace

class BatchCrashTest : public QObject {
    Q_OBJECT
private slots:
    void killedBetweenFilesAndList_data();
    void killedBetweenFilesAndList();
    void killedAtRandomMoments();

private:
    void kill(const QString& mappe, bool pause, int afterMicroseconds, Batches batches = Import);
    void checkLeftovers(const QString& mappe, const QByteArray& list);
};

void BatchCrashTest::kill(const QString& mappe, bool pause, int afterMicroseconds,
                          Batches batches) {
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(),
                {"--batch", mappe, pause ? "pause" : "run", QString::number(batches)});
    QVERIFY(child.waitForReadyRead(10'000));
    if (pause)
        while (!child.readAllStandardOutput().contains("written") && child.waitForReadyRead(10'000))
            ;
    QThread::usleep(afterMicroseconds);
    ::kill(pid_t(child.processId()), SIGKILL);
    QVERIFY(child.waitForFinished(10'000));
}

// Whatever the moment of the kill: the list file is as it was or holds the
// whole batch, and every file of an unlisted folder is whole.
void BatchCrashTest::checkLeftovers(const QString& mappe, const QByteArray& list) {
    TReopenFilerX entries;
    entries.Itemfile = listFilePath(mappe);
    entries.HentReopenFiler();
    if (entries.Antal() > 1)
        return; // the batch finished before the kill
    QCOMPARE(readFile(listFilePath(mappe)), list);
    for (const QString& name : unfinishedContacts(mappe, entries)) {
        const QString card = mappe + name + "/kontaktfil.txt";
        if (QFileInfo::exists(card))
            QCOMPARE(readFile(card), cardBytes(name));
    }
    settleUnfinished(mappe, entries, {});
    QVERIFY(unfinishedContacts(mappe, entries).isEmpty());
}

// The import's journal offers its folders to the user; the sync's is its
// own, and a sync's batch that began and ended while the import's was open
// leaves the import's journal as it was.
void BatchCrashTest::killedBetweenFilesAndList_data() {
    QTest::addColumn<int>("batches");
    QTest::newRow("import") << int(Import);
    QTest::newRow("sync") << int(Sync);
    QTest::newRow("import while a sync's batch ran") << int(ImportDuringSync);
}

void BatchCrashTest::killedBetweenFilesAndList() {
    QFETCH(int, batches);
    Sandbox box;
    const QString mappe = box.path() + "/";
    TReopenFilerX list;
    list.Itemfile = listFilePath(mappe);
    list.InsertItem(mappe + "Gammel", "Gammel", 0, 0);

    kill(mappe, true, 0, Batches(batches));
    list.HentReopenFiler();
    QCOMPARE(list.Antal(), batches == ImportDuringSync ? 3 : 1);
    const QStringList imported = batches == Sync ? QStringList() : names();
    const QStringList synced = batches == Sync ? names() : QStringList();
    QCOMPARE(unfinishedContacts(mappe, list.entries(), BatchKind::Sync), synced);
    QCOMPARE(unfinishedContacts(mappe, list), imported);
    settleUnfinished(mappe, list, imported);
    QCOMPARE(list.Antal(), (batches == ImportDuringSync ? 3 : 1) + imported.size());
    QCOMPARE(readFile(mappe + "Ny 7/kontaktfil.txt"), cardBytes("Ny 7"));
}

void BatchCrashTest::killedAtRandomMoments() {
    Sandbox box;
    const QString mappe = box.path() + "/";
    TReopenFilerX list;
    list.Itemfile = listFilePath(mappe);
    list.InsertItem(mappe + "Gammel", "Gammel", 0, 0);
    const QByteArray before = readFile(list.Itemfile);
    QRandomGenerator random(20261215);
    for (int i = 0; i < 15; ++i) {
        kill(mappe, false, int(random.bounded(20'000)));
        checkLeftovers(mappe, before);
        if (QTest::currentTestFailed())
            return;
        for (const QString& name : names())
            QDir(mappe + name).removeRecursively();
        list.HentReopenFiler();
        list.DeleteAlleItems();
        list.InsertItem(mappe + "Gammel", "Gammel", 0, 0);
    }
}

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc == 5 && QByteArray(argv[1]) == "--batch")
        return runBatch(QString::fromLocal8Bit(argv[2]), QByteArray(argv[3]) == "pause",
                        Batches(QByteArray(argv[4]).toInt()));
    BatchCrashTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_batchcrash.moc"
