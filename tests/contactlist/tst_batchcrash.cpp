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

// The child: one batch into `mappe`; with `pause` it waits for its end
// between the files and the list.
int runBatch(const QString& mappe, bool pause) {
    TReopenFilerX list;
    list.Itemfile = listFilePath(mappe);
    list.HentReopenFiler();
    ContactBatch batch(mappe);
    batch.begin(names());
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
    void killedBetweenFilesAndList();
    void killedAtRandomMoments();

private:
    void kill(const QString& mappe, bool pause, int afterMicroseconds);
    void checkLeftovers(const QString& mappe, const QByteArray& list);
};

void BatchCrashTest::kill(const QString& mappe, bool pause, int afterMicroseconds) {
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(),
                {"--batch", mappe, pause ? "pause" : "run"});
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

void BatchCrashTest::killedBetweenFilesAndList() {
    Sandbox box;
    const QString mappe = box.path() + "/";
    TReopenFilerX list;
    list.Itemfile = listFilePath(mappe);
    list.InsertItem(mappe + "Gammel", "Gammel", 0, 0);
    const QByteArray before = readFile(list.Itemfile);

    kill(mappe, true, 0);
    QCOMPARE(readFile(list.Itemfile), before);
    QCOMPARE(unfinishedContacts(mappe, list), names());
    settleUnfinished(mappe, list, names());
    QCOMPARE(list.Antal(), kContacts + 1);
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
    if (argc == 4 && QByteArray(argv[1]) == "--batch")
        return runBatch(QString::fromLocal8Bit(argv[2]), QByteArray(argv[3]) == "pause");
    BatchCrashTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_batchcrash.moc"
