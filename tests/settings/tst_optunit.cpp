/*
 * Tests readOptUnit and writeOptUnit on optUnit.txt, a five-line file holding the tray flag, the
 * minimise flag, the start-up entry path, the hint mode and the ask flag. The table rows show,
 * case by case, which values survive a missing file, a short file or a line that is not a number,
 * how the hint is clamped, and that LF line ends and a UTF-8 byte order mark are accepted. Writing
 * gives CRLF lines, and a golden file must read into known values and be written back unchanged.
 */
#include "goldenfile.h"
#include "sandbox.h"
#include "settings/optunit.h"
#include "testprogram.h"

#include <QTemporaryDir>
#include <QTest>

// The options file: reading with its failure rule, and the bytes written.
class OptUnitTest : public QObject {
    Q_OBJECT
private slots:
    void reading_data();
    void reading();
    void writesFiveLinesInTheProgramsConvention();
    void goldenFileRoundTrip();
};

void OptUnitTest::reading_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("tray");
    QTest::addColumn<bool>("minimer");
    QTest::addColumn<QString>("startProg");
    QTest::addColumn<int>("hint");
    QTest::addColumn<bool>("ask");

    // A null array means no file at all.
    QTest::newRow("missing-file-design-values") << QByteArray() << true << false << "" << 1 << true;
    QTest::newRow("empty-file") << QByteArray("") << true << false << "" << 1 << true;
    QTest::newRow("all-five-lines")
        << QByteArray("0\r\n1\r\n/home/x/autostart/zunKontakter.desktop\r\n0\r\n0\r\n") << false
        << true << "/home/x/autostart/zunKontakter.desktop" << 0 << false;
    // Reading fails at the missing fourth line: the first two values stay, the path read before
    // the failure is cleared, and hint and ask keep their defaults.
    QTest::newRow("three-lines-fail-after-start-prog")
        << QByteArray("0\r\n1\r\n/x/zunKontakter.desktop\r\n") << false << true << "" << 1 << true;
    QTest::newRow("first-line-not-a-number")
        << QByteArray("ja\r\n1\r\n/x\r\n0\r\n0\r\n") << true << false << "" << 1 << true;
    // The fifth line fails: the hint 2 read before it stays, ask keeps its default, and the path
    // "/x" is cleared as well.
    QTest::newRow("ask-line-not-a-number-keeps-hint")
        << QByteArray("1\r\n1\r\n/x\r\n2\r\nnej\r\n") << true << true << "" << 2 << true;
    // The hint is clamped, so 7 becomes 2 and -5 below becomes -1.
    QTest::newRow("hint-above-two-counts-as-two")
        << QByteArray("1\r\n0\r\n\r\n7\r\n1\r\n") << true << false << "" << 2 << true;
    QTest::newRow("hint-below-minus-one-counts-as-none")
        << QByteArray("1\r\n0\r\n\r\n-5\r\n1\r\n") << true << false << "" << -1 << true;
    // The three bytes before the first line are the UTF-8 byte order mark.
    QTest::newRow("lf-line-ends-and-utf8-bom")
        << QByteArray("\xEF\xBB\xBF"
                      "0\n0\n/tmp/æ/zunKontakter.desktop\n2\n1\n")
        << false << false << QString::fromUtf8("/tmp/æ/zunKontakter.desktop") << 2 << true;
}

void OptUnitTest::reading() {
    QFETCH(QByteArray, bytes);
    QTemporaryDir dir;
    const QString path = dir.filePath("optUnit.txt");
    // A null array writes no file, while the empty but non-null row writes an empty one.
    if (!bytes.isNull())
        writeFile(path, bytes);

    OptUnit opt;
    readOptUnit(path, opt);
    QTEST(opt.trayCheck, "tray");
    QTEST(opt.minimerCheck, "minimer");
    QTEST(opt.startProgFilename, "startProg");
    QTEST(opt.hintBox, "hint");
    QTEST(opt.askCheck, "ask");
}

void OptUnitTest::writesFiveLinesInTheProgramsConvention() {
    QTemporaryDir dir;
    const QString path = dir.filePath("optUnit.txt");
    OptUnit opt;
    writeOptUnit(path, opt);
    // The defaults written are 1, 0, an empty path, 1 and 1, each line ending in CRLF.
    QCOMPARE(readFile(path), QByteArray("1\r\n0\r\n\r\n1\r\n1\r\n"));

    opt.trayCheck = false;
    opt.startProgFilename = QString::fromUtf8("/home/bøgh/.config/autostart/zunKontakter.desktop");
    opt.hintBox = -1;
    // A path with ø and a hint of -1 must come back unchanged when the file is read again.
    writeOptUnit(path, opt);
    OptUnit back;
    readOptUnit(path, back);
    QCOMPARE(back.trayCheck, false);
    QCOMPARE(back.startProgFilename, opt.startProgFilename);
    QCOMPARE(back.hintBox, -1);
}

void OptUnitTest::goldenFileRoundTrip() {
    const QString golden = QStringLiteral(ZK_FORMATS "/optUnit.txt");
    OptUnit opt;
    readOptUnit(golden, opt);
    QCOMPARE(opt.trayCheck, false);
    QCOMPARE(opt.minimerCheck, true);
    QCOMPARE(opt.startProgFilename,
             QString::fromUtf8("/home/søren/.config/autostart/zunKontakter.desktop"));
    QCOMPARE(opt.hintBox, 0);
    QCOMPARE(opt.askCheck, false);
    // The bytes that writeOptUnit produces, as gathered by writtenBytes, must equal the golden
    // file's bytes exactly.
    QCOMPARE(writtenBytes(golden, optUnitPath, [&](const QString& p) { writeOptUnit(p, opt); }),
             readFile(golden));
}

ZK_TEST(OptUnitTest)
#include "tst_optunit.moc"
