/*
 * Tests how the storage layer replaces files and how it checks files before reading them. The
 * write checks cover a simulated or real full disk, a failing sync or rename, and a
 * write-protected file: each must leave the old content and no temporary file behind. A successful
 * write must keep the file's mode and replace a symlink with a regular file. Writing a file cleans
 * up only its own stale temporaries. readLineFile accepts only regular files up to
 * kMaxTextFileBytes. POSIX calls set up the modes, locks, pipes and mounts.
 */
#include "sandbox.h"
#include "storage/atomicfile.h"
#include "storage/diskfault.h"
#include "storage/textfile.h"
#include "testprogram.h"
#include "tst_storage.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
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

// Old content with CRLF line ends, so a kept file is easy to tell from one rewritten with kNew.
const QByteArray kOld = "Windows10 Clear Day\r\n0\r\n840\r\n300\r\n";
const QStringList kNew{"Sky", "1", "10", "20"};

// Includes hidden and system entries so a leftover dot-named temporary shows up, sorted by name to
// match the sorted lists compared against.
QStringList folderEntries(const QString& folder) {
    return QDir(folder).entryList(QDir::Files | QDir::System | QDir::Hidden, QDir::Name);
}

} // namespace

void AtomicFileTest::failedWriteKeepsTheOldFile_data() {
    QTest::addColumn<qint64>("freeBytes");
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("status");
    // freeBytes of 0 and of 5, which leaves room for only part of the data, both end as DiskFull;
    // the -1 rows fail at the sync or rename step instead and report Failed.
    QTest::newRow("disk-full") << qint64(0) << int(Step::None) << int(WriteStatus::DiskFull);
    QTest::newRow("room-for-a-part") << qint64(5) << int(Step::None) << int(WriteStatus::DiskFull);
    QTest::newRow("sync-fails") << qint64(-1) << int(Step::Sync) << int(WriteStatus::Failed);
    QTest::newRow("rename-fails") << qint64(-1) << int(Step::Rename) << int(WriteStatus::Failed);
}

void AtomicFileTest::failedWriteKeepsTheOldFile() {
    QFETCH(qint64, freeBytes);
    QFETCH(int, step);
    QFETCH(int, status);
    QTemporaryDir dir;
    const QString path = dir.filePath("Egenskaber.txt");
    const QString fresh = dir.filePath("optUnit.txt");
    writeFile(path, kOld);
    {
        // The fault is scoped to this block, and every writer must fail under it: writeLineFile
        // with the row's status, saveLines by throwing FileError, and writeLines by returning
        // false even for a new file.
        SimulatedDiskFault fault(freeBytes, Step(step));
        QCOMPARE(int(writeLineFile(path, kNew)), status);
        QVERIFY_THROWS_EXCEPTION(FileError, saveLines(path, kNew));
        QVERIFY(!writeLines(fresh, kNew));
    }
    // Afterwards the old bytes and the folder listing are unchanged, so no temporary was left, and
    // a write without the fault succeeds.
    QCOMPARE(readFile(path), kOld);
    QCOMPARE(folderEntries(dir.path()), QStringList{"Egenskaber.txt"});
    QVERIFY(writeLines(path, kNew));
    QCOMPARE(readFile(path), QByteArray("Sky\r\n1\r\n10\r\n20\r\n"));
}

// Only as root, where a small tmpfs can be mounted: the disk really is full.
void AtomicFileTest::realFullFileSystem() {
    QTemporaryDir dir;
    const QByteArray mountPoint = QFile::encodeName(dir.path());
    // Needs root and a working mount; otherwise the test is skipped.
    if (::geteuid() != 0 || ::mount("zk-full", mountPoint.constData(), "tmpfs", 0, "size=64k") != 0)
        QSKIP("no small file system can be mounted here");
    const QString path = dir.filePath("kontakter.txt");
    writeFile(path, kOld);
    // Unbuffered 4 KiB writes continue until one fails, which leaves the 64 KiB file system full.
    QFile filler(dir.filePath("fyld"));
    QVERIFY(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    const QByteArray block(4096, 'x');
    while (filler.write(block) > 0) {
    }
    // The result and the file are read before unmounting, because the folder stops showing the
    // tmpfs contents afterwards; unmounting before the checks means a failing check cannot leave
    // the mount behind.
    const bool written = writeLines(path, QStringList(100, QStringLiteral("Anne")));
    const QByteArray after = readFile(path);
    filler.close();
    ::umount2(mountPoint.constData(), MNT_DETACH);
    QVERIFY(!written);
    QCOMPARE(after, kOld);
}

void AtomicFileTest::removesOnlyStaleTemporariesOfTheFileWritten_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("kind"); // file, locked or link
    QTest::addColumn<bool>("removed");
    // Only a dot, the file's name, .zk- and six letters or digits in either case mark the written
    // file's temporaries; the other rows each change one part and must survive.
    QTest::newRow("left-by-a-crash") << ".kontakter.txt.zk-Ab12Cd"
                                     << "file" << true;
    QTest::newRow("left-by-a-crash-lower-case") << ".kontakter.txt.zk-ab12cd"
                                                << "file" << true;
    // A write in progress in another process holds its temporary file's lock.
    QTest::newRow("held-by-a-live-write") << ".kontakter.txt.zk-Q9w8E7"
                                          << "locked" << false;
    // A link with a temporary file's name is neither followed nor removed.
    QTest::newRow("link") << ".kontakter.txt.zk-Lnk123"
                          << "link" << false;
    // The user's own files, however much they look like copies of the file.
    QTest::newRow("backup") << "kontakter.txt.Backup"
                            << "file" << false;
    QTest::newRow("upper-case-word") << "kontakter.txt.GAMMEL"
                                     << "file" << false;
    QTest::newRow("year-and-word") << "kontakter.txt.2024ok"
                                   << "file" << false;
    QTest::newRow("six-letters-and-digits") << "kontakter.txt.Ab12Cd"
                                            << "file" << false;
    QTest::newRow("without-the-dot") << "kontakter.txt.zk-Ab12Cd"
                                     << "file" << false;
    QTest::newRow("seven-characters") << ".kontakter.txt.zk-Ab12Cd9"
                                      << "file" << false;
    QTest::newRow("not-the-alphabet") << ".kontakter.txt.zk-Ab12C_"
                                      << "file" << false;
    QTest::newRow("another-files") << ".memo1.txt.zk-Zz00Yy"
                                   << "file" << false;
}

void AtomicFileTest::removesOnlyStaleTemporariesOfTheFileWritten() {
    QFETCH(QString, name);
    QFETCH(QString, kind);
    QFETCH(bool, removed);
    QTemporaryDir dir;
    const QString path = dir.filePath(name);
    const QString elsewhere = dir.filePath("memo1.txt");
    writeFile(elsewhere, "keep");
    // Each row makes its entry as a plain file, as a symlink to memo1.txt, or as a file whose
    // exclusive flock is held through a separate descriptor during the write.
    if (kind == "link")
        QVERIFY(QFile::link(elsewhere, path));
    else
        writeFile(path, "x");
    int fd = -1;
    if (kind == "locked") {
        fd = ::open(QFile::encodeName(path).constData(), O_RDONLY);
        QVERIFY(fd >= 0 && ::flock(fd, LOCK_EX) == 0);
    }
    // Writing kontakter.txt is what triggers the cleanup of its stale temporaries.
    QVERIFY(writeLines(dir.filePath("kontakter.txt"), {"Anne"}));
    if (fd >= 0)
        ::close(fd);
    // QFileInfo::exists follows links and memo1.txt exists, so a kept link counts as not removed;
    // memo1.txt must also keep its content.
    QCOMPARE(!QFileInfo(path).isSymLink() && !QFileInfo::exists(path), removed);
    QCOMPARE(readFile(elsewhere), QByteArray("keep"));
    QStringList expected{"kontakter.txt", "memo1.txt"};
    if (!removed)
        expected << name;
    expected.sort();
    QCOMPARE(folderEntries(dir.path()), expected);
}

// A file nobody may write is the user's way to keep it as it is: it is not
// replaced, whoever runs the program, and the status says why.
void AtomicFileTest::refusesWriteProtectedFiles_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("status");
    // Modes without a write bit are refused; 0200 shows that the owner's write bit is enough even
    // when the owner cannot read.
    QTest::newRow("read-only") << 0444 << int(WriteStatus::FileWriteProtected);
    QTest::newRow("owner-read-only") << 0400 << int(WriteStatus::FileWriteProtected);
    QTest::newRow("owner-writes") << 0644 << int(WriteStatus::Ok);
    QTest::newRow("only-writable") << 0200 << int(WriteStatus::Ok);
}

void AtomicFileTest::refusesWriteProtectedFiles() {
    QFETCH(int, mode);
    QFETCH(int, status);
    QTemporaryDir dir;
    const QString path = dir.filePath("kontakter.txt");
    const QByteArray encoded = QFile::encodeName(path);
    writeFile(path, kOld);
    QCOMPARE(::chmod(encoded.constData(), mode_t(mode)), 0);
    QCOMPARE(int(writeLineFile(path, kNew)), status);
    struct stat st;
    QCOMPARE(::stat(encoded.constData(), &st), 0);
    // Either way the mode stays as it was and no temporary file remains.
    QCOMPARE(int(st.st_mode & 0777), mode);
    QCOMPARE(folderEntries(dir.path()), QStringList{"kontakter.txt"});
    ::chmod(encoded.constData(), 0600);
    QCOMPARE(readFile(path) == kOld, status != int(WriteStatus::Ok));
    // Among these rows, writeFailureCause is empty only for Ok.
    QCOMPARE(writeFailureCause(path, WriteStatus(status)).isEmpty(),
             status == int(WriteStatus::Ok));
}

void AtomicFileTest::keepsModeAndReplacesALinkInPlace() {
    QTemporaryDir dir;
    const QString path = dir.filePath("memo1.txt");
    writeFile(path, "old");
    QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner));
    // Replacing the content keeps the file's 0600 mode.
    QVERIFY(writeText(path, "new"));
    struct stat st;
    QCOMPARE(::stat(QFile::encodeName(path).constData(), &st), 0);
    QCOMPARE(st.st_mode & 0777, mode_t(0600));
    QCOMPARE(readFile(path), QByteArray("new"));

    const QString elsewhere = dir.filePath("andet.txt");
    const QString link = dir.filePath("memo2.txt");
    writeFile(elsewhere, "keep");
    QVERIFY(QFile::link(elsewhere, link));
    // Writing through a symlink replaces the link itself with a regular file and leaves its target
    // untouched.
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
    // A dangling link counts as Missing, while a folder, a named pipe or a link to /dev/zero is
    // NotRegular; the size limit lets exactly kMaxTextFileBytes through.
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
        // truncate sets the size to exactly kMaxTextFileBytes, or one byte more for the large row,
        // without writing any data.
        QVERIFY(::truncate(encoded.constData(), kMaxTextFileBytes + (kind == "large")) == 0);
    }
    QStringList lines;
    const ReadStatus got = readLineFile(path, lines);
    QCOMPARE(int(got), status);
    // readFailureMessage gives no message for Ok and Missing, and a message for every refused
    // kind.
    QCOMPARE(readFailureMessage(path, got).isEmpty(),
             got == ReadStatus::Ok || got == ReadStatus::Missing);
    if (kind == "regular")
        QCOMPARE(lines, QStringList{"Anne"});
}

ZK_TEST(AtomicFileTest)

// The meta-objects of every class in tst_storage.h.
#include "moc_tst_storage.cpp"
