/*
 * Feeds valid files to the BMP, ICO and JPEG readers after cutting them at many lengths, flipping
 * single bits and overwriting random bytes. readBack sorts each answer as refused, read or insane.
 * Insane means a wrong format, too many pixels, or an icon mask whose size differs from its
 * picture. No damaged file may give an insane answer, and files cut below a threshold must be
 * refused. The data rows mix fixtures with a built 4-bit RLE bitmap, a top-down 4-bit bitmap and a
 * palette icon.
 */
#include "dibbuilder.h"
#include "imagepic/codecs/picturecodecs.h"
#include "testpictures.h"
#include "testprogram.h"
#include "tst_codecs.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTest>
#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

using namespace testpictures;

namespace {

enum class Kind { Bmp, Ico, Jpeg };

// Insane is the outcome no damaged file may produce.
enum class Outcome { Refused, Read, Insane };

// A reader's answer must be false, or a picture of a sane size in RGB32.
Outcome readBack(Kind kind, const QString& path) {
    // Starting at 1 × 1 lets a BMP read that clears the picture count as an accepted empty bitmap,
    // before the format check below would call it insane.
    QImage image(1, 1, QImage::Format_RGB32);
    QImage mask;
    bool read = false;
    switch (kind) {
    case Kind::Bmp:
        read = picturecodecs::readBmp(path, image);
        if (read && image.isNull())
            return Outcome::Read;
        break;
    case Kind::Ico:
        read = picturecodecs::readIco(path, image, mask);
        // An icon's mask must have the same size as its picture.
        if (read && mask.size() != image.size())
            return Outcome::Insane;
        break;
    case Kind::Jpeg:
        read = picturecodecs::readJpeg(path, image);
        break;
    }
    if (!read)
        return Outcome::Refused;
    const bool sane = image.format() == QImage::Format_RGB32 &&
                      qint64(image.width()) * image.height() <= picturecodecs::kMaxPixels;
    return sane ? Outcome::Read : Outcome::Insane;
}

QByteArray builtRle4() {
    dibbuilder::Dib d;
    d.width = 6;
    d.height = 4;
    d.bitCount = 4;
    d.compression = 2;
    d.palette = {0x102030, 0x405060, 0x708090, 0xA0B0C0};
    d.pixels = QByteArray::fromHex("06120000000530123000000201010203000004010001");
    return dibbuilder::bmp(d);
}

// A 4-bit top-down bitmap with a short 3-entry palette.
QByteArray builtTopDown4Bit() {
    dibbuilder::Dib d;
    d.width = 7;
    d.height = -3;
    d.bitCount = 4;
    d.palette = {0x102030, 0x405060, 0x708090};
    d.colorsUsed = 3;
    d.pixels = dibbuilder::rows(
        {{0, 1, 2, 0, 1, 2, 0}, {2, 2, 2, 1, 1, 1, 0}, {1, 0, 1, 0, 1, 0, 1}}, 4, true);
    return dibbuilder::bmp(d);
}

QByteArray builtPaletteIcon() {
    dibbuilder::Dib d;
    d.width = 9;
    // Height 4 is twice the 2 grid rows: the icon DIB holds the colour rows and then the mask
    // rows.
    d.height = 4;
    d.bitCount = 8;
    d.palette = {0x000000, 0xFF8000, 0x0080FF};
    d.colorsUsed = 3;
    const dibbuilder::Grid grid = {{0, 1, 2, 1, 0, 1, 2, 1, 0}, {2, 1, 0, 1, 2, 1, 0, 1, 2}};
    d.pixels = dibbuilder::rows(grid, 8) +
               dibbuilder::maskRows({{1, 0, 0, 0, 0, 0, 0, 0, 1}, {0, 0, 0, 1, 1, 0, 0, 0, 0}});
    return dibbuilder::ico({dibbuilder::dib(d)});
}

// Every cut below 512 bytes, then every 13th: all headers and the start of
// the pixels get cut everywhere, the rest densely.
QList<int> cutLengths(int size) {
    QList<int> lengths;
    // The step is 1 below 512 and 13 after, so a 600-byte file gets cuts 0 to 511, then 512, 525,
    // … 590.
    for (int n = 0; n < size; n += n < 512 ? 1 : 13)
        lengths << n;
    return lengths;
}

} // namespace

void DamagedFilesTest::survivesDamage_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QByteArray>("bytes");
    const auto file = [](const char* name) { return readFile(fixture(QString::fromLatin1(name))); };
    for (const char* name : {"bmp1.bmp", "bmp8.bmp", "rle8.bmp", "bmp24.bmp", "core8.bmp",
                             "core24.bmp", "v5-555.bmp", "v5-32-bitfields.bmp"})
        QTest::newRow(name) << int(Kind::Bmp) << file(name);
    QTest::newRow("rle4-built") << int(Kind::Bmp) << builtRle4();
    QTest::newRow("top-down-4-bit-built") << int(Kind::Bmp) << builtTopDown4Bit();
    for (const char* name : {"multi.ico", "withpng.ico"})
        QTest::newRow(name) << int(Kind::Ico) << file(name);
    QTest::newRow("palette-icon-built") << int(Kind::Ico) << builtPaletteIcon();
    for (const char* name : {"photo.jpg", "progressive.jpg", "grey.jpg", "cmyk.jpg"})
        QTest::newRow(name) << int(Kind::Jpeg) << file(name);
}

void DamagedFilesTest::survivesDamage() {
    QFETCH(int, kind);
    QFETCH(QByteArray, bytes);
    QVERIFY(!bytes.isEmpty());
    const Kind k = Kind(kind);
    const QString path = dir_.filePath(QStringLiteral("damaged"));
    QVERIFY(writeFile(path, bytes));
    // The undamaged file must read before its damage is tested.
    QCOMPARE(readBack(k, path), Outcome::Read);

    // A bitmap or JPEG missing more than the last row's padding or the
    // bitmap's end code is refused; an icon may still have a whole entry.
    const int cutsRefusedBelow = k == Kind::Ico ? 0 : bytes.size() - 3;
    for (int length : cutLengths(bytes.size())) {
        QVERIFY(writeFile(path, bytes.left(length)));
        const Outcome outcome = readBack(k, path);
        QVERIFY2(outcome != Outcome::Insane &&
                     (length >= cutsRefusedBelow || outcome == Outcome::Refused),
                 qPrintable(QStringLiteral("cut at %1").arg(length)));
    }
    // One bit flipped in every byte (of every 5th in larger files), a
    // different bit each time.
    const int step = bytes.size() > 4096 ? 5 : 1;
    for (int i = 0; i < bytes.size(); i += step) {
        QByteArray flipped = bytes;
        // Bit i × 3 mod 8: bytes 0, 1, 2 and 3 get bits 0, 3, 6 and 1.
        flipped[i] = char(flipped[i] ^ (1 << (i * 3 % 8)));
        QVERIFY(writeFile(path, flipped));
        QVERIFY2(readBack(k, path) != Outcome::Insane,
                 qPrintable(QStringLiteral("bit flipped at %1").arg(i)));
    }
    // Bytes overwritten at random spots, a few at a time, from a fixed seed.
    QRandomGenerator random(1234);
    for (int round = 0; round < 300; ++round) {
        QByteArray damaged = bytes;
        // One to four bytes per round, each set to any value from 0 to 255.
        for (int n = 1 + int(random.bounded(4)); n > 0; --n)
            damaged[int(random.bounded(damaged.size()))] = char(random.bounded(256));
        QVERIFY(writeFile(path, damaged));
        QVERIFY2(readBack(k, path) != Outcome::Insane,
                 qPrintable(QStringLiteral("round %1").arg(round)));
    }
}

void DamagedFilesTest::refusesWhatIsNoFile() {
    // A missing file and the temporary directory itself; neither is a readable picture file.
    QStringList paths = {dir_.filePath(QStringLiteral("missing.bmp")), dir_.path()};
#ifdef Q_OS_UNIX
    // A named pipe would block a reader that opened it.
    paths << dir_.filePath(QStringLiteral("pipe.bmp"));
    // mkfifo must succeed, or the pipe case would test nothing.
    QVERIFY(mkfifo(QFile::encodeName(paths.last()).constData(), 0600) == 0);
#endif
    // Each path is tried with all three readers, and each must return false.
    for (const QString& path : paths) {
        QImage image;
        QImage mask;
        QVERIFY(!picturecodecs::readBmp(path, image));
        QVERIFY(!picturecodecs::readIco(path, image, mask));
        QVERIFY(!picturecodecs::readJpeg(path, image));
    }
}

ZK_TEST(DamagedFilesTest)
