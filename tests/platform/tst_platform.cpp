/*
 * Tests the platform functions inside a Sandbox, which supplies its own folder, data home and
 * config home: the user name, where folders lie, a rename that never replaces an existing target,
 * moving to the home trash with a .trashinfo record, a recursive delete that does not go through
 * symbolic links, and the result codes and argument passing of startDetached. The writeFile and
 * readFile helpers are used for every file; files are written into folders that were never made by
 * hand, so writeFile creates the folders on the path.
 */
#include "platform/platform.h"
#include "sandbox.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <QUrl>

class PlatformTest : public QObject {
    Q_OBJECT
private slots:
    void userNameIsKnown();
    void folderLayout();
    void renameNeverReplaces_data();
    void renameNeverReplaces();
    void trashLandsInHomeTrashWithInfo();
    void trashKeepsBothOfTwoSameNames();
    void recursiveDeleteDoesNotFollowLinks();
    void startReasons_data();
    void startReasons();
    void startPassesArgumentsUnchanged();
};

void PlatformTest::userNameIsKnown() {
    QVERIFY(!platform::userName().isEmpty());
}

void PlatformTest::folderLayout() {
    Sandbox box;
    // The data root and the startup folder lie under the sandbox's data and config homes; only the
    // startup folder ends with a slash.
    QCOMPARE(platform::dataRoot(), box.dataHome() + "/zunKontakter");
    QCOMPARE(platform::startupFolder(), box.configHome() + "/autostart/");
    QVERIFY(platform::programDir().endsWith("/Program/"));
    // Three missing levels are made in one call.
    QVERIFY(platform::makeFolder(box.path() + "/a/b/c"));
    QVERIFY(QFileInfo(box.path() + "/a/b/c").isDir());
}

// Only the free name succeeds; an existing folder, an existing file or a missing parent all make
// the rename fail.
void PlatformTest::renameNeverReplaces_data() {
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("ok");
    QTest::newRow("free-name") << "Bent" << true;
    QTest::newRow("existing-folder") << "Anna" << false;
    QTest::newRow("existing-file") << "fil.txt" << false;
    QTest::newRow("missing-parent") << "nope/Bent" << false;
}

void PlatformTest::renameNeverReplaces() {
    QFETCH(QString, target);
    QFETCH(bool, ok);
    Sandbox box;
    const QString src = box.path() + "/Tandlæge";
    writeFile(src + "/kontaktfil.txt", "x");
    writeFile(box.path() + "/Anna/kontaktfil.txt", "anna");
    writeFile(box.path() + "/fil.txt", "fil");
    QCOMPARE(platform::renameFolder(src, box.path() + "/" + target), ok);
    // On failure the source is still there; on success it is gone. The two existing entries keep
    // their contents either way.
    QCOMPARE(QFileInfo(src).isDir(), !ok);
    QCOMPARE(readFile(box.path() + "/Anna/kontaktfil.txt"), QByteArray("anna"));
    QCOMPARE(readFile(box.path() + "/fil.txt"), QByteArray("fil"));
    if (ok)
        QCOMPARE(readFile(box.path() + "/" + target + "/kontaktfil.txt"), QByteArray("x"));
}

void PlatformTest::trashLandsInHomeTrashWithInfo() {
    Sandbox box; // the home trash is <data home>/Trash
    const QString folder = box.path() + "/Kontakter/Tandlæge 2";
    writeFile(folder + "/memo1.txt", "note");
    // The trash does not exist yet; moving to it creates it.
    QVERIFY(!QFileInfo::exists(box.dataHome() + "/Trash"));
    QVERIFY(platform::moveToTrash(folder));
    QVERIFY(!QFileInfo::exists(folder));
    QCOMPARE(readFile(box.dataHome() + "/Trash/files/Tandlæge 2/memo1.txt"), QByteArray("note"));
    const QByteArray info = readFile(box.dataHome() + "/Trash/info/Tandlæge 2.trashinfo");
    QVERIFY(info.startsWith("[Trash Info]\nPath="));
    // The Path value is percent-encoded with '/' left as it is, which the space and æ in the
    // folder name exercise.
    QVERIFY(info.contains("Path=" + QUrl::toPercentEncoding(folder, "/") + "\n"));
    // Only the start of the DeletionDate value is checked.
    QVERIFY(info.contains("\nDeletionDate=2"));
}

void PlatformTest::trashKeepsBothOfTwoSameNames() {
    Sandbox box;
    writeFile(box.path() + "/a/Bo/x", "1");
    writeFile(box.path() + "/b/Bo/x", "2");
    QVERIFY(platform::moveToTrash(box.path() + "/a/Bo"));
    QVERIFY(platform::moveToTrash(box.path() + "/b/Bo"));
    const QStringList files =
        QDir(box.dataHome() + "/Trash/files").entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    // Two folders with the same name from different places both stay in the trash, each with its
    // own info file.
    QCOMPARE(files.size(), 2);
    QCOMPARE(QDir(box.dataHome() + "/Trash/info").entryList(QDir::Files).size(), 2);
    // A missing path cannot be moved to the trash.
    QVERIFY(!platform::moveToTrash(box.path() + "/missing"));
}

void PlatformTest::recursiveDeleteDoesNotFollowLinks() {
    Sandbox box;
    writeFile(box.path() + "/outside/keep.txt", "keep");
    writeFile(box.path() + "/Kontakter/Bo/memo1.txt", "x");
    // The same outside folder is linked twice: as a target given to the delete directly, and as an
    // entry inside the folder being deleted.
    QVERIFY(QFile::link(box.path() + "/outside", box.path() + "/Kontakter/Link"));
    QVERIFY(QFile::link(box.path() + "/outside", box.path() + "/Kontakter/Bo/inner"));
    QVERIFY(platform::deleteFolderRecursively(box.path() + "/Kontakter/Bo"));
    QVERIFY(platform::deleteFolderRecursively(box.path() + "/Kontakter/Link"));
    QVERIFY(!QFileInfo::exists(box.path() + "/Kontakter/Bo"));
    // The link itself is gone after its delete; isSymLink is false for a path that no longer
    // exists.
    QVERIFY(!QFileInfo(box.path() + "/Kontakter/Link").isSymLink());
    // The file behind both links survives, so neither delete went through a link.
    QCOMPARE(readFile(box.path() + "/outside/keep.txt"), QByteArray("keep"));
}

void PlatformTest::startReasons_data() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<int>("code");
    // The codes by row: 2 for a missing file, 3 for a missing folder on the path, 5 for a file
    // that cannot be run and for a folder, 0 for a run that starts.
    QTest::newRow("file-not-found") << "missing.sh" << 2;
    QTest::newRow("path-not-found") << "nofolder/missing.sh" << 3;
    QTest::newRow("not-executable") << "plain.sh" << 5;
    QTest::newRow("a-folder") << "folder" << 5;
    QTest::newRow("runs") << "ok.sh" << 0;
}

void PlatformTest::startReasons() {
    QFETCH(QString, program);
    QFETCH(int, code);
    Sandbox box;
    writeFile(box.path() + "/plain.sh", "#!/bin/sh\n");
    writeFile(box.path() + "/ok.sh", "#!/bin/sh\nexit 0\n");
    // Only ok.sh is made executable; plain.sh keeps the permissions writeFile gave it.
    QFile::setPermissions(box.path() + "/ok.sh", QFile::ReadOwner | QFile::ExeOwner);
    QDir().mkpath(box.path() + "/folder");
    const auto result = platform::startDetached(box.path() + "/" + program, {});
    // The StartError is compared as its number.
    QCOMPARE(int(result), code);
}

void PlatformTest::startPassesArgumentsUnchanged() {
    Sandbox box;
    const QString script = box.path() + "/echo.sh";
    writeFile(script,
              "#!/bin/sh\nprintf '%s\\n' \"$1\" \"$2\" > \"$3.tmp\" && mv \"$3.tmp\" \"$3\"\n");
    QFile::setPermissions(script, QFile::ReadOwner | QFile::ExeOwner);
    const QString out = box.path() + "/out.txt";
    // One argument holding a space, a semicolon, $( ) and backquotes; a shell would split and run
    // parts of it.
    const QString tricky = "a b; touch " + box.path() + "/pwned $(id) `x`";
    QCOMPARE(platform::startDetached(script, QStringList{tricky, "\"quoted\"", out}),
             platform::StartError::None);
    // The program runs detached, so the test polls for the output for up to 5 seconds.
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(out), 5000);
    QCOMPARE(readFile(out), (tricky + "\n\"quoted\"\n").toUtf8());
    // The argument arrived as plain text: its command never ran, so no such file was created.
    QVERIFY(!QFileInfo::exists(box.path() + "/pwned"));
}

// These tests need no GUI application.
QTEST_GUILESS_MAIN(PlatformTest)
#include "tst_platform.moc"
