/*
 * Tests four areas: how MainSettings reads and writes its four-line settings file, which contact
 * names isValidContactName accepts, how isContactFolder judges paths, and how ContactFolders
 * refuses folders reached by another spelling or through a symbolic link leading elsewhere. The
 * data-driven tests pair a _data function that fills the table with one that fetches each row.
 * Files are made in a Sandbox or QTemporaryDir, so each case starts from an empty folder.
 */
#include "app/contactfolders.h"
#include "app/mainsettings.h"
#include "contactlist/contactname.h"
#include "contactlist/reopenfilerx.h"
#include "goldenfile.h"
#include "sandbox.h"
#include "testprogram.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>

class AppSettingsTest : public QObject {
    Q_OBJECT
private slots:
    void readsSettings_data();
    void readsSettings();
    void writesFourLines();
    void goldenFileRoundTrip();
    void unreadableFileGivesDefaultsAndMessage();
    void contactNames_data();
    void contactNames();
    void contactFolderStaysInside();
    void entrySpellingAnotherFolderDeletesNothing();
    void linkedFolderMustLeadInside_data();
    void linkedFolderMustLeadInside();
};

void AppSettingsTest::readsSettings_data() {
    // A null array means no file is written. An empty but non-null array writes an empty file, and
    // the two give different positions.
    QTest::addColumn<QByteArray>("file"); // null = no file
    QTest::addColumn<QString>("design");
    QTest::addColumn<int>("liste");
    QTest::addColumn<QPoint>("pos");
    // With no file, all three values are defaults: position (840, 300).
    QTest::newRow("missing") << QByteArray() << "Windows10 Clear Day" << 0 << QPoint(840, 300);
    QTest::newRow("four-lines") << QByteArray("Sky\r\n1\r\n10\r\n20\r\n") << "Sky" << 1
                                << QPoint(10, 20);
    // Once a file exists, absent lines give 0: here the position is (0, 0), not (840, 300).
    QTest::newRow("two-lines-stand-at-origin")
        << QByteArray("Sky\r\n2\r\n") << "Sky" << 2 << QPoint(0, 0);
    QTest::newRow("empty-file-keeps-the-style")
        << QByteArray("") << "Windows10 Clear Day" << 0 << QPoint(0, 0);
    QTest::newRow("one-line") << QByteArray("Sky\n") << "Sky" << 0 << QPoint(0, 0);
    // Unparsable lines keep the defaults: "x" leaves liste at 0, "-5" is taken as x, and "y"
    // leaves y at 300.
    QTest::newRow("not-numbers-keep-defaults")
        << QByteArray("Sky\nx\n-5\ny\n") << "Sky" << 0 << QPoint(-5, 300);
    // A leading UTF-8 byte order mark is dropped before the design name is read.
    QTest::newRow("utf8-mark") << QByteArray("\xEF\xBB\xBFSky\n3\n1\n2\n") << "Sky" << 3
                               << QPoint(1, 2);
}

void AppSettingsTest::readsSettings() {
    QFETCH(QByteArray, file);
    QFETCH(QString, design);
    QFETCH(int, liste);
    QFETCH(QPoint, pos);
    Sandbox box;
    const QString path = box.path() + "/Egenskaber.txt";
    if (!file.isNull())
        writeFile(path, file);
    const MainSettings s = MainSettings::read(path);
    QCOMPARE(s.DesignName, design);
    QCOMPARE(s.ListeNummer, liste);
    QCOMPARE(s.position, pos);
}

void AppSettingsTest::writesFourLines() {
    Sandbox box;
    MainSettings s;
    s.ListeNummer = 1;
    s.position = {12, -3};
    // Lines end in CRLF, in the order design name, liste, x, y; a negative y is written with its
    // minus sign.
    s.write(box.path() + "/Egenskaber.txt");
    QCOMPARE(readFile(box.path() + "/Egenskaber.txt"),
             QByteArray("Windows10 Clear Day\r\n1\r\n12\r\n-3\r\n"));
}

void AppSettingsTest::goldenFileRoundTrip() {
    const QString golden = QStringLiteral(ZK_FORMATS "/Egenskaber.txt");
    const MainSettings s = MainSettings::read(golden);
    QCOMPARE(s.DesignName, "Smokey Quartz Kamri");
    QCOMPARE(s.ListeNummer, 2);
    QCOMPARE(s.position, QPoint(-12, 345));
    // Writing back what was read must give exactly the golden file's bytes.
    QCOMPARE(writtenBytes(golden, MainSettings::path, [&](const QString& p) { s.write(p); }),
             readFile(golden));
}

// Start-up met a named pipe in place of the settings file and waited forever.
void AppSettingsTest::unreadableFileGivesDefaultsAndMessage() {
    QTemporaryDir dir;
    const QString path = dir.filePath("Egenskaber.txt");
    // mkfifo must succeed (return 0). read() must then return defaults without blocking and name
    // the path in failure.
    QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    QString failure;
    const MainSettings s = MainSettings::read(path, &failure);
    QCOMPARE(s.DesignName, MainSettings().DesignName);
    QCOMPARE(s.position, MainSettings().position);
    QVERIFY(failure.contains(path));
}

void AppSettingsTest::contactNames_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("valid");
    QTest::newRow("plain") << "Tandlæge" << true;
    QTest::newRow("spaces-inside") << "Anna Bo 2" << true;
    QTest::newRow("leading-dot") << ".skjult" << true;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("slash") << "a/b" << false;
    QTest::newRow("backslash") << "a\\b" << false;
    QTest::newRow("parent") << ".." << false;
    QTest::newRow("dot") << "." << false;
    QTest::newRow("only-dots") << "..." << false;
    QTest::newRow("ends-in-space") << "Bo " << false;
    QTest::newRow("ends-in-dot") << "Bo." << false;
    // One folder name takes at most 255 bytes on disk; æ takes two.
    QTest::newRow("255-bytes") << QString(255, u'a') << true;
    QTest::newRow("256-bytes") << QString(256, u'a') << false;
    // 127 copies of æ at two bytes each, plus one "a", makes 255 bytes; the next row's 128 copies
    // make 256.
    QTest::newRow("danish-255-bytes") << QString(127, u'æ') + "a" << true;
    QTest::newRow("danish-256-bytes") << QString(128, u'æ') << false;
    // Each forbidden character sits between "a" and "b". The row name uses the character's code,
    // so tab and newline give printable names, e.g. "forbidden-60" for "<".
    for (const char* c : {"<", ">", ":", "\"", "|", "?", "*", "\t", "\n"})
        QTest::newRow(qPrintable(QString("forbidden-%1").arg(int(*c))))
            << QString("a%1b").arg(c) << false;
}

void AppSettingsTest::contactNames() {
    QFETCH(QString, name);
    QFETCH(bool, valid);
    QCOMPARE(isValidContactName(name), valid);
}

// Only a single plain name directly under k counts; the cases reject parent steps, nested paths, k
// itself, a doubled slash and a "./" prefix.
void AppSettingsTest::contactFolderStaysInside() {
    const QString k = "/data/Kontakter/";
    QVERIFY(isContactFolder(k, k + "Bo"));
    QVERIFY(!isContactFolder(k, k + "../Bo"));
    QVERIFY(!isContactFolder(k, k + "a/b"));
    QVERIFY(!isContactFolder(k, k + ".."));
    QVERIFY(!isContactFolder(k, "/data/Bo"));
    QVERIFY(!isContactFolder(k, k));
    QVERIFY(!isContactFolder(k, k + "/Bo"));
    QVERIFY(!isContactFolder(k, k + "./Bo"));
    QVERIFY(!isContactFolder(k, "/data/Kontakter/./Bo"));
}

// Hand-edited list entries that spell Anne's folder in another way are not
// Anne: deleting them deletes nothing.
void AppSettingsTest::entrySpellingAnotherFolderDeletesNothing() {
    QTemporaryDir dir;
    const QString k = dir.path() + "/Kontakter/";
    QVERIFY(QDir().mkpath(k + "Anne"));
    const ContactFolders folders(k);
    // Each alternative spelling of Anne's folder is neither held nor deleted, and afterwards the
    // folder still exists and plain "Anne" is held.
    for (const QString caption : {"/Anne", "./Anne", "Anne/", "//Anne", "Kontakter/../Anne"}) {
        QVERIFY2(!folders.holds(caption), qPrintable(caption));
        QVERIFY(!folders.sletMappe(folders.folderOf(caption), false));
    }
    QVERIFY(QFileInfo(k + "Anne").isDir());
    QVERIFY(folders.holds("Anne"));
}

void AppSettingsTest::linkedFolderMustLeadInside_data() {
    // "folder" makes a real directory. "link:" followed by a target makes a symbolic link to that
    // target; mid(5) drops the five-character prefix.
    QTest::addColumn<QString>("anne"); // what "Anne" in the contacts folder is
    QTest::addColumn<bool>("linkedContactsFolder");
    QTest::addColumn<bool>("holds");
    QTest::newRow("folder") << "folder" << false << true;
    QTest::newRow("folder-in-a-linked-contacts-folder") << "folder" << true << true;
    QTest::newRow("link-to-another-contact") << "link:Anne Hansen" << false << true;
    // The link sits at data/Kontakter/Anne, so "../../Andet" resolves to the temporary dir's
    // Andet, outside the contacts folder.
    QTest::newRow("link-outside") << "link:../../Andet" << false << false;
    QTest::newRow("link-outside-from-a-linked-contacts-folder")
        << "link:../../Andet" << true << false;
    // A link into a contact's subfolder is refused even though it stays inside, and so is a link
    // to nothing.
    QTest::newRow("link-deeper-inside") << "link:Anne Hansen/Undermappe" << false << false;
    QTest::newRow("dangling-link") << "link:Findes ikke" << false << false;
}

// A contact's folder that is a link leading out of the contacts folder is
// not the contact's: nothing is made, written or deleted through it.
void AppSettingsTest::linkedFolderMustLeadInside() {
    QFETCH(QString, anne);
    QFETCH(bool, linkedContactsFolder);
    QFETCH(bool, holds);
    QTemporaryDir dir;
    const QString real = dir.path() + "/data/Kontakter";
    QVERIFY(QDir().mkpath(real + "/Anne Hansen/Undermappe"));
    QVERIFY(QDir().mkpath(dir.path() + "/Andet"));
    QString k = real + "/";
    if (linkedContactsFolder) {
        // The contacts folder itself is then reached through a link to the real one; the same
        // rules must hold as for a direct path.
        QVERIFY(QFile::link(real, dir.path() + "/Kontakter"));
        k = dir.path() + "/Kontakter/";
    }
    if (anne == "folder")
        QVERIFY(QDir().mkpath(k + "Anne"));
    else
        QVERIFY(QFile::link(anne.mid(5), real + "/Anne"));
    const ContactFolders folders(k);
    QCOMPARE(folders.holds("Anne"), holds);
    // refusal() is empty exactly when holds() is true.
    QCOMPARE(folders.refusal("Anne").isEmpty(), holds);
    if (holds)
        return;
    QVERIFY(folders.refusal("Anne").contains("symbolsk link"));
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, folders.create("Anne", TReopenFilerX()));
    QVERIFY(!folders.sletMappe(k + "Anne", false));
    // The link is still in place, and Andet stays empty: nothing was created in it or deleted
    // through it.
    QVERIFY(QFileInfo(real + "/Anne").isSymLink());
    QCOMPARE(QDir(dir.path() + "/Andet").entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
             QStringList());
}

ZK_TEST(AppSettingsTest)
#include "tst_appsettings.moc"
