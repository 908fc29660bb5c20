/*
 * Tests text decoding, line splitting, cp1252 conversion and the line and memo writers of storage.
 * Files without a byte order mark are read as cp1252. The line writers use cp1252 with CRLF after
 * each line, unless some character does not fit, in which case the whole file is written as UTF-8
 * with a mark.
 */
#include "storage/codepage1252.h"
#include "storage/textfile.h"
#include "testprogram.h"
#include "tst_storage.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace storage;

namespace {
// Returns the raw bytes as stored, or an empty array when the file cannot be opened.
QByteArray fileBytes(const QString& path) {
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}
} // namespace

void TextFileTest::decodesByteOrderMarks_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    const QString ae = QStringLiteral("Tandlæge");
    QTest::newRow("cp1252-no-mark") << QByteArray("Tandl\xE6ge") << ae;
    QTest::newRow("utf8-mark") << (QByteArray("\xEF\xBB\xBF") + ae.toUtf8()) << ae;
    QByteArray le("\xFF\xFE"), be("\xFE\xFF");
    // Builds both UTF-16 byte orders by hand: low byte first after the FF FE mark, high byte first
    // after FE FF.
    for (QChar c : ae) {
        le.append(char(c.unicode() & 0xFF)).append(char(c.unicode() >> 8));
        be.append(char(c.unicode() >> 8)).append(char(c.unicode() & 0xFF));
    }
    QTest::newRow("utf16-le-mark") << le << ae;
    QTest::newRow("utf16-be-mark") << be << ae;
    // Without a mark the bytes are cp1252, so even valid UTF-8 such as C3 A6 decodes as two
    // characters.
    QTest::newRow("utf8-without-mark-is-cp1252") << QByteArray("\xC3\xA6") << QStringLiteral("Ã¦");
}

void TextFileTest::decodesByteOrderMarks() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QCOMPARE(decodeText(bytes), text);
}

void TextFileTest::splitsAtEveryLineEnd_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("crlf") << "a\r\nb\r\n" << QStringList{"a", "b"};
    QTest::newRow("lf") << "a\nb\n" << QStringList{"a", "b"};
    QTest::newRow("cr") << "a\rb\r" << QStringList{"a", "b"};
    QTest::newRow("no-final-end") << "a\r\nb" << QStringList{"a", "b"};
    QTest::newRow("empty-lines-kept") << "\r\n\r\nx\r\n" << QStringList{"", "", "x"};
    // LF, CR and CRLF each end one line, but LF followed by CR is two ends; a missing final end
    // adds no empty line, and empty text gives no lines.
    QTest::newRow("lf-cr-is-two-ends") << "a\n\rb" << QStringList{"a", "", "b"};
    QTest::newRow("empty") << "" << QStringList{};
}

void TextFileTest::splitsAtEveryLineEnd() {
    QFETCH(QString, text);
    QFETCH(QStringList, lines);
    QCOMPARE(splitLines(text), lines);
}

void TextFileTest::cp1252HighRange() {
    const QString high = QString::fromUtf8("€‚ƒ„…†‡ˆ‰Š‹ŒŽ‘’“”•–—˜™š›œžŸ");
    QVERIFY(cp1252::canEncode(high));
    const QByteArray bytes = cp1252::encode(high);
    // Each of these characters is one byte from 0x80 to 0x9F, and decoding gives them back.
    QCOMPARE(bytes.size(), high.size());
    QCOMPARE(uchar(bytes[0]), uchar(0x80));
    QCOMPARE(uchar(bytes.back()), uchar(0x9F));
    QCOMPARE(cp1252::decode(bytes), high);
    // The five undefined bytes survive a round trip.
    const QByteArray undefined("\x81\x8D\x8F\x90\x9D");
    QCOMPARE(cp1252::encode(cp1252::decode(undefined)), undefined);
    // Ł is outside cp1252, so canEncode rejects it.
    QVERIFY(!cp1252::canEncode(QStringLiteral("Ł")));
}

void TextFileTest::writesWindows1252WithCrLf() {
    QTemporaryDir dir;
    const QString path = dir.filePath("liste.txt");
    QVERIFY(writeLines(path, {"Tandlæge", "", "1"}));
    // Every line, the last included, gets CRLF, and an empty list writes an empty file.
    QCOMPARE(fileBytes(path), QByteArray("Tandl\xE6ge\r\n\r\n1\r\n"));
    QStringList back;
    QVERIFY(readLines(path, back));
    QCOMPARE(back, (QStringList{"Tandlæge", "", "1"}));
    QVERIFY(writeLines(path, {}));
    QCOMPARE(fileBytes(path), QByteArray());
}

void TextFileTest::writesUtf8WhenCp1252CannotHoldIt() {
    QTemporaryDir dir;
    const QString path = dir.filePath("liste.txt");
    const QString name = QStringLiteral("Łukasz Ωmega");
    QVERIFY(writeLines(path, {name, "æ"}));
    // One character outside cp1252 switches the whole file, æ included, to UTF-8 with a mark;
    // reading it back gives the same lines.
    QCOMPARE(fileBytes(path), QByteArray("\xEF\xBB\xBF") + (name + "\r\næ\r\n").toUtf8());
    QStringList back;
    QVERIFY(readLines(path, back));
    QCOMPARE(back, (QStringList{name, "æ"}));
}

void TextFileTest::memoHasNoFinalLineEnd() {
    QTemporaryDir dir;
    const QString path = dir.filePath("memo1.txt");
    QVERIFY(writeText(path, "linje 1\r\nlinje 2"));
    // writeText stores the text as given, with no added line end, and readText fails on a missing
    // file.
    QCOMPARE(fileBytes(path), QByteArray("linje 1\r\nlinje 2"));
    QString back;
    QVERIFY(readText(path, back));
    QCOMPARE(back, QString("linje 1\r\nlinje 2"));
    QVERIFY(!readText(dir.filePath("missing.txt"), back));
}

void TextFileTest::failedWriteKeepsOldFile() {
    QTemporaryDir dir;
    const QString path = dir.filePath("sub/egenskaber.txt");
    // A missing folder is not created: writeLines returns false and saveLines throws FileError.
    QVERIFY(!writeLines(path, {"x"})); // folder missing
    QVERIFY(!QFile::exists(path));
    QVERIFY_THROWS_EXCEPTION(FileError, saveLines(path, {"x"}));
}

void TextFileTest::lineAsIntFallsBack() {
    // Spaces around a number are ignored; text, an empty line or an index outside the list gives
    // the fallback.
    const QStringList lines{"12", " -3 ", "x", ""};
    QCOMPARE(lineAsInt(lines, 0, 7), 12);
    QCOMPARE(lineAsInt(lines, 1, 7), -3);
    QCOMPARE(lineAsInt(lines, 2, 7), 7);
    QCOMPARE(lineAsInt(lines, 3, 7), 7);
    QCOMPARE(lineAsInt(lines, 4, 7), 7);
    QCOMPARE(lineAsInt(lines, -1, 7), 7);
}

ZK_TEST(TextFileTest)
