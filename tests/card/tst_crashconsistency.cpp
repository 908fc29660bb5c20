#include "card/cardfiles.h"
#include "sandbox.h"
#include "storage/textfile.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <csignal>
#include <cstdio>

// A writer killed at random moments: every file it writes is always either
// complete old or complete new content, and the next write clears away the
// temporary files the kill left behind.
namespace {

// What generation `g` writes: every file names its generation on its first
// line, and the sizes vary so that kills land inside writes of every length.
TKontaktInfo cardOf(int g) {
    TKontaktInfo k(QStringLiteral("Navn %1").arg(g));
    k.info2 = QString::number(g);
    k.ikon5 = g % 12;
    for (int i = 0; i < 5; ++i) {
        QStringList lines{QStringLiteral("%1").arg(g)};
        for (int j = 0; j < (g % 7 + 1) * 300; ++j)
            lines << QStringLiteral("memo %1 linje %2 generation %3").arg(i).arg(j).arg(g);
        k.*TKontaktInfo::memoFields[i] = lines.join(QStringLiteral("\r\n"));
    }
    return k;
}

QStringList listOf(int g, const QString& folder) {
    QStringList lines;
    for (int j = 0; j <= g % 40; ++j)
        lines << QStringLiteral("Kontakt %1-%2").arg(g).arg(j) << folder + QString::number(j)
              << QString::number(j % 2) << QString::number(g % 2);
    return lines;
}

void writeGeneration(const QString& folder, int g) {
    card::gemKontaktInfo(folder + "/kort", cardOf(g));
    storage::writeLines(folder + "/kontakter.txt", listOf(g, folder));
}

// The child: writes generation after generation until it is killed.
int runWriter(const QString& folder, int first) {
    std::fputs("ready\n", stdout);
    std::fflush(stdout);
    for (int g = first;; ++g)
        writeGeneration(folder, g);
}

// The generation a file's first line names; -1 when it has none.
int generationOf(const QString& firstLine) {
    const QString number = firstLine.section(u' ', -1).section(u'-', 0, 0);
    bool ok = false;
    const int g = number.toInt(&ok);
    return ok ? g : -1;
}

} // namespace

class CrashConsistencyTest : public QObject {
    Q_OBJECT
private slots:
    void killedWriterLeavesWholeFiles();

private:
    void checkFolder(const QString& folder);
};

void CrashConsistencyTest::checkFolder(const QString& folder) {
    QStringList lines;
    if (storage::readLines(folder + "/kontakter.txt", lines)) {
        QVERIFY(!lines.isEmpty());
        QCOMPARE(lines, listOf(generationOf(lines.first()), folder));
    }
    const QString kort = folder + "/kort";
    if (storage::readLines(card::fileInFolder(kort, card::kCardFile), lines)) {
        QCOMPARE(lines.size(), 27);
        const TKontaktInfo want = cardOf(generationOf(lines.first()));
        QCOMPARE(lines.at(1), want.info2);
        QCOMPARE(lines.at(20), QString::number(want.ikon5));
    }
    for (int i = 0; i < 5; ++i) {
        QString text;
        if (!storage::readText(card::fileInFolder(kort, card::memoFileName(i)), text))
            continue;
        const int g = generationOf(text.section(u'\r', 0, 0));
        QVERIFY2(g >= 0, "a memo file without its first line");
        QCOMPARE(text, cardOf(g).*TKontaktInfo::memoFields[i]);
    }
}

void CrashConsistencyTest::killedWriterLeavesWholeFiles() {
    QTemporaryDir dir;
    const QString folder = dir.path();
    QVERIFY(QDir().mkpath(folder + "/kort"));
    QRandomGenerator random(20261215);
    // Bounded both ways: a few hundred kills, or as many as fit the time.
    const QDeadlineTimer deadline(20'000);
    int kills = 0;
    for (; kills < 300 && !deadline.hasExpired(); ++kills) {
        QProcess writer;
        writer.start(QCoreApplication::applicationFilePath(),
                     {"--writer", folder, QString::number(kills * 1000)});
        QVERIFY(writer.waitForReadyRead(10'000));
        QThread::usleep(random.bounded(30'000));
        ::kill(pid_t(writer.processId()), SIGKILL);
        QVERIFY(writer.waitForFinished(10'000));
        checkFolder(folder);
        if (QTest::currentTestFailed())
            return;
    }
    QVERIFY(kills >= 20);
    qInfo("%d kills", kills);

    writeGeneration(folder, 1);
    checkFolder(folder);
    const QStringList cardFiles = QDir(folder + "/kort").entryList(QDir::Files | QDir::Hidden);
    QCOMPARE(cardFiles, (QStringList{"kontaktfil.txt", "memo1.txt", "memo2.txt", "memo3.txt",
                                     "memo4.txt", "memo5.txt"}));
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{"kontakter.txt"});
}

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc == 4 && QByteArray(argv[1]) == "--writer")
        return runWriter(QString::fromLocal8Bit(argv[2]), std::atoi(argv[3]));
    CrashConsistencyTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_crashconsistency.moc"
