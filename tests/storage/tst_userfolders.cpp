/*
 * Tests makeUserFolders, which builds paths ending in a slash for the main tree, the user, the
 * settings, the contacts and the program. It creates the user's settings and contacts folders and
 * throws when the tree cannot be made.
 */
#include "storage/userfolders.h"
#include "testprogram.h"
#include "tst_storage.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace storage;

void UserFoldersTest::createsTheTree() {
    QTemporaryDir dir;
    const QString root = dir.filePath("zunKontakter");
    const UserFolders f = makeUserFolders(root, dir.filePath("prog"), "bruger1");
    QCOMPARE(f.mainDir, root + "/");
    QCOMPARE(f.UserDir, root + "/Brugere/bruger1/");
    QCOMPARE(f.OptMappe, root + "/Brugere/bruger1/Egenskaber/");
    QCOMPARE(f.KontaktMappe, root + "/Brugere/bruger1/Kontakter/");
    QCOMPARE(f.ProgramDir, dir.filePath("prog") + "/");
    QVERIFY(QFileInfo(f.OptMappe).isDir());
    QVERIFY(QFileInfo(f.KontaktMappe).isDir());
    QVERIFY(!QFileInfo::exists(f.ProgramDir)); // shipped, never made
}

void UserFoldersTest::emptyUserNameUsesUsersFolder() {
    QTemporaryDir dir;
    // An empty user name puts the user folder at Brugere itself, with Kontakter directly below it.
    const UserFolders f = makeUserFolders(dir.path(), dir.path(), "");
    QCOMPARE(f.UserDir, dir.path() + "/Brugere/");
    QCOMPARE(f.KontaktMappe, dir.path() + "/Brugere/Kontakter/");
}

void UserFoldersTest::uncreatableFolderThrows() {
    QTemporaryDir dir;
    QFile blocker(dir.filePath("Brugere"));
    // A file named Brugere makes the tree impossible to create, so makeUserFolders throws
    // FolderError.
    QVERIFY(blocker.open(QIODevice::WriteOnly)); // a file where the folder should be
    blocker.close();
    QVERIFY_THROWS_EXCEPTION(FolderError, makeUserFolders(dir.path(), dir.path(), "x"));
}

ZK_TEST(UserFoldersTest)
