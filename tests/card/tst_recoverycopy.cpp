/*
 * Tests the recovery copy of a contact: a single file, gendannelse.txt, beside the contact's own
 * files, read back field for field and refused as a whole when any line is damaged.
 * writeRecoveryCopy, hasRecoveryCopy, readRecoveryCopy and removeRecoveryCopy are called directly.
 * RecoveryWriter is checked for doing its writes and removes in the order asked, and for finishing
 * them on flush and when it is destroyed.
 */
#include "card/recoverycopy.h"
#include "card/recoverywriter.h"
#include "sandbox.h"
#include "testprogram.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace card;

class RecoveryCopyTest : public QObject {
    Q_OBJECT
private slots:
    void keepsEveryFieldAsTyped();
    void damagedCopyReadsAsNone_data();
    void damagedCopyReadsAsNone();
    void writerKeepsTheOrderAskedFor();
};

void RecoveryCopyTest::keepsEveryFieldAsTyped() {
    QTemporaryDir dir;
    // The backslash in the name checks that backslashes are escaped on writing and unescaped on
    // reading.
    TKontaktInfo info(QStringLiteral("Søren \\ Ørsted"));
    // A real tab, a doubled backslash and the two characters backslash and r must all come back as
    // typed, the last not as a line break.
    info.info2 = QStringLiteral("tab\there, back\\\\slash \\r not a break");
    info.Label3 = QStringLiteral("Łódź"); // beyond Windows-1252
    // A negative and a two-digit icon number must both survive the round trip.
    info.ikon1 = -1;
    info.ikon11 = 12;
    info.Memo1 = QStringLiteral("linje 1\r\nlinje 2\r\n\r\n");
    // A leading line end, a lone CR, a lone LF and a trailing backslash; misreading any of them
    // would shift or lose text.
    info.Memo5 = QStringLiteral("\r\nlone \r and \n ends\\");
    QVERIFY(writeRecoveryCopy(dir.path(), info));
    QVERIFY(hasRecoveryCopy(dir.path()));
    const std::optional<TKontaktInfo> back = readRecoveryCopy(dir.path());
    QVERIFY(back);
    QCOMPARE(*back, info);
    // Beside the contact's files, never one of them.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"gendannelse.txt"});
    removeRecoveryCopy(dir.path());
    // After removal both the test for a copy and the read report none.
    QVERIFY(!hasRecoveryCopy(dir.path()));
    QVERIFY(!readRecoveryCopy(dir.path()));
}

void RecoveryCopyTest::damagedCopyReadsAsNone_data() {
    QTest::addColumn<int>("line");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("drop"); // remove the line instead
    QTest::newRow("other-header") << 0 << QByteArray("zunKontakter gendannelse 2") << false;
    QTest::newRow("line-missing") << 5 << QByteArray() << true;
    QTest::newRow("line-too-many") << 33 << QByteArray("x") << false;
    QTest::newRow("unknown-escape") << 2 << QByteArray("a\\tb") << false;
    QTest::newRow("escape-at-end") << 2 << QByteArray("ab\\") << false;
    QTest::newRow("icon-no-number") << 20 << QByteArray("syv") << false;
}

void RecoveryCopyTest::damagedCopyReadsAsNone() {
    QFETCH(int, line);
    QFETCH(QByteArray, text);
    QFETCH(bool, drop);
    QTemporaryDir dir;
    QVERIFY(writeRecoveryCopy(dir.path(), TKontaktInfo("Bo")));
    const QString file = dir.path() + "/gendannelse.txt";
    // Splitting on '\n' keeps the '\r' on each line and leaves an empty piece after the final line
    // end.
    QList<QByteArray> lines = readFile(file).split('\n');
    lines.removeLast(); // after the last line end
    if (drop)
        lines.removeAt(line);
    else if (line < lines.size())
        lines[line] = text + '\r';
    else
        lines.append(text + '\r');
    writeFile(file, lines.join('\n') + '\n');
    // Any one damage must give no value at all rather than a partly filled contact.
    QVERIFY(!readRecoveryCopy(dir.path()));
}

void RecoveryCopyTest::writerKeepsTheOrderAskedFor() {
    QTemporaryDir dir;
    RecoveryWriter writer;
    TKontaktInfo info("Bo");
    for (int i = 0; i < 50; ++i) {
        info.info2 = QString::number(i);
        writer.write(dir.path(), info);
    }
    // Had any of the 50 queued writes run after the remove, a copy would still exist here.
    writer.remove(dir.path()); // returns once the writes before it are done
    QVERIFY(!hasRecoveryCopy(dir.path()));
    writer.write(dir.path(), info);
    writer.flush();
    // info2 is still "49" from the last pass of the loop, so the copy holds the last value asked
    // for.
    QCOMPARE(readRecoveryCopy(dir.path())->info2, QString("49"));
    info.info2 = "sidst";
    // Ending a writer finishes what was asked of it.
    {
        // Leaving the scope destroys the writer, which must first finish this write for the read
        // below to see "sidst".
        RecoveryWriter last;
        last.write(dir.path(), info);
    }
    QCOMPARE(readRecoveryCopy(dir.path())->info2, QString("sidst"));
    // No temporary or hidden file is left beside the copy.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{"gendannelse.txt"});
}

ZK_TEST(RecoveryCopyTest)
#include "tst_recoverycopy.moc"
