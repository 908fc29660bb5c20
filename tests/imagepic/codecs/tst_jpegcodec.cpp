#include "imagepic/codecs/jpegdecode.h"
#include "imagepic/codecs/picturecodecs.h"
#include "testpictures.h"
#include "testprogram.h"
#include "tst_codecs.h"

#include <QFileInfo>
#include <QTest>

using namespace testpictures;

void JpegCodecTest::decodesLikeTheLibraryTool_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("reference");
    QTest::newRow("baseline-4:2:0") << "photo.jpg"
                                    << "photo-djpeg.png";
    QTest::newRow("progressive") << "progressive.jpg"
                                 << "progressive-djpeg.png";
    QTest::newRow("greyscale") << "grey.jpg"
                               << "grey-djpeg.png";
}

// The reference pictures are libjpeg-turbo's own djpeg output for the same
// files: decoding at full size with the default settings must match exactly.
void JpegCodecTest::decodesLikeTheLibraryTool() {
    QFETCH(QString, file);
    QFETCH(QString, reference);
    QImage image;
    QVERIFY(picturecodecs::readJpeg(fixture(file), image));
    QCOMPARE(image.format(), QImage::Format_RGB32);
    QCOMPARE(image.size(), QSize(40, 30));
    QCOMPARE(maxDifference(image, QImage(fixture(reference))), 0);
    // RGB32 wants an opaque fourth byte.
    QCOMPARE(qAlpha(image.pixel(17, 11)), 255);
}

void JpegCodecTest::decodesCmyk() {
    QImage image;
    QVERIFY(picturecodecs::readJpeg(fixture(QStringLiteral("cmyk.jpg")), image));
    QCOMPARE(image.format(), QImage::Format_RGB32);
    const double difference =
        meanDifference(image, QImage(fixture(QStringLiteral("photo-source.png"))));
    QVERIFY2(difference < 6, qPrintable(QString::number(difference)));
}

void JpegCodecTest::roundTripsWithQuality() {
    const QImage original = photoLike(65, 33);
    const QString fine = dir_.filePath(QStringLiteral("fine.jpg"));
    const QString coarse = dir_.filePath(QStringLiteral("coarse.jpg"));
    QVERIFY(picturecodecs::writeJpeg(fine, original, 95));
    QVERIFY(picturecodecs::writeJpeg(coarse, original, 5));
    QImage fineBack;
    QImage coarseBack;
    QVERIFY(picturecodecs::readJpeg(fine, fineBack));
    QVERIFY(picturecodecs::readJpeg(coarse, coarseBack));
    QCOMPARE(fineBack.size(), original.size());
    const double fineDifference = meanDifference(fineBack, original);
    QVERIFY2(fineDifference < 4, qPrintable(QString::number(fineDifference)));
    QVERIFY(meanDifference(coarseBack, original) > fineDifference);
    QVERIFY(QFileInfo(coarse).size() < QFileInfo(fine).size());

    // Qualities outside 1..100 are brought inside instead of failing.
    QVERIFY(picturecodecs::writeJpeg(coarse, original, 0));
    QVERIFY(picturecodecs::writeJpeg(fine, original, 1000));
    QVERIFY(picturecodecs::readJpeg(fine, fineBack));
    QVERIFY(meanDifference(fineBack, original) <= fineDifference);

    // Another format on the way in is written as the colours it shows.
    QVERIFY(picturecodecs::writeJpeg(fine, original.convertToFormat(QImage::Format_RGB888), 95));
    QVERIFY(picturecodecs::readJpeg(fine, fineBack));
    QVERIFY(meanDifference(fineBack, original) < 4);
}

// The frame header alone decides: nothing of that size is allocated.
void JpegCodecTest::refusesOversizedDeclaration() {
    QByteArray bytes = readFile(fixture(QStringLiteral("photo.jpg")));
    const int frame = bytes.indexOf(QByteArray::fromHex("ffc0"));
    QVERIFY(frame > 0);
    const QString path = dir_.filePath(QStringLiteral("huge.jpg"));
    // Height, width: 10000 × 10010 is just over 100 megapixels.
    for (const char* size : {"2710271a", "fffffff0"}) {
        bytes.replace(frame + 5, 4, QByteArray::fromHex(size));
        QVERIFY(writeFile(path, bytes));
        QImage image;
        QVERIFY(!picturecodecs::readJpeg(path, image));
    }
}

void JpegCodecTest::decodesSmallerOverTheLimit_data() {
    QTest::addColumn<qint64>("limit");
    QTest::addColumn<int>("reduction"); // 0: refused
    QTest::addColumn<QSize>("size");
    QTest::newRow("within") << qint64(1200) << 1 << QSize(40, 30);
    QTest::newRow("half") << qint64(1199) << 2 << QSize(20, 15);
    QTest::newRow("quarter") << qint64(100) << 4 << QSize(10, 8);
    QTest::newRow("eighth") << qint64(20) << 8 << QSize(5, 4);
    QTest::newRow("beyond-an-eighth") << qint64(19) << 0 << QSize();
}

// The decoder scales while it decodes: the smallest reduction within the
// limit is taken, and the pixels are the photo's, only fewer.
void JpegCodecTest::decodesSmallerOverTheLimit() {
    QFETCH(qint64, limit);
    QFETCH(int, reduction);
    QFETCH(QSize, size);
    QImage image;
    int reducedBy = -1;
    const bool read =
        picturecodecs::readJpeg(fixture(QStringLiteral("photo.jpg")), image, &reducedBy, limit);
    QCOMPARE(read, reduction != 0);
    if (!read)
        return;
    QCOMPARE(reducedBy, reduction);
    QCOMPARE(image.size(), size);
    const QImage full(fixture(QStringLiteral("photo-djpeg.png")));
    const QImage expected = full.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QVERIFY(meanDifference(image, expected.convertToFormat(QImage::Format_RGB32)) < 24);
}

void JpegCodecTest::rejectsWhatIsNoJpeg_data() {
    QTest::addColumn<QByteArray>("bytes");
    const QByteArray photo = readFile(fixture(QStringLiteral("photo.jpg")));
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("text") << QByteArray("no picture here");
    QTest::newRow("bitmap") << readFile(fixture(QStringLiteral("bmp24.bmp")));
    QTest::newRow("only-the-start") << photo.left(2);
    QTest::newRow("headers-only") << photo.left(photo.indexOf(QByteArray::fromHex("ffda")));
    QTest::newRow("cut-in-the-data") << photo.left(photo.size() * 3 / 4);
    QTest::newRow("end-marker-missing") << photo.left(photo.size() - 2);
}

void JpegCodecTest::rejectsWhatIsNoJpeg() {
    QFETCH(QByteArray, bytes);
    const QString path = dir_.filePath(QStringLiteral("bad.jpg"));
    QVERIFY(writeFile(path, bytes));
    QImage image(2, 2, QImage::Format_RGB32);
    QVERIFY(!picturecodecs::readJpeg(path, image));
    QCOMPARE(image.size(), QSize(2, 2));
    QVERIFY(!picturecodecs::readJpeg(dir_.filePath(QStringLiteral("missing.jpg")), image));
}

namespace {

// The file with the Huffman tables of one class taken out of every table
// segment before its first scan (a table renumbered to slot 3, which no
// scan of these files uses), so that scan reads a table that never came.
QByteArray withoutTables(QByteArray bytes, int tableClass) {
    qsizetype at = 2;
    while (at + 4 <= bytes.size() && uchar(bytes[at + 1]) != 0xDA) {
        const qsizetype length = (uchar(bytes[at + 2]) << 8) | uchar(bytes[at + 3]);
        if (uchar(bytes[at + 1]) == 0xC4) {
            for (qsizetype p = at + 4; p + 17 <= at + 2 + length;) {
                if ((uchar(bytes[p]) >> 4) == tableClass)
                    bytes[p] = char((tableClass << 4) | 3);
                qsizetype values = 0;
                for (int i = 1; i <= 16; ++i)
                    values += uchar(bytes[p + i]);
                p += 17 + values;
            }
        }
        at += 2 + length;
    }
    return bytes;
}

} // namespace

void JpegCodecTest::refusesUndefinedHuffmanTables_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("tableClass");
    QTest::newRow("baseline-dc") << "photo.jpg" << 0;
    QTest::newRow("baseline-ac") << "photo.jpg" << 1;
    QTest::newRow("progressive-dc") << "progressive.jpg" << 0;
    QTest::newRow("greyscale-ac") << "grey.jpg" << 1;
}

// The decoder would put its standard table in the missing one's place and
// return a picture; the reader refuses the file as damaged instead.
void JpegCodecTest::refusesUndefinedHuffmanTables() {
    QFETCH(QString, file);
    QFETCH(int, tableClass);
    const QByteArray original = readFile(fixture(file));
    const QByteArray damaged = withoutTables(original, tableClass);
    QVERIFY(damaged != original);
    QImage image(3, 3, QImage::Format_RGB32);
    image.fill(Qt::red);
    const QImage before = image;
    QVERIFY(!picturecodecs::readJpeg(reinterpret_cast<const uchar*>(damaged.constData()),
                                     damaged.size(), image));
    QCOMPARE(image, before);
    const QString path = dir_.filePath("damaged-" + file);
    QVERIFY(writeFile(path, damaged));
    QVERIFY(!picturecodecs::readJpeg(path, image));
    QVERIFY(picturecodecs::readJpeg(reinterpret_cast<const uchar*>(original.constData()),
                                    original.size(), image));
}

namespace {

picturecodecs::JpegResult decodeBytes(const QByteArray& bytes, QImage& image) {
    int reduction = 0;
    return picturecodecs::decodeJpeg(reinterpret_cast<const uchar*>(bytes.constData()),
                                     bytes.size(), image, reduction, picturecodecs::kMaxPixels);
}

QByteArray withFrameSize(QByteArray bytes, quint16 width, quint16 height) {
    const qsizetype frame = bytes.indexOf(QByteArray::fromHex("ffc0")) >= 0
                                ? bytes.indexOf(QByteArray::fromHex("ffc0"))
                                : bytes.indexOf(QByteArray::fromHex("ffc2"));
    const char size[] = {char(height >> 8), char(height), char(width >> 8), char(width)};
    return bytes.replace(frame + 5, 4, QByteArray(size, 4));
}

} // namespace

void JpegCodecTest::walksPastStrayBytes_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("decoded");
    // The decoder passes over stray bytes between segments; so must the walk
    // that checks the tables, or a table whose marker was overwritten would
    // go unnoticed while the decoder puts its standard one in its place.
    QTest::newRow("stray-bytes-before-a-table") << "garbage-before-table.jpg" << true;
    QTest::newRow("dc-table-marker-overwritten") << "dc-table-lost.jpg" << false;
}

void JpegCodecTest::walksPastStrayBytes() {
    QFETCH(QString, file);
    QFETCH(bool, decoded);
    QImage image;
    QCOMPARE(decodeBytes(readFile(fixture(file)), image) == picturecodecs::JpegResult::Decoded,
             decoded);
    if (decoded)
        QCOMPARE(maxDifference(image, QImage(fixture(QStringLiteral("photo-djpeg.png")))), 0);
}

void JpegCodecTest::boundsTheDecodersWork_data() {
    using picturecodecs::JpegResult;
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<JpegResult>("result");
    const QByteArray huge = readFile(fixture(QStringLiteral("huge-progressive.jpg")));
    // A progressive file keeps the coefficients of its whole frame: 32768 x
    // 32768 would take 2 GB for a picture decoded at an eighth (64 MB).
    QTest::newRow("progressive-32768") << huge << JpegResult::TooLarge;
    QTest::newRow("progressive-65500-in-56-bytes")
        << readFile(fixture(QStringLiteral("../../../../fuzz/regressions/jpeg/"
                                           "progressive-huge-frame.jpg")))
        << JpegResult::TooLarge;
    // Within the bound the decoder runs, and finds the data missing.
    QTest::newRow("progressive-4096") << withFrameSize(huge, 4096, 4096) << JpegResult::Damaged;
    // One scan is decoded a row at a time, at an eighth: no frame buffer.
    QTest::newRow("baseline-32768")
        << withFrameSize(readFile(fixture(QStringLiteral("photo.jpg"))), 32768, 32768)
        << JpegResult::Damaged;
    QTest::newRow("106-scans") << readFile(fixture(QStringLiteral("many-scans.jpg")))
                               << JpegResult::TooManyScans;
}

// The refusal is the decoder's own, from the frame header and the marker
// walk, before any buffer of the declared size exists.
void JpegCodecTest::boundsTheDecodersWork() {
    QFETCH(QByteArray, bytes);
    QFETCH(picturecodecs::JpegResult, result);
    QImage image(2, 2, QImage::Format_RGB32);
    QCOMPARE(decodeBytes(bytes, image), result);
    QCOMPARE(image.size(), QSize(2, 2));
}

void JpegCodecTest::writeFailsWhereItCannot() {
    const QString existing = dir_.filePath(QStringLiteral("kept.jpg"));
    QVERIFY(writeFile(existing, "old"));
    QVERIFY(!picturecodecs::writeJpeg(existing, QImage(), 80));
    QCOMPARE(readFile(existing), QByteArray("old"));
    QVERIFY(!picturecodecs::writeJpeg(dir_.filePath(QStringLiteral("missing/x.jpg")),
                                      photoLike(3, 3), 80));
}

ZK_TEST(JpegCodecTest)
