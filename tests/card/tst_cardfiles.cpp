/*
 * Tests how a contact card is read from and saved to a folder of six files, a 27-line card file
 * plus five memo files, and also the two-line picture options file. Saved bytes are compared with
 * a golden folder. Reading is checked line by line: which parts are taken depends on the card
 * file's line count and on each icon line being a number. readKontaktInfo returns a CardReading
 * that remembers damaged parts; handing it to gemKontaktInfo writes those parts back exactly as
 * found. Saving writes the card file first, then the memos in order, and stops at the first
 * failure.
 */
#include "card/cardfiles.h"
#include "sandbox.h"
#include "testprogram.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>

using namespace card;

namespace {

// Folder of golden files, compared byte for byte; its location comes from the build through
// ZK_FORMATS.
const QString kGolden = QStringLiteral(ZK_FORMATS "/soeren");

// The record the golden folder holds.
TKontaktInfo soeren() {
    // The constructor's name fills info1, the first card line; readsTheGoldenFolder relies on
    // reading replacing it.
    TKontaktInfo k(QStringLiteral("Søren Ærø"));
    k.info2 = QStringLiteral("+45 12 34 56 78");
    k.info4 = QStringLiteral("1. maj");
    k.info5 = QStringLiteral("soren@example.dk");
    k.Label4 = QStringLiteral("Bryllupsdag");
    // The golden card file holds this -1 on its icon line, which other tests replace in order to
    // damage it.
    k.ikon5 = -1;
    k.ikon11 = 11;
    // Memo text keeps CRLF and trailing line ends, as memo files are saved and read with their
    // bytes unchanged.
    k.Memo1 = QStringLiteral("Strandvejen 12\r\n2900 Hellerup");
    k.Memo3 = QStringLiteral("Tandlæge");
    k.Memo4 = QStringLiteral("Firma A/S\r\nSalg\r\n");
    k.Memo5 = QStringLiteral("Noter\r\n\r\nflere linjer");
    return k;
}

// Every file a card save writes, card file first.
QStringList sixFiles() {
    return {kCardFile,       memoFileName(0), memoFileName(1),
            memoFileName(2), memoFileName(3), memoFileName(4)};
}

// A kontaktfil.txt of `n` lines: "v0".."v5", "h6".."h15", then icon numbers 16, 17, ...
QByteArray cardFileOfLines(int n) {
    QByteArray bytes;
    for (int i = 0; i < n; ++i) {
        const char* prefix = i < 6 ? "v" : i < 16 ? "h" : "";
        bytes += prefix + QByteArray::number(i) + "\r\n";
    }
    return bytes;
}

} // namespace

class CardFilesTest : public QObject {
    Q_OBJECT
private slots:
    void writesTheGoldenBytes();
    void readsTheGoldenFolder();
    void lineCountDecidesWhatIsRead_data();
    void lineCountDecidesWhatIsRead();
    void nonNumberIconLineKeepsWhatWasRead();
    void missingMemoFilesLeaveTheirFields();
    void readsByteOrderMarksAndBareLineEnds();
    void savingWritesAllSixFilesEvenWhenEmpty();
    void lineBreakInOneLineFieldKeepsLinePositions();
    void failedSaveStopsAndReportsFalse();
    void unreadPartsAreWrittenBackAsFound_data();
    void unreadPartsAreWrittenBackAsFound();
    void billedOptReading_data();
    void billedOptReading();
    void billedOptWriting();
    void billedOptGoldenRoundTrip();
};

void CardFilesTest::writesTheGoldenBytes() {
    QTemporaryDir dir;
    QVERIFY(gemKontaktInfo(dir.path(), soeren()));
    for (const QString& name : sixFiles())
        QCOMPARE(readFile(fileInFolder(dir.path(), name)), readFile(fileInFolder(kGolden, name)));
}

void CardFilesTest::readsTheGoldenFolder() {
    TKontaktInfo k(QStringLiteral("folder name"));
    QVERIFY(getKontaktInfo(kGolden, k));
    QVERIFY(k == soeren());
}

void CardFilesTest::lineCountDecidesWhatIsRead_data() {
    QTest::addColumn<int>("lines");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("valuesRead");
    QTest::addColumn<bool>("headingsRead");
    QTest::addColumn<bool>("iconsRead");
    QTest::newRow("empty-fails") << 0 << false << 0 << false << false;
    // Reading stops at the missing sixth line, so five values are taken and the call fails.
    QTest::newRow("5-lines-fails-after-info5") << 5 << false << 5 << false << false;
    QTest::newRow("6-values-only") << 6 << true << 6 << false << false;
    QTest::newRow("15-values-only") << 15 << true << 6 << false << false;
    QTest::newRow("16-adds-headings") << 16 << true << 6 << true << false;
    QTest::newRow("26-headings-no-icons") << 26 << true << 6 << true << false;
    // Icons are read only when the file has exactly 27 lines, as the 26 and 28 rows show.
    QTest::newRow("27-everything") << 27 << true << 6 << true << true;
    QTest::newRow("28-headings-no-icons") << 28 << true << 6 << true << false;
}

void CardFilesTest::lineCountDecidesWhatIsRead() {
    QFETCH(int, lines);
    QFETCH(bool, ok);
    QFETCH(int, valuesRead);
    QFETCH(bool, headingsRead);
    QFETCH(bool, iconsRead);

    QTemporaryDir dir;
    writeFile(fileInFolder(dir.path(), kCardFile), cardFileOfLines(lines));
    writeFile(fileInFolder(dir.path(), memoFileName(0)), "memo");

    const TKontaktInfo defaults(QStringLiteral("Navn"));
    TKontaktInfo k = defaults;
    QCOMPARE(getKontaktInfo(dir.path(), k), ok);

    for (int i = 0; i < 6; ++i)
        QCOMPARE(k.*TKontaktInfo::infoFields[i], i < valuesRead
                                                     ? QStringLiteral("v%1").arg(i)
                                                     : defaults.*TKontaktInfo::infoFields[i]);
    for (int i = 0; i < 10; ++i)
        QCOMPARE(k.*TKontaktInfo::labelFields[i], headingsRead
                                                      ? QStringLiteral("h%1").arg(6 + i)
                                                      : defaults.*TKontaktInfo::labelFields[i]);
    for (int i = 0; i < 11; ++i)
        QCOMPARE(k.*TKontaktInfo::ikonFields[i],
                 iconsRead ? 16 + i : defaults.*TKontaktInfo::ikonFields[i]);
    // A damaged card file does not keep the memo files from being read.
    QCOMPARE(k.Memo1, QStringLiteral("memo"));
}

void CardFilesTest::nonNumberIconLineKeepsWhatWasRead() {
    QTemporaryDir dir;
    QByteArray bytes = readFile(fileInFolder(kGolden, kCardFile));
    bytes.replace("\r\n-1\r\n", "\r\nto\r\n"); // ikon5, line 20
    writeFile(fileInFolder(dir.path(), kCardFile), bytes);
    writeFile(fileInFolder(dir.path(), memoFileName(0)), "memo");

    const TKontaktInfo defaults(QStringLiteral("Navn"));
    TKontaktInfo k = defaults;
    // A bad icon line fails the read but keeps the values and headings already taken.
    QVERIFY(!getKontaktInfo(dir.path(), k));
    const TKontaktInfo want = soeren();
    QCOMPARE(k.info1, want.info1);
    QCOMPARE(k.info5, want.info5);
    QCOMPARE(k.Label4, QStringLiteral("Bryllupsdag"));
    QCOMPARE(k.ikon4, want.ikon4);       // before the bad line
    QCOMPARE(k.ikon5, defaults.ikon5);   // the bad line
    QCOMPARE(k.ikon11, defaults.ikon11); // after it
    QCOMPARE(k.Memo1, QStringLiteral("memo"));
}

void CardFilesTest::missingMemoFilesLeaveTheirFields() {
    QTemporaryDir dir;
    writeFile(fileInFolder(dir.path(), kCardFile), cardFileOfLines(27));
    // Only memo files 1 and 4 exist; missing ones are no error and leave their fields as they
    // were, while read ones keep their bytes, trailing CRLF included.
    writeFile(fileInFolder(dir.path(), memoFileName(1)), "to");
    writeFile(fileInFolder(dir.path(), memoFileName(4)), "fem\r\n");
    TKontaktInfo k;
    k.Memo1 = QStringLiteral("uændret");
    QVERIFY(getKontaktInfo(dir.path(), k));
    QCOMPARE(k.Memo1, QStringLiteral("uændret"));
    QCOMPARE(k.Memo2, QStringLiteral("to"));
    QCOMPARE(k.Memo3, QString());
    QCOMPARE(k.Memo5, QStringLiteral("fem\r\n"));
}

void CardFilesTest::readsByteOrderMarksAndBareLineEnds() {
    QTemporaryDir dir;
    // A UTF-8 byte order mark is dropped from the first value and bare LF ends lines; five more
    // empty lines make the six needed.
    QByteArray bytes = "\xEF\xBB\xBF" + QStringLiteral("Łukasz").toUtf8() + "\n";
    for (int i = 1; i < 6; ++i)
        bytes += "\n";
    writeFile(fileInFolder(dir.path(), kCardFile), bytes);
    // Memo text is taken as is, so the lone CR stays.
    writeFile(fileInFolder(dir.path(), memoFileName(0)), "a\rb");
    TKontaktInfo k;
    QVERIFY(getKontaktInfo(dir.path(), k));
    QCOMPARE(k.info1, QStringLiteral("Łukasz"));
    QCOMPARE(k.Memo1, QStringLiteral("a\rb"));

    // A name cp1252 cannot hold is written as UTF-8 and read back unchanged.
    QVERIFY(gemKontaktInfo(dir.path(), k));
    TKontaktInfo back;
    QVERIFY(getKontaktInfo(dir.path(), back));
    QCOMPARE(back.info1, QStringLiteral("Łukasz"));
}

void CardFilesTest::savingWritesAllSixFilesEvenWhenEmpty() {
    QTemporaryDir dir;
    for (const QString& name : sixFiles())
        writeFile(fileInFolder(dir.path(), name), "gammelt indhold");
    const TKontaktInfo k(QStringLiteral("Ny"));
    QVERIFY(gemKontaktInfo(dir.path(), k));
    // Empty memos still replace the old content, with empty files.
    for (int i = 0; i < 5; ++i)
        QCOMPARE(readFile(fileInFolder(dir.path(), memoFileName(i))), QByteArray());
    const QByteArray card = readFile(fileInFolder(dir.path(), kCardFile));
    // Always 27 lines: 6 values, 10 headings and 11 icons, each ended by CRLF, even when the
    // values are empty.
    QCOMPARE(card.count("\r\n"), 27);
    // The default headings are written as cp1252, hence the single byte \xF8.
    QVERIFY(card.startsWith("Ny\r\n\r\n\r\n\r\n\r\n\r\nMobil\r\nArbejdstelefon\r\nF\xF8"
                            "dselsdag\r\n"));
    // The card ends with the default icon numbers.
    QVERIFY(card.endsWith("\r\n0\r\n0\r\n1\r\n3\r\n3\r\n4\r\n4\r\n5\r\n6\r\n7\r\n8\r\n"));
    QStringList entries = QDir(dir.path()).entryList(QDir::Files);
    QCOMPARE(entries.size(), 6); // no temporary files left behind
}

void CardFilesTest::lineBreakInOneLineFieldKeepsLinePositions() {
    QTemporaryDir dir;
    TKontaktInfo k(QStringLiteral("Navn"));
    // Line breaks of any kind in a one-line field become single spaces, CRLF counting as one, so
    // no later line shifts.
    k.info3 = QStringLiteral("12\r\n34\n56");
    k.Label11 = QStringLiteral("Noter\rmere");
    QVERIFY(gemKontaktInfo(dir.path(), k));
    TKontaktInfo back;
    QVERIFY(getKontaktInfo(dir.path(), back));
    QCOMPARE(back.info3, QStringLiteral("12 34 56"));
    QCOMPARE(back.Label11, QStringLiteral("Noter mere"));
    // The last icon line still matches, showing that no line moved.
    QCOMPARE(back.ikon11, k.ikon11);
}

void CardFilesTest::failedSaveStopsAndReportsFalse() {
    QTemporaryDir dir;
    // A missing folder fails and is not created.
    QVERIFY(!gemKontaktInfo(dir.filePath("mangler"), TKontaktInfo()));
    QVERIFY(!QFile::exists(dir.filePath("mangler")));

    // memo3.txt cannot be replaced: the files before it are written, none after.
    QVERIFY(QDir(dir.path()).mkdir(memoFileName(2)));
    QVERIFY(!gemKontaktInfo(dir.path(), soeren()));
    // The card file, written before the blocked memo, is complete and equal to the golden one.
    QCOMPARE(readFile(fileInFolder(dir.path(), kCardFile)),
             readFile(fileInFolder(kGolden, kCardFile)));
    QVERIFY(QFile::exists(fileInFolder(dir.path(), memoFileName(1))));
    QVERIFY(!QFile::exists(fileInFolder(dir.path(), memoFileName(3))));
}

void CardFilesTest::unreadPartsAreWrittenBackAsFound_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("from"); // replaced in the golden file by `to`
    QTest::addColumn<QByteArray>("to");
    QTest::addColumn<bool>("intact"); // only too long to show, nothing damaged
    // One byte past kMaxShownLine: the line is sound but too long to show, so the reading is not
    // ok yet stays intact.
    const QByteArray longLine(kMaxShownLine + 1, 'x');
    QTest::newRow("icon-not-a-number")
        << kCardFile << QByteArray("\r\n-1\r\n") << QByteArray("\r\nto\r\n") << false;
    QTest::newRow("value-line-too-long")
        << kCardFile << QByteArray("+45 12 34 56 78") << longLine << true;
    // The marker fifo makes the test create a named pipe in place of the file; from is not used
    // then.
    QTest::newRow("card-file-is-a-pipe")
        << kCardFile << QByteArray() << QByteArray("fifo") << false;
    QTest::newRow("memo-line-too-long")
        << memoFileName(2) << QByteArray("Tandl\xE6ge") << longLine << true;
    // 100 lines of kMaxShownMemo/99 bytes plus CRLF always add up to more than kMaxShownMemo, so
    // the memo as a whole is too long to show.
    QTest::newRow("memo-too-long")
        << memoFileName(2) << QByteArray("Tandl\xE6ge")
        << QByteArray(kMaxShownMemo / 99, 'y').append("\r\n").repeated(100) << true;
    QTest::newRow("memo-is-a-pipe")
        << memoFileName(2) << QByteArray() << QByteArray("fifo") << false;
}

// Saving a card as it was read leaves every damaged part exactly as found;
// the parts that were read are saved as usual.
void CardFilesTest::unreadPartsAreWrittenBackAsFound() {
    QFETCH(QString, file);
    QFETCH(QByteArray, from);
    QFETCH(QByteArray, to);
    QFETCH(bool, intact);
    QTemporaryDir dir;
    for (const QString& name : sixFiles())
        QVERIFY(QFile::copy(fileInFolder(kGolden, name), fileInFolder(dir.path(), name)));
    const QString path = fileInFolder(dir.path(), file);
    // Removed first, so that mkfifo can create the pipe and writeFile starts from nothing.
    QFile::remove(path);
    if (to == "fifo") {
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    } else {
        QByteArray bytes = readFile(fileInFolder(kGolden, file));
        QVERIFY(bytes.contains(from));
        writeFile(path, bytes.replace(from, to));
    }
    const bool pipe = to == "fifo"; // never opened here: that would wait for a writer
    const QByteArray damaged = pipe ? QByteArray() : readFile(path);

    TKontaktInfo k(QStringLiteral("Søren"));
    CardReading reading = readKontaktInfo(dir.path(), k);
    QVERIFY(!reading.ok);
    // intact tells a part that is only too long to show from one that could not be parsed or
    // opened.
    QCOMPARE(reading.intact(), intact);
    QVERIFY(!getKontaktInfo(dir.path(), k));
    QCOMPARE(k.Memo1, soeren().Memo1); // read whatever else failed
    // Saving with the reading must leave the damaged file byte for byte and a pipe still a pipe,
    // while every other file comes out equal to the golden one.
    QVERIFY(gemKontaktInfo(dir.path(), k, reading));
    QCOMPARE(QFileInfo(path).isFile(), !pipe);
    if (!pipe)
        QCOMPARE(readFile(path), damaged);
    for (const QString& name : sixFiles())
        if (name != file)
            QCOMPARE(readFile(fileInFolder(dir.path(), name)),
                     readFile(fileInFolder(kGolden, name)));

    // What the user types over a damaged part is saved as typed.
    k.info2 = QStringLiteral("99");
    k.ikon5 = 2;
    k.Memo3 = QStringLiteral("ny");
    QVERIFY(gemKontaktInfo(dir.path(), k, reading));
    TKontaktInfo back;
    // The result is not checked; only the fields matter here.
    readKontaktInfo(dir.path(), back);
    QCOMPARE(back.info2, k.info2);
    QCOMPARE(back.ikon5, 2);
    QCOMPARE(back.Memo3, QStringLiteral("ny"));
}

void CardFilesTest::billedOptReading_data() {
    QTest::addColumn<QByteArray>("bytes"); // empty: no file
    QTest::addColumn<bool>("transparent");
    QTest::addColumn<int>("index");
    // No file gives transparent with index 0.
    QTest::newRow("missing-file") << QByteArray() << true << 0;
    QTest::newRow("opaque-turkis") << QByteArray("0\r\n19\r\n") << false << 19;
    // LF line ends and a last line with no line end are accepted.
    QTest::newRow("transparent-lf") << QByteArray("1\n7") << true << 7;
    // A missing or non-number line resets both fields to the defaults, not just the bad one.
    QTest::newRow("one-line-defaults") << QByteArray("0\r\n") << true << 0;
    QTest::newRow("flag-not-a-number-defaults") << QByteArray("ja\r\n5\r\n") << true << 0;
    QTest::newRow("index-not-a-number-defaults") << QByteArray("0\r\nblå\r\n") << true << 0;
    // The index is not checked against any table.
    QTest::newRow("index-out-of-table-kept") << QByteArray("0\r\n42\r\n") << false << 42;
}

void CardFilesTest::billedOptReading() {
    QFETCH(QByteArray, bytes);
    QFETCH(bool, transparent);
    QFETCH(int, index);
    QTemporaryDir dir;
    if (!bytes.isEmpty())
        writeFile(fileInFolder(dir.path(), kPictureOptionsFile), bytes);
    const PictureOptions opt = HentOpt(dir.path());
    QCOMPARE(opt.transparent, transparent);
    QCOMPARE(opt.farveImageIndex, index);
}

void CardFilesTest::billedOptWriting() {
    QTemporaryDir dir;
    QVERIFY(gemOpt(dir.path(), false, 19));
    // Written as the flag, 0 or 1, then the index, each ended by CRLF.
    QCOMPARE(readFile(fileInFolder(dir.path(), kPictureOptionsFile)), QByteArray("0\r\n19\r\n"));
    QVERIFY(gemOpt(dir.path(), true, 0));
    QCOMPARE(readFile(fileInFolder(dir.path(), kPictureOptionsFile)), QByteArray("1\r\n0\r\n"));
    // A missing folder fails.
    QVERIFY(!gemOpt(dir.filePath("mangler"), true, 0));
}

void CardFilesTest::billedOptGoldenRoundTrip() {
    const QString golden = QStringLiteral(ZK_FORMATS "/billedOpt.txt");
    QTemporaryDir from, to;
    QVERIFY(QFile::copy(golden, fileInFolder(from.path(), kPictureOptionsFile)));
    const PictureOptions opt = HentOpt(from.path());
    QCOMPARE(opt.transparent, false);
    QCOMPARE(opt.farveImageIndex, 17);

    QVERIFY(gemOpt(to.path(), opt.transparent, opt.farveImageIndex));
    // Reading and then writing the golden options gives back its bytes.
    QCOMPARE(readFile(fileInFolder(to.path(), kPictureOptionsFile)), readFile(golden));
}

ZK_TEST(CardFilesTest)
#include "tst_cardfiles.moc"
