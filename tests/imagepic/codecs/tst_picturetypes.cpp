/*
 * Checks how picturecodecs names a picture's type, from a path's ending and from leading bytes,
 * and that readByQt keeps a size limit. typeName reduces the PictureType found to its DanishName,
 * or "-" when none is found, so each data row compares plain strings.
 */
#include "imagepic/codecs/picturetypes.h"
#include "pictures.h"
#include "testprogram.h"

#include <QTest>

using namespace picturecodecs;

class PictureTypesTest : public QObject {
    Q_OBJECT
private slots:
    void typeOfAPath_data();
    void typeOfAPath();
    void typeOfBytes_data();
    void typeOfBytes();
    void qtReaderKeepsTheSizeLimit();
};

namespace {

// A null type means nothing matched.
QString typeName(const PictureType* type) {
    return type ? type->DanishName : QStringLiteral("-");
}

} // namespace

// Endings match regardless of case, as "FOTO.JPEG" and "c.Ico" show.
void PictureTypesTest::typeOfAPath_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("type");
    QTest::newRow("jpg") << "/a/foto.jpg"
                         << "JPEG-billede";
    QTest::newRow("jpeg-upper-case") << "/a/FOTO.JPEG"
                                     << "JPEG-billede";
    QTest::newRow("bitmap") << "b.bmp"
                            << "Bitmapbillede";
    QTest::newRow("icon") << "c.Ico"
                          << "Ikon";
    QTest::newRow("png") << "d.png"
                         << "PNG-billede";
    QTest::newRow("webp") << "e.webp"
                          << "WebP-billede";
    // The type is read after the first full stop of the file's own name.
    QTest::newRow("two-full-stops") << "/a/ferie.2024.jpg"
                                    << "-";
    // The dots in "a.b" and ".local" belong to folder names and are passed over.
    QTest::newRow("folder-full-stops-do-not-count") << "/home/a.b/.local/foto.png"
                                                    << "PNG-billede";
    QTest::newRow("no-ending") << "/a.b/foto"
                               << "-";
    // GIF is not among the types, whether named by ending or by bytes.
    QTest::newRow("unknown") << "f.gif"
                             << "-";
}

void PictureTypesTest::typeOfAPath() {
    QFETCH(QString, path);
    QTEST(typeName(formatOf(path)), "type");
}

// Only the leading bytes decide: the JPEG start, "BM", a PNG header from pngDeclaring, and RIFF
// with WEBP at byte 8.
void PictureTypesTest::typeOfBytes_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("type");
    QTest::newRow("jpeg") << QByteArray("\xFF\xD8\xFF\xE0") << "JPEG-billede";
    QTest::newRow("bitmap") << QByteArray("BM\0\0", 4) << "Bitmapbillede";
    QTest::newRow("png") << pngDeclaring(1, 1) << "PNG-billede";
    QTest::newRow("webp") << QByteArray("RIFF\0\0\0\0WEBP", 12) << "WebP-billede";
    QTest::newRow("gif") << QByteArray("GIF89a") << "-";
    QTest::newRow("empty") << QByteArray() << "-";
}

void PictureTypesTest::typeOfBytes() {
    QFETCH(QByteArray, bytes);
    QTEST(typeName(formatOfBytes(bytes)), "type");
}

void PictureTypesTest::qtReaderKeepsTheSizeLimit() {
    QImage out(3, 3, QImage::Format_RGB32);
    out.fill(Qt::red);
    const QImage before = out;
    // 20000 x 20000 declared: refused from the header, nothing decoded.
    QVERIFY(!readByQt(pngDeclaring(20000, 20000), out));
    // A PNG signature start followed by junk is refused too.
    QVERIFY(!readByQt(QByteArray("\x89PNG broken"), out));
    QCOMPARE(out, before); // a refused read leaves the output as it was

    // A valid PNG must come back as RGB32 and equal the pattern it was saved from.
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    QVERIFY(patterned(30, 20).save(&buffer, "PNG"));
    QVERIFY(readByQt(png, out));
    QCOMPARE(out.format(), QImage::Format_RGB32);
    QCOMPARE(out, patterned(30, 20));
}

ZK_TEST(PictureTypesTest)
#include "tst_picturetypes.moc"
