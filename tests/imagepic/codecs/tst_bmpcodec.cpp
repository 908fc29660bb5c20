/*
 * Tests picturecodecs::readBmp and writeBmp. Fixture files are compared with reference PNGs. Files
 * built with dibbuilder cover header sizes, depths, compressions and storage orders on a 5 × 3
 * grid of palette indexes, and each is compared with picture() of the same grid. Patched or
 * truncated copies of one good 24-bit file must be refused without touching the caller's picture.
 * Each data slot supplies rows to the test slot of the same name, which writes the bytes into dir_
 * before reading them.
 */
#include "dibbuilder.h"
#include "imagepic/codecs/picturecodecs.h"
#include "testpictures.h"
#include "testprogram.h"
#include "tst_codecs.h"

#include <QTest>
#include <QtEndian>

using namespace dibbuilder;
using namespace testpictures;

namespace {

// Components 0x00, 0x84 and 0xFF survive 5-bit channels unchanged.
const QVector<QRgb> kPalette = {0x000000, 0x000084, 0x0000FF, 0x008400, 0x008484, 0x0084FF,
                                0x00FF00, 0x00FF84, 0x840000, 0x840084, 0x8400FF, 0x848400,
                                0xFF0000, 0xFF8484, 0xFFFF00, 0xFFFFFF};

// 5 × 3, so that rows of every depth need padding.
const Grid kIndexes = {{0, 1, 2, 3, 4}, {5, 6, 7, 8, 9}, {10, 11, 12, 13, 14}};

// Rewrites each grid value with f, so one index grid can yield bits, colours or packed pixels of
// any depth.
Grid mapped(const Grid& grid, quint32 (*f)(quint32)) {
    Grid out = grid;
    for (auto& row : out) {
        for (auto& v : row)
            v = f(v);
    }
    return out;
}

quint32 colourOf(quint32 index) {
    return kPalette[int(index)] & 0xFFFFFF;
}
// Keeps 0 and 1, so the expected picture uses only the first two palette entries.
quint32 bit(quint32 index) {
    return index & 1;
}
// Top 5 bits of each component, red highest: 0x84 gives 16 and 0xFF gives 31.
quint32 rgb555(quint32 i) {
    const QRgb c = kPalette[int(i)];
    return quint32(qRed(c) >> 3 << 10 | qGreen(c) >> 3 << 5 | qBlue(c) >> 3);
}
// Green keeps 6 bits, so 0x84 gives 33. The rows using 565 allow a difference of 2.
quint32 rgb565(quint32 i) {
    const QRgb c = kPalette[int(i)];
    return quint32(qRed(c) >> 3 << 11 | qGreen(c) >> 2 << 5 | qBlue(c) >> 3);
}
// A nonzero top byte checks that 32-bit pixels without masks have their alpha ignored.
quint32 withJunkAlpha(quint32 i) {
    return 0x5A000000 | colourOf(i);
}
// Red goes in the low byte, matched by the masks 0xFF, 0xFF00, 0xFF0000.
quint32 redLow(quint32 i) {
    const QRgb c = kPalette[int(i)];
    return quint32(qBlue(c) << 16 | qGreen(c) << 8 | qRed(c));
}
// Scales each component to 10 bits: 0x84 = 132 becomes 132 × 1023 / 255 = 529, truncated, which is
// why that row allows a difference of 1.
quint32 tenBits(quint32 i) {
    const QRgb c = kPalette[int(i)];
    return quint32(qRed(c) * 1023 / 255 << 20 | qGreen(c) * 1023 / 255 << 10 |
                   qBlue(c) * 1023 / 255);
}

// colorsUsed stays 0 when the palette is full, leaving the count to the bit depth; core headers
// have no such field. kPalette has 16 entries, so asking for more writes only 16.
Dib paletteDib(int headerSize, int bitCount, const Grid& grid, int entries, bool topDown = false) {
    Dib d;
    d.headerSize = headerSize;
    d.width = grid[0].size();
    // A negative height marks top-down storage, and rows() is given the same order.
    d.height = topDown ? -grid.size() : grid.size();
    d.bitCount = bitCount;
    d.palette = kPalette.mid(0, entries);
    if (headerSize != 12 && entries != (1 << bitCount))
        d.colorsUsed = quint32(entries);
    d.pixels = rows(grid, bitCount, topDown);
    return d;
}

Dib directDib(int headerSize, int bitCount, const Grid& grid, quint32 compression = 0,
              const QVector<quint32>& masks = {}, bool topDown = false) {
    Dib d;
    d.headerSize = headerSize;
    d.width = grid[0].size();
    d.height = topDown ? -grid.size() : grid.size();
    d.bitCount = bitCount;
    d.compression = compression;
    d.masks = masks;
    d.pixels = rows(grid, bitCount, topDown);
    return d;
}

QByteArray hex(const char* text) {
    return QByteArray::fromHex(text);
}

// Fixed at 5 × 3 with the full 16-colour palette: compression 1 for 8-bit runs, 2 for 4-bit.
Dib rleDib(int bitCount, const QByteArray& data) {
    Dib d;
    d.width = 5;
    d.height = 3;
    d.bitCount = bitCount;
    d.compression = bitCount == 8 ? 1 : 2;
    d.palette = kPalette;
    d.colorsUsed = 16;
    d.pixels = data;
    return d;
}

const quint32 B = 99; // outside the palette: the expected picture shows black

} // namespace

void BmpCodecTest::readsFixtures_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("reference");
    QTest::addColumn<int>("tolerance");
    // The tolerance is the largest per-component difference allowed.
    QTest::newRow("1-bit") << "bmp1.bmp"
                           << "ref2.png" << 0;
    QTest::newRow("8-bit") << "bmp8.bmp"
                           << "ref27.png" << 0;
    QTest::newRow("rle8") << "rle8.bmp"
                          << "ref27.png" << 0;
    QTest::newRow("24-bit") << "bmp24.bmp"
                            << "ref27.png" << 0;
    QTest::newRow("core-8-bit") << "core8.bmp"
                                << "ref16.png" << 0;
    QTest::newRow("core-24-bit") << "core24.bmp"
                                 << "ref27.png" << 0;
    QTest::newRow("v5-24-bit") << "v5-24.bmp"
                               << "ref27.png" << 0;
    QTest::newRow("v5-555") << "v5-555.bmp"
                            << "ref27.png" << 0;
    QTest::newRow("v5-565") << "v5-565.bmp"
                            << "ref27.png" << 2;
    QTest::newRow("v5-32-bit-alpha-ignored") << "v5-32-bitfields.bmp"
                                             << "ref27.png" << 0;
}

void BmpCodecTest::readsFixtures() {
    QFETCH(QString, file);
    QFETCH(QString, reference);
    QFETCH(int, tolerance);
    QImage image;
    QVERIFY(picturecodecs::readBmp(fixture(file), image));
    // Every decoded picture must come out as RGB32, whatever the stored depth.
    QCOMPARE(image.format(), QImage::Format_RGB32);
    const int difference = maxDifference(image, QImage(fixture(reference)));
    QVERIFY2(difference >= 0 && difference <= tolerance, qPrintable(QString::number(difference)));
}

void BmpCodecTest::readsHeaderVariants_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QImage>("expected");
    QTest::addColumn<int>("tolerance");
    const QImage all = picture(kIndexes, kPalette);
    const QImage bits = picture(mapped(kIndexes, bit), kPalette);

    QTest::newRow("core-1-bit") << bmp(paletteDib(12, 1, mapped(kIndexes, bit), 2)) << bits << 0;
    QTest::newRow("core-4-bit") << bmp(paletteDib(12, 4, kIndexes, 16)) << all << 0;
    // Only 16 entries are written while the core header, which has no colour count, implies 256.
    // The offset from bmp() falls right after the 16.
    QTest::newRow("core-8-bit-short-palette") << bmp(paletteDib(12, 8, kIndexes, 256)) << all << 0;
    QTest::newRow("core-24-bit") << bmp(directDib(12, 24, mapped(kIndexes, colourOf))) << all << 0;
    QTest::newRow("info-1-bit") << bmp(paletteDib(40, 1, mapped(kIndexes, bit), 2)) << bits << 0;
    QTest::newRow("info-4-bit") << bmp(paletteDib(40, 4, kIndexes, 16)) << all << 0;
    QTest::newRow("info-8-bit-16-colours") << bmp(paletteDib(40, 8, kIndexes, 16)) << all << 0;
    QTest::newRow("info-8-bit-top-down") << bmp(paletteDib(40, 8, kIndexes, 16, true)) << all << 0;
    QTest::newRow("info-4-bit-top-down") << bmp(paletteDib(40, 4, kIndexes, 16, true)) << all << 0;
    // Indexes past a short palette show black.
    QTest::newRow("short-palette")
        << bmp(paletteDib(40, 8, kIndexes, 6)) << picture(kIndexes, kPalette.mid(0, 6)) << 0;
    // Six entries where sixteen are declared; the pixels follow them.
    Dib cut = paletteDib(40, 4, kIndexes, 6);
    // With no count a 4-bit bitmap implies 16 entries, but only 6 are written, and the file
    // header's offset marks where the pixels start.
    cut.colorsUsed = 0;
    QTest::newRow("palette-cut-by-pixel-offset")
        << bmp(cut) << picture(kIndexes, kPalette.mid(0, 6)) << 0;
    // The file header's pixel offset is set to 0, yet the row still expects the normal picture.
    QTest::newRow("pixel-offset-0") << bmp(paletteDib(40, 4, kIndexes, 16), 0) << all << 0;
    QTest::newRow("16-bit-555-default")
        << bmp(directDib(40, 16, mapped(kIndexes, rgb555))) << all << 0;
    // Compression 3, with three masks right after the 40-byte header.
    QTest::newRow("16-bit-565-bit-fields")
        << bmp(directDib(40, 16, mapped(kIndexes, rgb565), 3, {0xF800, 0x07E0, 0x001F})) << all
        << 2;
    QTest::newRow("24-bit") << bmp(directDib(40, 24, mapped(kIndexes, colourOf))) << all << 0;
    QTest::newRow("24-bit-top-down")
        << bmp(directDib(40, 24, mapped(kIndexes, colourOf), 0, {}, true)) << all << 0;
    QTest::newRow("32-bit-alpha-ignored")
        << bmp(directDib(40, 32, mapped(kIndexes, withJunkAlpha))) << all << 0;
    QTest::newRow("32-bit-fields-red-low")
        << bmp(directDib(40, 32, mapped(kIndexes, redLow), 3, {0xFF, 0xFF00, 0xFF0000})) << all
        << 0;
    // Compression 6 takes four masks, the last one for alpha, here zero.
    QTest::newRow("32-bit-alpha-bit-fields")
        << bmp(directDib(40, 32, mapped(kIndexes, redLow), 6, {0xFF, 0xFF00, 0xFF0000, 0})) << all
        << 0;
    QTest::newRow("32-bit-10-bit-fields")
        << bmp(directDib(40, 32, mapped(kIndexes, tenBits), 3, {0x3FF00000, 0xFFC00, 0x3FF})) << all
        << 1;
    QTest::newRow("v2-52-bit-fields")
        << bmp(directDib(52, 16, mapped(kIndexes, rgb565), 3, {0xF800, 0x07E0, 0x001F})) << all
        << 2;
    QTest::newRow("v3-56-bit-fields")
        << bmp(directDib(56, 32, mapped(kIndexes, redLow), 3, {0xFF, 0xFF00, 0xFF0000, 0})) << all
        << 0;
    // Masks in a larger header count only with the bit-field compression.
    QTest::newRow("v4-108-masks-ignored")
        << bmp(directDib(108, 16, mapped(kIndexes, rgb555), 0, {0xF800, 0x07E0, 0x001F})) << all
        << 0;
    QTest::newRow("v5-124-top-down")
        << bmp(directDib(124, 24, mapped(kIndexes, colourOf), 0, {}, true)) << all << 0;
    QByteArray unpadded = bmp(directDib(40, 24, mapped(kIndexes, colourOf)));
    unpadded.chop(1); // 5 × 3 bytes of the top row, padded to 16
    QTest::newRow("last-row-unpadded") << unpadded << all << 0;

    // Bottom row: a run of 1 then of 2; middle row: 3 literal pixels, then a
    // delta of (1, 1) into the top row, whose first four pixels stay black.
    QTest::newRow("rle8-runs-absolute-delta")
        << bmp(rleDib(8, hex("0301020200000003050607000002010101090001")))
        << picture({{B, B, B, B, 9}, {5, 6, 7, B, B}, {1, 1, 1, 2, 2}}, kPalette) << 0;
    // Runs past the width are clipped; rows without end of bitmap end it.
    QTest::newRow("rle8-clipped-run")
        << bmp(rleDib(8, hex("0703000002040000020500000001")))
        << picture({{5, 5, B, B, B}, {4, 4, B, B, B}, {3, 3, 3, 3, 3}}, kPalette) << 0;
    QTest::newRow("rle4-runs-absolute")
        << bmp(rleDib(4, hex("05120000000534567000000002890001")))
        << picture({{8, 9, B, B, B}, {3, 4, 5, 6, 7}, {1, 2, 1, 2, 1}}, kPalette) << 0;
    // Pixels that no code paints are expected as B, black.
    QTest::newRow("rle4-delta-past-the-top")
        << bmp(rleDib(4, hex("023300020005")))
        << picture({{B, B, B, B, B}, {B, B, B, B, B}, {3, 3, B, B, B}}, kPalette) << 0;
}

void BmpCodecTest::readsHeaderVariants() {
    QFETCH(QByteArray, bytes);
    QFETCH(QImage, expected);
    QFETCH(int, tolerance);
    // Each row writes its own file, named after its data tag.
    const QString path = dir_.filePath(QTest::currentDataTag() + QStringLiteral(".bmp"));
    QVERIFY(writeFile(path, bytes));
    QImage image;
    QVERIFY(picturecodecs::readBmp(path, image));
    QCOMPARE(image.format(), QImage::Format_RGB32);
    const int difference = maxDifference(image, expected);
    QVERIFY2(difference >= 0 && difference <= tolerance, qPrintable(QString::number(difference)));
}

void BmpCodecTest::emptyBitmapGivesNullImage_data() {
    QTest::addColumn<QByteArray>("bytes");
    // {{}} is a grid with one empty row, so no pixels are stored; width 0 and height 3 are then
    // set directly.
    Dib wide = directDib(40, 24, {{}});
    wide.width = 0;
    wide.height = 3;
    // The height is forced to 0 after rows() and the pixels are dropped, leaving a header with
    // nothing to read.
    Dib flat = directDib(40, 24, {{1, 2}});
    flat.height = 0;
    flat.pixels.clear();
    Dib core = paletteDib(12, 8, {{1}}, 256);
    core.width = 0;
    core.pixels.clear();
    QTest::newRow("width-0") << bmp(wide);
    QTest::newRow("height-0") << bmp(flat);
    QTest::newRow("core-width-0") << bmp(core);
}

void BmpCodecTest::emptyBitmapGivesNullImage() {
    QFETCH(QByteArray, bytes);
    const QString path = dir_.filePath(QStringLiteral("empty.bmp"));
    QVERIFY(writeFile(path, bytes));
    // Starting from a 3 × 3 picture checks that a successful read replaces it with a null one.
    QImage image(3, 3, QImage::Format_RGB32);
    QVERIFY(picturecodecs::readBmp(path, image));
    QVERIFY(image.isNull());
}

void BmpCodecTest::rejectsMalformed_data() {
    QTest::addColumn<QByteArray>("bytes");
    const Dib good = directDib(40, 24, mapped(kIndexes, colourOf));
    // Copies the good file with bytes overwritten at a file offset, as dib() and bmp() lay them
    // out: 0 is the signature, 10 the pixel offset, 14 the header size, 18 the width, 22 the
    // height, 28 the bit count and 30 the compression.
    auto with = [&](int offset, const QByteArray& patch) {
        QByteArray b = bmp(good);
        b.replace(offset, patch.size(), patch);
        return b;
    };
    QTest::newRow("empty-file") << QByteArray();
    QTest::newRow("no-signature") << with(0, "XM");
    // The 14-byte file header alone; the next row's 30 bytes stop inside the info header.
    QTest::newRow("only-file-header") << bmp(good).left(14);
    QTest::newRow("header-cut") << bmp(good).left(30);
    QTest::newRow("unknown-header-size") << with(14, hex("20000000"));
    QTest::newRow("os2-v2-header-size") << with(14, hex("40000000"));
    QTest::newRow("2-bit") << with(28, hex("0200"));
    QTest::newRow("64-bit") << with(28, hex("4000"));
    QTest::newRow("jpeg-inside") << with(30, hex("04000000"));
    QTest::newRow("png-inside") << with(30, hex("05000000"));
    QTest::newRow("rle8-on-24-bit") << with(30, hex("01000000"));
    QTest::newRow("bit-fields-on-24-bit") << with(30, hex("03000000"));
    // 14 + 40 + 8 keeps two of the three masks that follow the header.
    QTest::newRow("bit-fields-masks-missing")
        << bmp(directDib(40, 32, mapped(kIndexes, redLow), 3, {0xFF, 0xFF00, 0xFF0000}))
               .left(14 + 40 + 8);
    QTest::newRow("negative-width") << with(18, hex("fbffffff"));
    QTest::newRow("height-int-min") << with(22, hex("00000080"));
    // One whole 16-byte row plus 5 bytes of the next.
    QTest::newRow("pixels-cut") << bmp(good).left(14 + 40 + 16 + 5);
    QTest::newRow("pixel-offset-past-end") << with(10, hex("ffff0000"));
    // Declared sizes over 100 megapixels, or whose rows cannot be addressed,
    // are refused from the header alone.
    Dib huge = rleDib(8, hex("0001")); // all black, were it allowed
    // 10001 × 10000 is 100,010,000 pixels.
    huge.width = 10001;
    huge.height = 10000;
    QTest::newRow("over-100-megapixels") << bmp(huge);
    QTest::newRow("huge-width") << with(18, hex("ffffff7f"));
    QTest::newRow("huge-height") << with(22, hex("ffffff7f"));
    QTest::newRow("rle8-ends-early") << bmp(rleDib(8, hex("030102020000")));
    QTest::newRow("rle8-delta-cut") << bmp(rleDib(8, hex("0301020200000003050607000002")));
    QTest::newRow("rle8-absolute-cut") << bmp(rleDib(8, hex("030102020000000805060700")));
    // 64 bytes are the 16 four-byte palette entries; 3 of the 4 pixel bytes are kept.
    QTest::newRow("rle4-delta-cut") << bmp(rleDib(4, hex("00020101"))).left(14 + 40 + 64 + 3);
}

void BmpCodecTest::rejectsMalformed() {
    QFETCH(QByteArray, bytes);
    const QString path = dir_.filePath(QStringLiteral("bad.bmp"));
    QVERIFY(writeFile(path, bytes));
    // The red 2 × 2 picture is what must survive the failed read.
    QImage image(2, 2, QImage::Format_RGB32);
    image.fill(Qt::red);
    QVERIFY(!picturecodecs::readBmp(path, image));
    // A failed read leaves the caller's picture alone.
    QCOMPARE(image.size(), QSize(2, 2));
    QCOMPARE(image.pixel(1, 1), qRgb(255, 0, 0));
}

void BmpCodecTest::writesBottomUp24BitAndReadsItBack() {
    const QImage original = photoLike(7, 5);
    const QString path = dir_.filePath(QStringLiteral("saved.bmp"));
    QVERIFY(picturecodecs::writeBmp(path, original));
    const QByteArray bytes = readFile(path);
    QCOMPARE(bytes.size(), 14 + 40 + 24 * 5); // rows of 21 bytes padded to 24
    QCOMPARE(bytes.left(2), QByteArray("BM"));
    // Bit count at offset 28, height at 22.
    QCOMPARE(qFromLittleEndian<quint16>(bytes.constData() + 28), quint16(24));
    QCOMPARE(qFromLittleEndian<qint32>(bytes.constData() + 22), 5); // bottom-up
    // The first stored pixel is the bottom-left one, as B, G, R.
    const QRgb bottomLeft = original.pixel(0, 4);
    QCOMPARE(uchar(bytes[54]), uchar(qBlue(bottomLeft)));
    QCOMPARE(uchar(bytes[56]), uchar(qRed(bottomLeft)));
    QImage back;
    QVERIFY(picturecodecs::readBmp(path, back));
    QCOMPARE(maxDifference(back, original), 0);

    // Another format on the way in is written as the colours it shows.
    const QImage indexed = original.convertToFormat(QImage::Format_RGB888);
    QVERIFY(picturecodecs::writeBmp(path, indexed));
    QVERIFY(picturecodecs::readBmp(path, back));
    QCOMPARE(maxDifference(back, original), 0);
}

void BmpCodecTest::writeFailsWhereItCannot() {
    const QString existing = dir_.filePath(QStringLiteral("kept.bmp"));
    QVERIFY(writeFile(existing, "old"));
    // A null picture is refused, and the existing file keeps its old contents.
    QVERIFY(!picturecodecs::writeBmp(existing, QImage()));
    QCOMPARE(readFile(existing), QByteArray("old"));
    // A path inside a directory that does not exist cannot be written.
    QVERIFY(
        !picturecodecs::writeBmp(dir_.filePath(QStringLiteral("missing/x.bmp")), photoLike(3, 3)));
}

ZK_TEST(BmpCodecTest)

// The meta-objects of every class in tst_codecs.h.
#include "moc_tst_codecs.cpp"
