/*
 * Tests the ICO reader and writer in picturecodecs. Icons are built in memory with dibbuilder from
 * small index or colour grids, written to files in the test's directory, and read back with
 * readIco into a colour image and a mask image. The expected results follow one convention: the
 * mask is white where a pixel is transparent and black where it is opaque, and the colour image
 * holds black at transparent pixels unless the stored colours are asked for. Further cases check
 * which entry of a many-entry icon is chosen, that damaged files fail and leave the outputs' size
 * as it was, and that writeIco output reads back the same.
 */
#include "dibbuilder.h"
#include "imagepic/codecs/picturecodecs.h"
#include "testpictures.h"
#include "testprogram.h"
#include "tst_codecs.h"

#include <QBuffer>
#include <QTest>

using namespace dibbuilder;
using namespace testpictures;

namespace {

// The sixteen colours the index grids refer to; iconImage stores the first `entries` of them as
// the DIB palette.
const QVector<QRgb> kIcoPalette = {0x000000, 0x0000FF, 0x00FF00, 0x00FFFF, 0xFF0000, 0xFF00FF,
                                   0xFFFF00, 0xFFFFFF, 0x808080, 0x800000, 0x008000, 0x000080,
                                   0x808000, 0x800080, 0x008080, 0xC0C0C0};
// The top-left pixel is stored black, the bottom-right one is not: both are
// transparent and come back black in the colour bitmap.
const Grid kIcoIndexes = {{0, 1, 2, 3, 4}, {5, 6, 7, 8, 9}, {10, 11, 12, 13, 14}};
// A 1 marks a transparent pixel: the top-left and the bottom-right corner. maskRows turns this
// grid into the AND mask, and expectedMask draws the same two pixels white.
const Grid kTransparent = {{1, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 1}};

constexpr QRgb kWhite = 0xFFFFFFFF;
constexpr QRgb kBlack = 0xFF000000;

// Turns the index grid into direct ARGB values: each pixel takes its palette colour's RGB and an
// alpha chosen by kTransparent. For example, colours(255, 0) gives 0xFF0000FF at x 1, y 0 and
// 0x00000000 at the top-left corner.
Grid colours(quint32 alphaOpaque, quint32 alphaTransparent) {
    Grid g = kIcoIndexes;
    for (int y = 0; y < g.size(); ++y) {
        for (int x = 0; x < g[y].size(); ++x) {
            const quint32 alpha = kTransparent[y][x] ? alphaTransparent : alphaOpaque;
            g[y][x] = alpha << 24 | (kIcoPalette[int(g[y][x])] & 0xFFFFFF);
        }
    }
    return g;
}

// The DIB height is twice the grid's rows because the colour rows and the AND mask rows share it.
// colorsUsed is written only when a palette is given and is shorter than the depth allows: 16
// entries at 8 bits set it to 16, while 16 at 4 bits leave it unset. With no entries the palette
// stays empty, as the direct-colour depths need.
QByteArray iconImage(int bitCount, const Grid& grid, const QByteArray& andMask, int entries = 0) {
    Dib d;
    d.width = grid[0].size();
    d.height = 2 * grid.size();
    d.bitCount = bitCount;
    d.palette = kIcoPalette.mid(0, entries);
    if (entries && entries != (1 << bitCount))
        d.colorsUsed = quint32(entries);
    // An empty andMask leaves the entry with no mask rows at all, which the
    // 32-bit-alpha-without-and-mask row relies on.
    d.pixels = rows(grid, bitCount) + andMask;
    return dib(d);
}

// The colour the reader should return: the grid's picture, paletted only for the index grid, with
// both transparent pixels turned black.
QImage expectedColour(const Grid& grid) {
    QImage image = picture(grid, grid == kIcoIndexes ? kIcoPalette : QVector<QRgb>());
    for (int y = 0; y < grid.size(); ++y) {
        for (int x = 0; x < grid[y].size(); ++x) {
            if (kTransparent[y][x])
                image.setPixel(x, y, kBlack);
        }
    }
    return image;
}

// The mask that every case built on kTransparent expects.
QImage expectedMask() {
    QImage mask(5, 3, QImage::Format_RGB32);
    mask.fill(kBlack);
    mask.setPixel(0, 0, kWhite);
    mask.setPixel(4, 2, kWhite);
    return mask;
}

// Encodes an image as PNG bytes in memory, for use as a PNG icon entry.
QByteArray pngBytes(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

QImage solid(int size, QRgb colour) {
    QImage image(size, size, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// A square, fully opaque entry of one colour. Depths up to 8 bits store index 1 of the two-colour
// palette {0, colour}. Higher depths store the colour's RGB with alpha 0, so the all-zero AND mask
// decides the opacity.
QByteArray solidEntry(int size, int bitCount, QRgb colour) {
    const Grid grid(size, QVector<quint32>(size, bitCount <= 8 ? 1 : (colour & 0xFFFFFF)));
    const Grid none(size, QVector<quint32>(size, 0));
    Dib d;
    d.width = size;
    d.height = 2 * size;
    d.bitCount = bitCount;
    if (bitCount <= 8)
        d.palette = {0, colour};
    // Two for the paletted depths, zero otherwise.
    d.colorsUsed = d.palette.size();
    d.pixels = rows(grid, bitCount) + maskRows(none);
    return dib(d);
}

} // namespace

void IcoCodecTest::readsFixtureIcons_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("size");
    QTest::newRow("bitmap-entries") << "multi.ico" << 48;
    QTest::newRow("png-entry-of-256") << "withpng.ico" << 256;
}

void IcoCodecTest::readsFixtureIcons() {
    QFETCH(QString, file);
    QFETCH(int, size);
    QImage colour;
    QImage mask;
    // Both images come back at the icon's size and in RGB32, whatever the entry's storage.
    QVERIFY(picturecodecs::readIco(fixture(file), colour, mask));
    QCOMPARE(colour.size(), QSize(size, size));
    QCOMPARE(mask.size(), colour.size());
    QCOMPARE(colour.format(), QImage::Format_RGB32);
    QCOMPARE(mask.format(), QImage::Format_RGB32);
    // The yellow square in the middle is opaque; the corners are transparent.
    QCOMPARE(colour.pixel(size / 2, size / 2), qRgb(0xFF, 0xCC, 0x00));
    QCOMPARE(mask.pixel(size / 2, size / 2), kBlack);
    // The bottom-left corner is transparent: black in the colour image, white in the mask.
    QCOMPARE(colour.pixel(0, size - 1), kBlack);
    QCOMPARE(mask.pixel(0, size - 1), kWhite);
}

void IcoCodecTest::readsEntryDepths_data() {
    QTest::addColumn<QByteArray>("image");
    QTest::addColumn<QImage>("colour");
    const Grid bits = {{0, 1, 0, 1, 0}, {1, 0, 1, 0, 1}, {0, 1, 0, 1, 0}};
    const QByteArray andMask = maskRows(kTransparent);
    const QByteArray noMask = maskRows(Grid(3, QVector<quint32>(5, 0)));
    // The 1-bit entry uses only black and 0x0000FF. With two entries at 1 bit, colorsUsed stays
    // unset.
    QTest::newRow("1-bit") << iconImage(1, bits, andMask, 2) << [&] {
        QImage c = picture(bits, kIcoPalette);
        c.setPixel(4, 2, kBlack);
        return c;
    }();
    QTest::newRow("4-bit") << iconImage(4, kIcoIndexes, andMask, 16) << expectedColour(kIcoIndexes);
    // With 16 palette entries at 8 bits, iconImage writes colorsUsed = 16.
    QTest::newRow("8-bit") << iconImage(8, kIcoIndexes, andMask, 16) << expectedColour(kIcoIndexes);
    QTest::newRow("24-bit") << iconImage(24, colours(0, 0), andMask)
                            << expectedColour(colours(0, 0));
    // Old 32-bit icons leave alpha 0 everywhere; their AND mask counts.
    QTest::newRow("32-bit-without-alpha")
        << iconImage(32, colours(0, 0), andMask) << expectedColour(colours(0, 0));
    // With alpha, the alpha decides, whatever the AND mask says.
    QTest::newRow("32-bit-alpha") << iconImage(32, colours(255, 0), noMask)
                                  << expectedColour(colours(0, 0));
    // Alpha 128 must read as opaque and 127 as transparent, so the cut lies between them.
    QTest::newRow("32-bit-alpha-half")
        << iconImage(32, colours(128, 127), noMask) << expectedColour(colours(0, 0));
    // The entry ends after its colour rows, and alpha alone gives the mask.
    QTest::newRow("32-bit-alpha-without-and-mask")
        << iconImage(32, colours(255, 0), QByteArray()) << expectedColour(colours(0, 0));
    // A PNG entry in which alpha 0 at the top-left and 0x10 at the bottom-right must both read as
    // transparent. 16 is below the 128 that reads opaque in the half row.
    QImage png = picture(colours(0, 0)).convertToFormat(QImage::Format_ARGB32);
    png.setPixel(0, 0, 0x00000000);
    png.setPixel(4, 2, 0x10FFFFFF);
    QTest::newRow("png") << pngBytes(png) << expectedColour(colours(0, 0));
}

void IcoCodecTest::readsEntryDepths() {
    QFETCH(QByteArray, image);
    QFETCH(QImage, colour);
    // Each row writes its own file, named after its data tag, holding that single entry.
    const QString path = dir_.filePath(QTest::currentDataTag() + QStringLiteral(".ico"));
    QVERIFY(writeFile(path, ico({image})));
    QImage c;
    QImage m;
    QVERIFY(picturecodecs::readIco(path, c, m));
    // The match must be exact for both images.
    QCOMPARE(maxDifference(c, colour), 0);
    QCOMPARE(maxDifference(m, expectedMask()), 0);
}

// Asked for the stored colours, a pixel under the AND mask keeps its colour
// (the non-black ones invert the screen); transparency by alpha still reads
// black, as the picture's loader turns exactly those pixels white.
void IcoCodecTest::keepsStoredColoursUnderTheMask() {
    const QByteArray andMask = maskRows(kTransparent);
    const QByteArray noMask = maskRows(Grid(3, QVector<quint32>(5, 0)));
    const struct {
        QByteArray image;
        QImage colour;
    } cases[] = {
        {iconImage(8, kIcoIndexes, andMask, 16), picture(kIcoIndexes, kIcoPalette)},
        {iconImage(24, colours(0, 0), andMask), picture(colours(0, 0))},
        {iconImage(32, colours(255, 0), noMask), expectedColour(colours(0, 0))},
    };
    for (const auto& c : cases) {
        // Every case reuses one path, and each write replaces the previous icon.
        const QString path = dir_.filePath(QStringLiteral("stored.ico"));
        QVERIFY(writeFile(path, ico({c.image})));
        QImage colour, mask;
        // The fourth argument, true, asks for the stored colours. The paletted and 24-bit cases
        // then expect their plain pictures, while the alpha case still expects black.
        QVERIFY(picturecodecs::readIco(path, colour, mask, true));
        QCOMPARE(maxDifference(colour, c.colour), 0);
        QCOMPARE(maxDifference(mask, expectedMask()), 0);
    }
}

// The blue 8×8 32-bit entry must win over a smaller one (4×4), one as large but shallower (8×8 at
// 4 bits) and one as deep but smaller (6×6 at 32 bits).
void IcoCodecTest::picksLargestThenDeepest() {
    const QByteArray best = solidEntry(8, 32, 0x0000FF);
    const QList<QByteArray> others = {solidEntry(4, 8, 0xFF0000), solidEntry(8, 4, 0x00FF00),
                                      solidEntry(6, 32, 0xFFFFFF)};
    // best is inserted at each of the four positions, so the choice cannot depend on the
    // directory's order.
    for (int at = 0; at <= others.size(); ++at) {
        QList<QByteArray> entries = others;
        entries.insert(at, best);
        const QString path = dir_.filePath(QStringLiteral("choice.ico"));
        QVERIFY(writeFile(path, ico(entries)));
        QImage colour;
        QImage mask;
        QVERIFY(picturecodecs::readIco(path, colour, mask));
        // 0x0000FF, stored with alpha 0, reads back opaque as 0xFF0000FF. The all-zero AND mask
        // gives an all-black mask.
        QCOMPARE(maxDifference(colour, solid(8, 0xFF0000FF)), 0);
        QCOMPARE(maxDifference(mask, solid(8, kBlack)), 0);
    }
}

void IcoCodecTest::rejectsMalformed_data() {
    QTest::addColumn<QByteArray>("bytes");
    // The valid single-entry icon that each patched row damages at one spot.
    const QByteArray image = iconImage(8, kIcoIndexes, maskRows(kTransparent), 16);
    const QByteArray good = ico({image});
    // Copies `good` and overwrites the bytes at `offset` with the patch, keeping the length.
    auto with = [&](int offset, const QByteArray& patch) {
        QByteArray b = good;
        b.replace(offset, patch.size(), patch);
        return b;
    };
    // The 6-byte header plus one 16-byte directory entry put the DIB at byte 22. Its width, height
    // and compression fields sit at 4, 8 and 16 within it.
    const int dib = 6 + 16;
    QTest::newRow("empty-file") << QByteArray();
    // Type 2 in the header marks a cursor, not an icon.
    QTest::newRow("cursor") << ico({iconImage(8, kIcoIndexes, maskRows(kTransparent), 16)}, 2);
    QTest::newRow("reserved-not-0") << with(0, QByteArray::fromHex("0100"));
    QTest::newRow("no-entries") << with(4, QByteArray::fromHex("0000"));
    // Three entries are declared, but the file ends after two directory entries.
    QTest::newRow("directory-cut") << with(4, QByteArray::fromHex("0300")).left(6 + 16 * 2);
    // Byte 18 is the entry's image offset and byte 14 its byte length. 0xFFFF points, or reaches,
    // far past the end of the file.
    QTest::newRow("offset-past-end") << with(18, QByteArray::fromHex("ffff0000"));
    QTest::newRow("length-past-end") << with(14, QByteArray::fromHex("ffff0000"));
    // Compression 1 is run-length encoding.
    QTest::newRow("run-length") << with(dib + 16, QByteArray::fromHex("01000000"));
    // Height -6 marks a top-down DIB.
    QTest::newRow("top-down") << with(dib + 8, QByteArray::fromHex("faffffff"));
    // Height 1, where three colour rows and three mask rows follow.
    QTest::newRow("height-1") << with(dib + 8, QByteArray::fromHex("01000000"));
    // The AND mask is 3 rows of 4 bytes (5 bits padded to 32). Cutting 12 bytes removes it
    // exactly, and 10 more cut into the 8-bit colour rows.
    QTest::newRow("colour-rows-cut") << ico({image.left(image.size() - 12 - 10)});
    QTest::newRow("and-mask-missing") << ico({image.left(image.size() - 12)});
    // Width 20000 and height 40000, halved to 20000 rows: 400 megapixels.
    QTest::newRow("over-100-megapixels")
        << with(dib + 4, QByteArray::fromHex("204e0000"))
               .replace(dib + 8, 4, QByteArray::fromHex("409c0000"));
    QByteArray png = pngBytes(solid(4, kBlack));
    // Twenty bytes from offset 30, past the signature, become 'x', so the entry still begins as a
    // PNG but cannot decode.
    png.replace(30, 20, QByteArray(20, 'x'));
    QTest::newRow("damaged-png") << ico({png});
}

void IcoCodecTest::rejectsMalformed() {
    QFETCH(QByteArray, bytes);
    const QString path = dir_.filePath(QStringLiteral("bad.ico"));
    QVERIFY(writeFile(path, bytes));
    // The outputs are filled first; after the refusal they must still be 2×2.
    QImage colour = solid(2, 0xFFFF0000);
    QImage mask = solid(2, kBlack);
    QVERIFY(!picturecodecs::readIco(path, colour, mask));
    QCOMPARE(colour.size(), QSize(2, 2));
    QCOMPARE(mask.size(), QSize(2, 2));
}

void IcoCodecTest::roundTripsColourAndMask() {
    // 37 wide, so the AND mask rows need padding.
    QImage colour = photoLike(37, 20);
    QImage mask(37, 20, QImage::Format_RGB32);
    mask.fill(kBlack);
    // Row y masks every (1 + y % 5)-th pixel: every pixel of row 0, every third of row 2. Masked
    // pixels are set black in the colour image, as the reader returns them.
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 37; x += 1 + y % 5) {
            mask.setPixel(x, y, kWhite);
            colour.setPixel(x, y, kBlack);
        }
    }
    colour.setPixel(1, 1, kWhite); // an opaque white pixel stays white
    mask.setPixel(1, 1, kBlack);
    const QString path = dir_.filePath(QStringLiteral("saved.ico"));
    QVERIFY(picturecodecs::writeIco(path, colour, mask));
    const QByteArray bytes = readFile(path);
    // Reserved 0, type 1 (icon), one entry.
    QCOMPARE(bytes.left(6), QByteArray::fromHex("000001000100"));
    // Bytes 6 and 7 are the directory entry's width and height.
    QCOMPARE(int(uchar(bytes[6])), 37);
    QCOMPARE(int(uchar(bytes[7])), 20);
    QCOMPARE(int(uchar(bytes[12])), 32); // bits per pixel
    QImage c;
    QImage m;
    QVERIFY(picturecodecs::readIco(path, c, m));
    QCOMPARE(maxDifference(c, colour), 0);
    QCOMPARE(maxDifference(m, mask), 0);

    // A colour under the mask is not kept: the icon shows nothing there.
    colour.setPixel(0, 0, qRgb(10, 200, 30));
    // The top-left pixel lies under the mask, since row 0 masks every pixel.
    QVERIFY(picturecodecs::writeIco(path, colour, mask));
    QVERIFY(picturecodecs::readIco(path, c, m));
    QCOMPARE(c.pixel(0, 0), kBlack);

    // A mask of another size than the colour image, or null images, make writeIco fail.
    QVERIFY(!picturecodecs::writeIco(path, colour, mask.copy(0, 0, 36, 20)));
    QVERIFY(!picturecodecs::writeIco(path, QImage(), QImage()));
}

ZK_TEST(IcoCodecTest)
