/*
 * Tests how pictures are built at 112 × 112 pixels. fromPhoto sends a cropped photo through
 * photoPicture, which scales it so its shorter side is 112, keeps the top-left square and, when
 * rounded, paints outside the circle mask in the mask colour. colourFigure draws a black square or
 * circle outline on the shipped plain canvas, filled with a table colour when one is given. The
 * tests also pin the shipped mask bitmaps, the colour table and its swatches, and saveBitmap's
 * 24-bit output, and check which missing or unreadable files raise std::runtime_error.
 */
#include "chooserfixture.h"
#include "imagepic/imagepic.h"
#include "picture/colourtable.h"
#include "picture/picturemaker.h"
#include "testprogram.h"

#include <QTest>

using namespace picture;

class MakerTest : public QObject {
    Q_OBJECT
private slots:
    void shippedMasks();
    void colourTable();
    void photoSizes_data();
    void photoSizes();
    void roundMaskTakesTheCorners();
    void photoInTheMaskColourKeepsNoHoles();
    void missingCircleLeavesItSquare();
    void unreadableCircleIsAnError();
    void figures_data();
    void figures();
    void missingCanvasIsAnError();
    void savesA24BitBitmap();
    void failedSaveIsAnError();
};

namespace {

// The photo road on a picture already cropped to `photo`.
MadePicture fromPhoto(const QImage& photo, bool rounded, const QString& circle,
                      QSize* scaled = nullptr) {
    const MadePicture made = photoPicture(photo, rgbColor(255, 0, 0), rounded, circle);
    // The scaled photo's size is reported only when a pointer is given; photoSizes uses it to
    // check the scaling that happens before the crop.
    if (scaled)
        *scaled = made.photo.size();
    return made;
}

} // namespace

void MakerTest::shippedMasks() {
    const QImage circle(kShippedProgram + "circle.bmp");
    QCOMPARE(circle.size(), QSize(112, 112));
    int white = 0, mask = 0;
    for (int y = 0; y < 112; ++y)
        for (int x = 0; x < 112; ++x)
            (pixelAt(circle, x, y) == 0xFFFFFFFF ? white : mask) += 1;
    QCOMPARE(white + mask, 112 * 112); // two colours, nothing else
    QCOMPARE(pixelAt(circle, 0, 111), kMaskColour);
    QCOMPARE(pixelAt(circle, 56, 56), QRgb(0xFFFFFFFF));
    // A clean circle touching the four edges at their middles.
    QCOMPARE(pixelAt(circle, 0, 56), QRgb(0xFFFFFFFF));
    QCOMPARE(pixelAt(circle, 56, 111), QRgb(0xFFFFFFFF));
    // The circle's edge crosses the diagonal between (15, 15) and (16, 16): the first is still
    // mask, the second already white.
    QCOMPARE(pixelAt(circle, 15, 15), kMaskColour);
    QCOMPARE(pixelAt(circle, 16, 16), QRgb(0xFFFFFFFF));

    const QImage canvas(kShippedProgram + "onlyColor.bmp");
    QCOMPARE(canvas.size(), QSize(112, 112));
    QImage plain(112, 112, QImage::Format_RGB32);
    plain.fill(kCanvasColour);
    // The canvas is compared after conversion to RGB32, so the bitmap's stored format does not
    // matter, only that every pixel is kCanvasColour.
    QCOMPARE(canvas.convertToFormat(QImage::Format_RGB32), plain);
}

void MakerTest::colourTable() {
    QCOMPARE(QString::fromUtf8(tableColour(0).caption), QStringLiteral("Beige"));
    QCOMPARE(QString::fromUtf8(tableColour(19).caption), QStringLiteral("Turkis"));
    QCOMPARE(QString::fromLatin1(tableColour(19).item), QStringLiteral("m20"));
    // Index 19 is shown as "Turkis" with item name m20; indices 20 and −1 give no value and a null
    // swatch.
    QCOMPARE(colourValue(19), std::optional<TColor>(rgbColor(0, 128, 128)));
    QCOMPARE(colourValue(2), std::optional<TColor>(rgbColor(0, 0, 155)));
    QVERIFY(!colourValue(20));
    QVERIFY(!colourValue(-1));
    QVERIFY(!colourSwatch(19).isNull());
    QVERIFY(colourSwatch(20).isNull());
    // Each swatch shows its own colour in the middle.
    for (int i = 0; i < kColourCount; ++i) {
        const QImage swatch = colourSwatch(i).pixmap(16, 16).toImage();
        const TableColour& f = tableColour(i);
        // Sampling (8, 8) of a 16 × 16 pixmap checks the swatch's centre.
        QCOMPARE(QColor(swatch.pixel(8, 8)), QColor(f.r, f.g, f.b));
    }
}

void MakerTest::photoSizes_data() {
    QTest::addColumn<QSize>("photo");
    QTest::addColumn<QSize>("scaled");
    // The shorter side becomes 112 and the other keeps the ratio: 400 × 112 / 300 = 149.3,
    // reported as 149.
    QTest::newRow("landscape-400x300") << QSize(400, 300) << QSize(149, 112);
    QTest::newRow("portrait-300x400") << QSize(300, 400) << QSize(112, 149);
    QTest::newRow("square-200x200") << QSize(200, 200) << QSize(112, 112);
    // Small photos are enlarged, not padded: 56 × 56 doubles to 112 × 112.
    QTest::newRow("small-square-enlarged") << QSize(56, 56) << QSize(112, 112);
}

void MakerTest::photoSizes() {
    QFETCH(QSize, photo);
    QFETCH(QSize, scaled);
    QSize control;
    const MadePicture made =
        fromPhoto(patterned(photo.width(), photo.height()), false, QString(), &control);
    QCOMPARE(control, scaled);
    QCOMPARE(made.image.size(), QSize(112, 112));
    // Without rounding, transparent is set to false rather than left empty.
    QCOMPARE(made.transparent, std::optional<bool>(false));
    // The preview is the top-left 112x112 of the scaled photo.
    TImagePic image;
    image.SetAutoDim(true);
    image.SetPicture(patterned(photo.width(), photo.height()));
    // The reference is scaled by TImagePic with auto-dimensioning, choosing ScaleWidth or
    // ScaleHeight by orientation; the made preview must equal its top-left 112 × 112.
    photo.height() < photo.width() ? image.ScaleWidth(112) : image.ScaleHeight(112);
    QCOMPARE(made.image, image.Picture().Image().copy(0, 0, 112, 112));
}

void MakerTest::roundMaskTakesTheCorners() {
    const QImage photo = patterned(150, 150);
    const MadePicture made = fromPhoto(photo, true, kShippedProgram + "circle.bmp");
    QCOMPARE(made.transparent, std::optional<bool>(true));
    for (QPoint corner : {QPoint(0, 0), QPoint(111, 0), QPoint(0, 111), QPoint(111, 111)})
        QCOMPARE(pixelAt(made.image, corner.x(), corner.y()), kMaskColour);
    const MadePicture square = fromPhoto(photo, false, kShippedProgram + "circle.bmp");
    // Inside the circle the round picture matches the square one, including (1, 56) just inside
    // the left edge, where the mask is white at (0, 56).
    QCOMPARE(pixelAt(made.image, 56, 56), pixelAt(square.image, 56, 56));
    QCOMPARE(pixelAt(made.image, 1, 56), pixelAt(square.image, 1, 56));
}

// The card leaves out the mask's colour; a photo of exactly that colour must
// still show inside the circle.
void MakerTest::photoInTheMaskColourKeepsNoHoles() {
    QImage photo(150, 150, QImage::Format_RGB32);
    photo.fill(kMaskColour);
    const MadePicture made = fromPhoto(photo, true, kShippedProgram + "circle.bmp");
    // Outside the circle the pixel stays kMaskColour, but inside, a photo of that very colour is
    // shifted to kMaskColour + 1, so the transparent colour never cuts into the photo.
    QCOMPARE(pixelAt(made.image, 0, 111), kMaskColour);
    QVERIFY(pixelAt(made.image, 56, 56) != kMaskColour);
    QCOMPARE(pixelAt(made.image, 56, 56), kMaskColour + 1);
}

void MakerTest::missingCircleLeavesItSquare() {
    ProgramFolder program(false, true);
    const QImage photo = patterned(120, 120);
    const MadePicture made = fromPhoto(photo, true, program.path() + "circle.bmp");
    // transparent is left empty, neither true nor false, and the image is exactly the unrounded
    // result.
    QVERIFY(!made.transparent); // the preview keeps what it had
    QCOMPARE(made.image, fromPhoto(photo, false, QString()).image);
}

void MakerTest::unreadableCircleIsAnError() {
    ProgramFolder program(false, true);
    QFile f(program.path() + "circle.bmp");
    QVERIFY(f.open(QIODevice::WriteOnly));
    // The file starts with the BMP signature but holds no valid header, so it exists yet cannot be
    // read; unlike a missing circle, this throws.
    f.write("BM not really");
    f.close();
    QVERIFY_THROWS_EXCEPTION(std::runtime_error,
                             fromPhoto(patterned(120, 120), true, program.path() + "circle.bmp"));
}

void MakerTest::figures_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("rounded");
    QTest::newRow("turkis-square") << 19 << false;
    QTest::newRow("turkis-circle") << 19 << true;
    // Index 25 has no table colour, so colourValue gives nothing and the figure is only the
    // outline on canvas.
    QTest::newRow("no-colour-square-outline-only") << 25 << false;
}

void MakerTest::figures() {
    QFETCH(int, index);
    QFETCH(bool, rounded);
    const MadePicture made =
        colourFigure(kShippedProgram + "onlyColor.bmp", colourValue(index), rounded);
    const QImage& b = made.image;
    QCOMPARE(b.size(), QSize(112, 112));
    QCOMPARE(made.transparent, std::optional<bool>(rounded));
    // With index 19 the inside of the outline must be kTurkis; without a colour it stays canvas.
    const QRgb fill = index == 19 ? kTurkis : kCanvasColour;
    if (rounded) {
        // A 62-pixel circle in (20, 20)-(82, 82), the canvas colour around it.
        QCOMPARE(pixelAt(b, 51, 51), fill);
        // The outline is black at x = 20 and 81 on row 51, with canvas just outside at 19 and 82.
        QCOMPARE(pixelAt(b, 20, 51), QRgb(0xFF000000));
        QCOMPARE(pixelAt(b, 81, 51), QRgb(0xFF000000));
        QCOMPARE(pixelAt(b, 19, 51), kCanvasColour);
        QCOMPARE(pixelAt(b, 82, 51), kCanvasColour);
        // (21, 21) lies inside the circle's bounding square but outside the circle, so it stays
        // canvas.
        QCOMPARE(pixelAt(b, 21, 21), kCanvasColour);
        QCOMPARE(pixelAt(b, 0, 111), kCanvasColour);
    } else {
        // A square from (0, 0) to (111, 111): the last row and column stay canvas.
        QCOMPARE(pixelAt(b, 0, 0), QRgb(0xFF000000));
        QCOMPARE(pixelAt(b, 110, 110), QRgb(0xFF000000));
        QCOMPARE(pixelAt(b, 55, 0), QRgb(0xFF000000));
        QCOMPARE(pixelAt(b, 1, 1), fill);
        QCOMPARE(pixelAt(b, 109, 109), fill);
        QCOMPARE(pixelAt(b, 111, 50), kCanvasColour);
        QCOMPARE(pixelAt(b, 50, 111), kCanvasColour);
    }
}

void MakerTest::missingCanvasIsAnError() {
    ProgramFolder program(true, false);
    try {
        colourFigure(program.path() + "onlyColor.bmp", rgbColor(0, 128, 128), true);
        QFAIL("no error");
    } catch (const std::runtime_error& e) {
        // The error names the missing file, so the message tells which file was not found.
        QVERIFY(QString::fromStdString(e.what()).contains("onlyColor.bmp"));
    }
}

void MakerTest::savesA24BitBitmap() {
    QTemporaryDir dir;
    const QString file = dir.path() + "/kontaktbillede.bmp";
    const QImage made =
        colourFigure(kShippedProgram + "onlyColor.bmp", colourValue(19), false).image;
    saveBitmap(file, made);
    QFile f(file);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    QCOMPARE(bytes.left(2), QByteArray("BM"));
    // Byte 28 is the bits-per-pixel field of the BMP info header (14-byte file header plus 14
    // bytes in), so 24 means plain RGB with no alpha stored.
    QCOMPARE(int(quint8(bytes[28])), 24);
    QCOMPARE(QImage(file).convertToFormat(QImage::Format_RGB32), made);
    // Saving again replaces the file.
    saveBitmap(file, fromPhoto(patterned(112, 112), false, QString()).image);
    // The second save must replace the old picture; the unrounded 112 × 112 photo passes through
    // unchanged.
    QCOMPARE(QImage(file).convertToFormat(QImage::Format_RGB32), patterned(112, 112));
}

void MakerTest::failedSaveIsAnError() {
    QTemporaryDir dir;
    // The "gone" folder is never created, so writing into it fails and must throw rather than
    // return quietly.
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, saveBitmap(dir.path() + "/gone/kontaktbillede.bmp",
                                                            patterned(112, 112)));
}

ZK_TEST(MakerTest)
#include "tst_maker.moc"
