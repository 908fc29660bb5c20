#include "sandbox.h"
#include "storage/atomicfile.h"
#include "storage/diskfault.h"
#include "storage/textfile.h"
#include "testprogram.h"
#include "tst_storage.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace storage;
using Step = SimulatedDiskFault::Step;

namespace {

const QByteArray kOld = "Windows10 Clear Day\r\n0\r\n840\r\n300\r\n";
const QStringList kNew{"Sky", "1", "10", "20"};

QStringList folderEntries(const QString& folder) {
    return QDir(folder).entryList(QDir::Files | QDir::System | QDir::Hidden, QDir::Name);
}

} // namespace

void AtomicFileTest::failedWriteKeepsTheOldFile_data() {
    QTest::addColumn<qint64>("freeBytes");
    QTest::addColumn<int>("step");
    QTest::newRow("disk-full") << qint64(0) << int(Step::None);
    QTest::newRow("room-for-a-part") << qint64(5) << int(Step::None);
    QTest::newRow("sync-fails") << qint64(-1) << int(Step::Sync);
    QTest::newRow("rename-fails") << qint64(-1) << int(Step::Rename);
}

void AtomicFileTest::failedWriteKeepsTheOldFile() {
    QFETCH(qint64, freeBytes);
    QFETCH(int, step);
    QTemporaryDir dir;
    const QString path = dir.filePath("Egenskaber.txt");
    const QString fresh = dir.filePath("optUnit.txt");
    writeFile(path, kOld);
    {
        SimulatedDiskFault fault(freeBytes, Step(step));
        QVERIFY(!writeLines(path, kNew));
        QVERIFY_THROWS_EXCEPTION(FileError, saveLines(path, kNew));
        QVERIFY(!writeLines(fresh, kNew));
    }
    QCOMPARE(readFile(path), kOld);
    QCOMPARE(folderEntries(dir.path()), QStringList{"Egenskaber.txt"});
    QVERIFY(writeLines(path, kNew));
    QCOMPARE(readFile(path), QByteArray("Sky\r\n1\r\n10\r\n20\r\n"));
}

// Only as root, where a small tmpfs can be mounted: the disk really is full.
void AtomicFileTest::realFullFileSystem() {
    QTemporaryDir dir;
    const QByteArray mountPoint = QFile::encodeName(dir.path());
    if (::geteuid() != 0 || ::mount("zk-full", mountPoint.constData(), "tmpfs", 0, "size=64k") != 0)
        QSKIP("no small file system can be mounted here");
    const QString path = dir.filePath("kontakter.txt");
    writeFile(path, kOld);
    QFile filler(dir.filePath("fyld"));
    QVERIFY(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    const QByteArray block(4096, 'x');
    while (filler.write(block) > 0) {
    }
    const bool written = writeLines(path, QStringList(100, QStringLiteral("Anne")));
    const QByteArray after = readFile(path);
    filler.close();
    ::umount2(mountPoint.constData(), MNT_DETACH);
    QVERIFY(!written);
    QCOMPARE(after, kOld);
}

void AtomicFileTest::removesOnlyStaleTemporariesOfTheFileWritten() {
    QTemporaryDir dir;
    const QString stale = "kontaktfil.txt.Ab12Cd";
    const QString held = "kontaktfil.txt.Q9w8E7";
    const QStringList kept{"kontaktfil.txt.backup", "kontaktfil.txt.Ab12Cd9", "memo1.txt.Zz00Yy"};
    for (const QString& name : kept + QStringList{stale, held})
        writeFile(dir.filePath(name), "x");
    // A write in progress in another process holds its temporary file's lock.
    const int fd = ::open(QFile::encodeName(dir.filePath(held)).constData(), O_RDONLY);
    QVERIFY(fd >= 0 && ::flock(fd, LOCK_EX) == 0);
    // A link with a temporary file's name is not followed or removed.
    QVERIFY(QFile::link(dir.filePath("memo1.txt.Zz00Yy"), dir.filePath("kontaktfil.txt.Lnk123")));

    QVERIFY(writeLines(dir.filePath("kontaktfil.txt"), {"Anne"}));
    ::close(fd);
    QStringList expected = kept + QStringList{held, "kontaktfil.txt", "kontaktfil.txt.Lnk123"};
    expected.sort();
    QCOMPARE(folderEntries(dir.path()), expected);
}

void AtomicFileTest::keepsModeAndReplacesALinkInPlace() {
    QTemporaryDir dir;
    const QString path = dir.filePath("memo1.txt");
    writeFile(path, "old");
    QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner));
    QVERIFY(writeText(path, "new"));
    struct stat st;
    QCOMPARE(::stat(QFile::encodeName(path).constData(), &st), 0);
    QCOMPARE(st.st_mode & 0777, mode_t(0600));
    QCOMPARE(readFile(path), QByteArray("new"));

    const QString elsewhere = dir.filePath("andet.txt");
    const QString link = dir.filePath("memo2.txt");
    writeFile(elsewhere, "keep");
    QVERIFY(QFile::link(elsewhere, link));
    QVERIFY(writeText(link, "mine"));
    QCOMPARE(readFile(elsewhere), QByteArray("keep"));
    QVERIFY(!QFileInfo(link).isSymLink());
    QCOMPARE(readFile(link), QByteArray("mine"));
}

void AtomicFileTest::readsOnlyBoundedRegularFiles_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("status");
    QTest::newRow("regular") << "regular" << int(ReadStatus::Ok);
    QTest::newRow("missing") << "missing" << int(ReadStatus::Missing);
    QTest::newRow("dangling-link") << "dangling" << int(ReadStatus::Missing);
    QTest::newRow("folder") << "folder" << int(ReadStatus::NotRegular);
    QTest::newRow("named-pipe") << "fifo" << int(ReadStatus::NotRegular);
    QTest::newRow("link-to-dev-zero") << "zero" << int(ReadStatus::NotRegular);
    QTest::newRow("one-byte-too-large") << "large" << int(ReadStatus::TooLarge);
    QTest::newRow("largest-allowed") << "largest" << int(ReadStatus::Ok);
}

void AtomicFileTest::readsOnlyBoundedRegularFiles() {
    QFETCH(QString, kind);
    QFETCH(int, status);
    QTemporaryDir dir;
    const QString path = dir.filePath("kontakter.txt");
    const QByteArray encoded = QFile::encodeName(path);
    if (kind == "regular")
        writeFile(path, "Anne\r\n");
    else if (kind == "dangling")
        QVERIFY(QFile::link(dir.filePath("gone"), path));
    else if (kind == "folder")
        QVERIFY(QDir().mkdir(path));
    else if (kind == "fifo")
        QCOMPARE(::mkfifo(encoded.constData(), 0600), 0);
    else if (kind == "zero")
        QVERIFY(QFile::link("/dev/zero", path));
    else if (kind == "large" || kind == "largest") {
        writeFile(path, "");
        QVERIFY(::truncate(encoded.constData(), kMaxTextFileBytes + (kind == "large")) == 0);
    }
    QStringList lines;
    const ReadStatus got = readLineFile(path, lines);
    QCOMPARE(int(got), status);
    QCOMPARE(readFailureMessage(path, got).isEmpty(),
             got == ReadStatus::Ok || got == ReadStatus::Missing);
    if (kind == "regular")
        QCOMPARE(lines, QStringList{"Anne"});
}

ZK_TEST(AtomicFileTest)
