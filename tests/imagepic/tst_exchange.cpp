/*
 * Checks how pictures move in and out of a PaintProbe: a BMP file inserted, images or bitmaps
 * copied in, a rectangle taken out, the whole picture replaced, and the drawn object or working
 * bitmap loaded as the picture. It also checks the TImageMetoder colour helpers and the random
 * colour. Each exchange test sets up a picture and then attaches a Reports, which counts the
 * control's events from that point on. The test acts once and compares the picture, screen, focus,
 * undo state and caption. TColor values keep red in the low byte, so 0x0000FF is red and 0xFF0000
 * blue.
 */
#include "asciipicture.h"
#include "imagepic/codecs/picturecodecs.h"
#include "imagepic/randomsource.h"
#include "paintprobe.h"
#include "testprogram.h"

#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <vector>

namespace {

// Hands out scripted values and remembers the ranges asked for.
class ScriptedRandom : public RandomSource {
public:
    explicit ScriptedRandom(std::vector<int> values) : values_(std::move(values)) {}
    // Records the requested range, then answers in script order. values_.at throws
    // std::out_of_range once the script runs out, so an extra draw fails the test instead of
    // reading past the end.
    int Random(int range) override {
        ranges.push_back(range);
        return values_.at(next_++);
    }
    std::vector<int> ranges;

private:
    std::vector<int> values_;
    size_t next_ = 0;
};

// What the control reported while a test drove it.
struct Reports {
    // Replaces the probe's four handlers with ones that write into this object, so it must outlive
    // the probe's use of them. Built after setup, it counts only what follows.
    explicit Reports(PaintProbe& p) {
        p.OnObjekt = [this](QObject*, bool objekt, int nr) { objekter.append({objekt, nr}); };
        p.OnAutoPerform = [this](QObject*, bool) { ++autoPerform; };
        p.OnLoad = [this](QObject*, int b, int h) { loads.append(QSize(b, h)); };
        p.OnFocusEnd = [this](QObject*, const TRect&) { ++focusEnds; };
    }
    QList<QPair<bool, int>> objekter;
    QList<QSize> loads;
    int autoPerform = 0;
    int focusEnds = 0;
};

const QStringList kFourByFour{"....", "....", "....", "...."};

} // namespace

// Exchanging pictures with the control, and the colour helpers the layers share.
class ExchangeTest : public QObject {
    Q_OBJECT
private slots:
    void transparentColourChoices_data();
    void transparentColourChoices();
    void colourSteps_data();
    void colourSteps();
    void byteHelpers();
    void randomColourDrawsRedGreenBlue();
    void insertAtOwnSizeWithoutFocus();
    void insertStretchedUnderColourRule();
    void insertOfMissingOrBadFileDoesNothing();
    void copyIntoPictureMakesFocusWithoutUndo();
    void takeOutOnePixelLarger();
    void replacePicture();
    void drawnObjectOrWorkingBitmapBecomesPicture();
    void emptySourcesChangeNothing();
    void pictureToScreen();

private:
    // Writes the rows as a BMP in the temporary directory, which is removed with the test object.
    // A failed write aborts the run through qFatal, because every later check would be
    // meaningless.
    QString writeBmp(const QString& name, const QStringList& rows) {
        const QString path = dir_.path() + '/' + name;
        if (!picturecodecs::writeBmp(path, ascii::Picture(rows)))
            qFatal("could not write %s", qPrintable(path));
        return path;
    }
    QTemporaryDir dir_;
};

// One colour goes to GetTransCol1, which flips the red byte by its top bit: 0x80 becomes 0 and
// 0x7F becomes 0xFF, while green and blue are kept.
void ExchangeTest::transparentColourChoices_data() {
    QTest::addColumn<TColor>("trans");
    QTest::addColumn<QList<TColor>>("colours");
    QTest::addColumn<TColor>("expected");
    const TColor W = kWhite, R = 0x0000FF, B = 0xFF0000, G = 0x008000, Y = 0x00FFFF;
    const TColor T = 0x123456;
    QTest::newRow("one-128-red-gone") << T << QList<TColor>{0x000080} << TColor(0x000000);
    QTest::newRow("one-127-red-full") << T << QList<TColor>{0x00007F} << TColor(0x0000FF);
    QTest::newRow("one-keeps-green-blue") << T << QList<TColor>{0x44332A} << TColor(0x4433FF);
    // GetTransCol2 gives the transparent colour if neither input holds it, then white, then red,
    // then blue. With red as the transparent colour and white taken, only blue is left.
    QTest::newRow("two-trans-free") << T << QList<TColor>{W, R} << T;
    QTest::newRow("two-white-free") << T << QList<TColor>{T, R} << W;
    QTest::newRow("two-trans-white-red") << W << QList<TColor>{W, W} << R;
    QTest::newRow("two-red-taken-blue") << T << QList<TColor>{T, W} << R;
    QTest::newRow("two-with-red-blue") << R << QList<TColor>{R, W} << B;
    // GetTransCol4 starts the same way with the transparent colour, white and red. Once those
    // three are taken, the answer comes from green, yellow and blue, depending on the other
    // inputs.
    QTest::newRow("four-trans-free") << T << QList<TColor>{W, R, G, B} << T;
    QTest::newRow("four-white-free") << T << QList<TColor>{T, R, G, B} << W;
    QTest::newRow("four-red-free") << T << QList<TColor>{T, W, G, B} << R;
    QTest::newRow("four-blue-gives-yellow") << T << QList<TColor>{T, W, R, B} << Y;
    QTest::newRow("four-other-gives-green") << T << QList<TColor>{T, W, R, 0x777777} << G;
    // The result must differ from all four: green and yellow are taken.
    QTest::newRow("four-green-taken") << T << QList<TColor>{T, W, R, G} << B;
    QTest::newRow("four-yellow-trans") << Y << QList<TColor>{Y, W, R, B} << G;
}

void ExchangeTest::transparentColourChoices() {
    QFETCH(TColor, trans);
    QFETCH(QList<TColor>, colours);
    QFETCH(TColor, expected);
    PaintProbe p;
    p.SetTransFarve(trans);
    TColor got = 0;
    if (colours.size() == 1)
        got = TImageMetoder::GetTransCol1(colours[0]);
    else if (colours.size() == 2)
        got = p.GetTransCol2(colours[0], colours[1]);
    else
        got = p.GetTransCol4(colours[0], colours[1], colours[2], colours[3]);
    QCOMPARE(got, expected);
    // Whatever the row, the chosen colour must differ from every input.
    QVERIFY(!colours.contains(got));
}

void ExchangeTest::colourSteps_data() {
    QTest::addColumn<TColor>("from");
    QTest::addColumn<TColor>("to");
    QTest::addColumn<int>("afstand");
    QTest::addColumn<double>("divR");
    QTest::addColumn<double>("divG");
    QTest::addColumn<double>("divB");
    // FarveDiv divides each channel's distance by one less than the number of colours, and divides
    // by 1 when given fewer than two. Six colours from black to red take five steps of 255/5 = 51.
    QTest::newRow("one-colour-raised-to-one")
        << kBlack << TColor(0x0000FF) << 1 << 255.0 << 0.0 << 0.0;
    QTest::newRow("six-colours") << kBlack << TColor(0x0000FF) << 6 << 51.0 << 0.0 << 0.0;
    QTest::newRow("zero-and-negative-as-one") << kBlack << kWhite << -7 << 255.0 << 255.0 << 255.0;
    // From 0x00FF64 (red 100, green 255) to 0x640000 (blue 100), four colours give three steps:
    // -100/3, -255/3 = -85 and 100/3. QTEST compares doubles fuzzily, so the fractions match.
    QTest::newRow("downward-and-fractions")
        << TColor(0x00FF64) << TColor(0x640000) << 4 << -100.0 / 3 << -85.0 << 100.0 / 3;
}

void ExchangeTest::colourSteps() {
    QFETCH(TColor, from);
    QFETCH(TColor, to);
    QFETCH(int, afstand);
    double r = 0, g = 0, b = 0;
    TImageMetoder::FarveDiv(from, to, afstand, r, g, b);
    QTEST(r, "divR");
    QTEST(g, "divG");
    QTEST(b, "divB");
}

void ExchangeTest::byteHelpers() {
    // IntByte is the distance between two bytes in either order, 250 - 10 = 240, and MinByte is
    // the smaller one.
    QCOMPARE(TImageMetoder::IntByte(10, 250), quint8(240));
    QCOMPARE(TImageMetoder::IntByte(250, 10), quint8(240));
    QCOMPARE(TImageMetoder::IntByte(0, 255), quint8(255));
    QCOMPARE(TImageMetoder::MinByte(7, 200), quint8(7));
    QCOMPARE(TImageMetoder::MinByte(200, 7), quint8(7));
    quint8 r, g, b;
    TImageMetoder::HentRGB(0x00C08011, r, g, b);
    QCOMPARE(QList<int>({r, g, b}), QList<int>({0x11, 0x80, 0xC0}));
}

void ExchangeTest::randomColourDrawsRedGreenBlue() {
    PaintProbe p;
    // The probe takes ownership of the source, and the raw pointer is kept only to read the
    // requested ranges afterwards.
    auto source = std::make_unique<ScriptedRandom>(std::vector<int>{1, 2, 254});
    ScriptedRandom* seen = source.get();
    p.SetRandomSource(std::move(source));
    // The three draws fill red, green and blue in that order, each with range 255: 1, 2 and 254
    // give 0xFE0201.
    QCOMPARE(p.RandomColor(), TColor(0xFE0201));
    QCOMPARE(seen->ranges, std::vector<int>({255, 255, 255}));
}

void ExchangeTest::insertAtOwnSizeWithoutFocus() {
    const QString file = writeBmp("indsaet.bmp", {"rb", "G#", "rr"});
    PaintProbe p;
    p.show(ascii::Picture({".....", ".....", ".....", "....."}));
    p.SetPicture(ascii::Picture({".....", ".....", ".....", "....."}));
    const QString before = p.Filnavn();
    Reports seen(p);
    // With no focus set, the 2x3 picture lands at its own size in the top left corner, and its box
    // becomes the focus.
    p.InsertPic(file);
    QVERIFY_PICTURE(p.Picture().Image(), QPoint(0, 0), {"rb...", "G#...", "rr...", "....."});
    QVERIFY_PICTURE(p.Surface(), QPoint(0, 0), {"rb...", "G#...", "rr...", "....."});
    QCOMPARE(p.Focus().FR, Rect(0, 0, 2, 3));
    QCOMPARE(p.Filnavn(), before);
    QVERIFY(p.Modified());
    QVERIFY(p.CanUndo());
    QCOMPARE(p.InfoString(), QString("Annuller indsæt"));
    QCOMPARE(seen.objekter.last(), qMakePair(true, 501));
    QCOMPARE(p.ObjektNr(), 501);
    QCOMPARE(seen.focusEnds, 1);
    QCOMPARE(seen.autoPerform, 2); // the new focus's, then the insertion's
    p.Undo();
    QVERIFY_PICTURE(p.Picture().Image(), QPoint(0, 0), {".....", ".....", ".....", "....."});
}

// Under mmFarve the inserted picture only lands on the rule's colour (white),
// stretched over the focus; black pixels of the picture keep their colour.
void ExchangeTest::insertStretchedUnderColourRule() {
    const QString file = writeBmp("regel.bmp", {"rb", "bG"});
    PaintProbe p;
    p.show(ascii::Picture({"......", "..##..", "......", "......"}));
    // The 4x4 focus stretches each pixel of the 2x2 file over a 2x2 block. Red covers x 1-2, y
    // 0-1, except the black pixels (2,1) and (3,1), which the white-only rule leaves.
    p.NewFocus(1, 0, 5, 4);
    p.SetMetaMetode(mmFarve);
    p.SetMetaFarve(kWhite);
    p.SetSprog(stEngelsk);
    p.InsertPic(file);
    QVERIFY_PICTURE(p.Picture().Image(), QPoint(0, 0), {".rrbb.", ".r##b.", ".bbGG.", ".bbGG."});
    QCOMPARE(p.InfoString(), QString("Undo insert"));
    QCOMPARE(p.ObjektNr(), 501);
}

void ExchangeTest::insertOfMissingOrBadFileDoesNothing() {
    QFile bad(dir_.path() + "/skadet.bmp");
    QVERIFY(bad.open(QIODevice::WriteOnly));
    bad.write("BM not a bitmap at all");
    bad.close();
    // A missing file, a file that only starts like a BMP, and a directory must each leave the
    // picture, the undo state and the events untouched.
    for (const QString& name : {dir_.path() + "/findes-ikke.bmp", bad.fileName(), dir_.path()}) {
        PaintProbe p;
        p.show(ascii::Picture(kFourByFour));
        Reports seen(p);
        p.InsertPic(name);
        QVERIFY_PICTURE(p.Picture().Image(), QPoint(0, 0), kFourByFour);
        QVERIFY(!p.CanUndo());
        QVERIFY(seen.objekter.isEmpty());
        QCOMPARE(seen.autoPerform, 0);
    }
}

void ExchangeTest::copyIntoPictureMakesFocusWithoutUndo() {
    PaintProbe p;
    p.show(ascii::Picture(kFourByFour));
    Reports seen(p);
    const QImage source = ascii::Picture({"###", "#rb", "###"});
    // The source rectangle (1,1)-(3,2) picks 'rb' from the middle row, and stretching it over
    // (0,2)-(4,4) makes each pixel a 2x2 block.
    p.CopyToPic(source, Rect(1, 1, 3, 2), Rect(0, 2, 4, 4));
    QVERIFY_PICTURE(p.Picture().Image(), QPoint(0, 0), {"....", "....", "rrbb", "rrbb"});
    QVERIFY_PICTURE(p.Surface(), QPoint(0, 2), {"rrbb", "rrbb"});
    QCOMPARE(p.Focus().FR, Rect(0, 2, 4, 4));
    // Copying in opens no undo point, but it reports the object as gone (false, -1) and fires
    // OnAutoPerform once.
    QVERIFY(!p.CanUndo());
    QCOMPARE(seen.objekter, (QList<QPair<bool, int>>{{false, -1}}));
    QCOMPARE(seen.autoPerform, 1);

    Bitmap bitmap;
    bitmap.Assign(ascii::Picture({"G"}));
    // The bitmap form stretches the one green pixel over (1,0)-(3,1), two pixels wide, and makes
    // that box the focus.
    p.CopyToPic(Rect(1, 0, 3, 1), bitmap);
    QVERIFY_PICTURE(p.Picture().Image(), QPoint(0, 0), {".GG.", "....", "rrbb", "rrbb"});
    QCOMPARE(p.Focus().FR, Rect(1, 0, 3, 1));
}

void ExchangeTest::takeOutOnePixelLarger() {
    PaintProbe p;
    p.show(patterned(40, 40));
    Bitmap out;
    // The rectangle (10,10)-(20,20) spans 10 pixels each way, yet the bitmap taken out is 11x11,
    // and nothing becomes selected.
    p.GetBitmap(Rect(10, 10, 20, 20), out);
    QCOMPARE(out.Image().size(), QSize(11, 11));
    QVERIFY(!p.Selected());

    p.show(ascii::Picture({"#r..", "bG..", "...."}));
    p.GetBitmap(Rect(0, 0, 1, 1), out);
    QVERIFY_PICTURE(out.Image(), QPoint(0, 0), {"##", "##"});
    p.GetBitmap(Rect(3, 3, 1, 1), out);
    QVERIFY(out.Empty());
}

void ExchangeTest::replacePicture() {
    PaintProbe p;
    p.show(ascii::Picture(kFourByFour));
    Reports seen(p);
    Bitmap other;
    other.Assign(ascii::Picture({"rb", "G#"}));
    // The picture takes the other bitmap's pixels and its 2x2 size, with no undo point and no
    // OnObjekt or OnLoad events.
    p.UdskiftBitmap(other);
    QVERIFY_PICTURE(p.Picture().Image(), QPoint(0, 0), {"rb", "G#"});
    QVERIFY_PICTURE(p.Surface(), QPoint(0, 0), {"rb", "G#"});
    QCOMPARE(p.Width(), 2);
    QCOMPARE(p.Focus().FR, Rect(0, 0, 2, 2));
    QVERIFY(!p.CanUndo());
    QVERIFY(seen.objekter.isEmpty());
    QVERIFY(seen.loads.isEmpty());
    QVERIFY_PICTURE(other.Image(), QPoint(0, 0), {"rb", "G#"}); // stays the caller's
    QCOMPARE(&p.GetPicture(), &p.Picture());
}

void ExchangeTest::drawnObjectOrWorkingBitmapBecomesPicture() {
    PaintProbe p;
    p.show(ascii::Picture(kFourByFour));
    p.NewMeta(false);
    p.meta().Assign(ascii::Picture({"rrr", "bbb"}));
    Reports seen(p);
    // Loading the drawn object replaces and resizes the picture to 3x2. It reports the new size
    // through OnLoad, opens an undo point and drops the object.
    p.LoadMetaBitmap();
    QVERIFY_PICTURE(p.Picture().Image(), QPoint(0, 0), {"rrr", "bbb"});
    QCOMPARE(p.Width(), 3);
    QCOMPARE(p.InfoString(), QString("Annuller metabitmap"));
    QCOMPARE(seen.loads, QList<QSize>{QSize(3, 2)});
    QCOMPARE(seen.objekter, (QList<QPair<bool, int>>{{false, -1}}));
    QVERIFY(p.CanEdit());
    QCOMPARE(p.Focus().FR, Rect(0, 0, 3, 2));
    p.Undo();
    QVERIFY_PICTURE(p.Picture().Image(), QPoint(0, 0), kFourByFour);

    // The working bitmap holds what Copy took: here the whole picture.
    p.SetSprog(stEngelsk);
    // After Undo the picture is the white 4x4 one again. Copy stores it in the working bitmap, so
    // loading that back replaces the green picture assigned directly.
    p.Copy();
    p.Picture().Assign(ascii::Picture({"GG", "GG"}));
    p.LoadUndoBitmap();
    QVERIFY_PICTURE(p.Picture().Image(), QPoint(0, 0), kFourByFour);
    QCOMPARE(p.InfoString(), QString("Undo metapicture"));
}

void ExchangeTest::emptySourcesChangeNothing() {
    PaintProbe p;
    p.show(ascii::Picture(kFourByFour));
    p.meta().Clear();
    Reports seen(p);
    p.LoadMetaBitmap();
    // Neither call finds anything to load: the drawn object was cleared, and no undo point has
    // filled the working bitmap.
    p.LoadUndoBitmap(); // no undo point yet: the working bitmap is empty
    QVERIFY(!p.CanUndo());
    QVERIFY(seen.loads.isEmpty());

    PaintProbe none;
    none.meta().Assign(ascii::Picture({"r"}));
    // A probe without a picture stays without one, even when its drawn object holds a pixel.
    none.LoadMetaBitmap();
    QVERIFY(none.Picture().Empty());
    QVERIFY(!none.CanUndo());
}

void ExchangeTest::pictureToScreen() {
    PaintProbe p;
    p.show(ascii::Picture(kFourByFour));
    p.Picture().Assign(ascii::Picture({"rb..", "....", "....", "...."}));
    Reports seen(p);
    // The screen still shows the white 4x4 picture; this copies the picture over it and reports
    // the object as gone.
    p.ViewPictureBitmap();
    QVERIFY_PICTURE(p.Surface(), QPoint(0, 0), {"rb..", "....", "....", "...."});
    QCOMPARE(p.InfoString(), QString("Annuller FPicture bitmap"));
    QCOMPARE(seen.objekter, (QList<QPair<bool, int>>{{false, -1}}));
    QCOMPARE(p.Focus().FR, Rect(0, 0, 4, 4));
}

ZK_TEST(ExchangeTest)
#include "tst_exchange.moc"
