/*
 * Checks the pixelops colour functions directly on QImages and then the TImageMani operations
 * through PaintProbe. Each pixel function is wrapped as a PixelOp, taking the picture and an area
 * and returning the area it changed, so that one data-driven slot can run gray, reduce, clamp,
 * gray-to-colour, tone, invert and replace rows on a solid picture. Further slots cover whole
 * ranges of values, the pass into fresh pixels while the picture is shared, fade order, and
 * outlines drawn in ascii pictures where 'r' and '#' stand for kFill and kPen. The PaintProbe
 * slots check the focus area, undo captions in both languages, the two events and the painting
 * state.
 */
#include "asciipicture.h"
#include "imagepic/pixelops/channelops.h"
#include "imagepic/pixelops/fade.h"
#include "imagepic/pixelops/outlines.h"
#include "paintprobe.h"
#include "testprogram.h"

#include <QTest>
#include <functional>

namespace {

// The TColor is converted to a QRgb, so the picture holds the same colour in Qt's layout.
QImage solidColour(int w, int h, TColor c) {
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(toQRgb(c));
    return img;
}

// Reads the raw 32-bit pixel from the scan line and converts it back to the BGR TColor.
TColor at(const QImage& img, int x, int y) {
    return fromQRgb(reinterpret_cast<const QRgb*>(img.constScanLine(y))[x]);
}

// The outlined colour and the pen in the pictures below.
constexpr TColor kFill = 0x0000FF; // 'r'
constexpr TColor kPen = kBlack;    // '#'

using PixelOp = std::function<QRect(QImage&, const QRect&)>;

} // namespace

// Registering the type lets PixelOp be a QTest data column.
Q_DECLARE_METATYPE(PixelOp)

class ColourTest : public QObject {
    Q_OBJECT
private slots:
    void pixelRules_data();
    void pixelRules();
    void grayToColourBlackToWhiteKeepsEveryValue();
    void toneSaturatesEveryValueAlone();
    void grayIsTheWeightedSumOfEveryPixel();
    void grayOfEveryColourIsTheIntegerDivision();
    void sharedPicturePassMatchesInPlace();
    void fadeOrderAndLength_data();
    void fadeOrderAndLength();
    void outlines_data();
    void outlines();
    void operationFrame_data();
    void operationFrame();
    void emptyAreaStillOpensUndoPoint();
    void outlinesDroppedWhilePainting();
    void intFadeKeepsGradientLengthInFocus();
};

void ColourTest::pixelRules_data() {
    QTest::addColumn<PixelOp>("op");
    QTest::addColumn<TColor>("before");
    QTest::addColumn<TColor>("after");
    using namespace pixelops;
    const auto gray = PixelOp(makeGray);
    // The rows fit a gray of (3R + 5G + 2B) / 10 in integers: red gives 765 / 10 = 76, green 127
    // and blue 51.
    QTest::newRow("gray-of-red") << gray << TColor(0x0000FF) << rgbColor(76, 76, 76);
    QTest::newRow("gray-of-green") << gray << TColor(0x00FF00) << rgbColor(127, 127, 127);
    QTest::newRow("gray-of-white") << gray << kWhite << kWhite;
    QTest::newRow("gray-of-blue") << gray << TColor(0xFF0000) << rgbColor(51, 51, 51);
    const auto reduce = [](int r, int g, int b) {
        return PixelOp([=](QImage& p, const QRect& a) { return reduceColours(p, a, r, g, b); });
    };
    // The rows fit rounding each channel to a multiple of 256 / n, with halves going to the even
    // multiple and results clamped to 255: 32 is half a step of 64 and goes to 0, while 96 is 1.5
    // steps and goes to 128.
    QTest::newRow("reduce-4-half-down-to-0") << reduce(4, 4, 4) << rgbColor(32, 32, 32) << kBlack;
    QTest::newRow("reduce-4-half-up-to-128")
        << reduce(4, 4, 4) << rgbColor(96, 96, 96) << rgbColor(128, 128, 128);
    // 224 is 3.5 steps and rounds to 4, which gives 256 and is clamped to 255; 200 is about 3.1
    // steps and gives 192.
    QTest::newRow("reduce-4-limited-to-255")
        << reduce(4, 4, 4) << rgbColor(224, 255, 200) << rgbColor(255, 255, 192);
    QTest::newRow("reduce-2-step-128-by-even-rounding")
        << reduce(2, 2, 2) << rgbColor(64, 192, 63) << rgbColor(0, 255, 0);
    // A count of 0 turns red to 0; blue 100 is about 1.56 steps of 64 and goes to 128.
    QTest::newRow("reduce-0-removes-channel")
        << reduce(0, 255, 4) << rgbColor(200, 201, 100) << rgbColor(0, 201, 128);
    // -5 acts as 0 and 1000 leaves green unchanged; blue 32 is half a step and goes to the even
    // multiple, 0.
    QTest::newRow("reduce-negative-and-huge-clamped")
        << reduce(-5, 1000, 4) << rgbColor(200, 201, 32) << rgbColor(0, 201, 0);
    const auto clampTo = [](ChannelBounds b) {
        return PixelOp([=](QImage& p, const QRect& a) { return clampColours(p, a, b); });
    };
    // The rows read the six bounds as the red, green and blue minima followed by the maxima: red
    // 200 is lowered to 100 and blue 20 is raised to 50.
    QTest::newRow("clamp-lowers-and-raises")
        << clampTo({10, 0, 50, 100, 255, 60}) << rgbColor(200, 7, 20) << rgbColor(100, 7, 50);
    // Red has a minimum of 90 above a maximum of 80, and 85 comes out as 90.
    QTest::newRow("clamp-minimum-above-maximum-wins")
        << clampTo({90, 0, 0, 80, 255, 255}) << rgbColor(85, 7, 20) << rgbColor(90, 7, 20);
    // A maximum of -1 sends blue to 0, and bounds of -20 and 300 leave red 250 unchanged.
    QTest::newRow("clamp-out-of-range-bounds")
        << clampTo({-20, 0, 0, 300, 255, -1}) << rgbColor(250, 7, 20) << rgbColor(250, 7, 0);
    const auto colour = [](TColor c1, TColor c2) {
        return PixelOp([=](QImage& p, const QRect& a) { return grayToColour(p, a, c1, c2); });
    };
    // The rows fit each channel running from the lower to the higher of the two colours' channels:
    // red and green between 0 and 255 both give 77, green between 0 and 0 gives 0.
    QTest::newRow("gray-to-red-blue")
        << colour(0x0000FF, 0xFF0000) << rgbColor(77, 77, 77) << rgbColor(77, 0, 77);
    QTest::newRow("gray-to-colour-from-minimum")
        << colour(rgbColor(200, 10, 50), rgbColor(100, 30, 50)) << kBlack << rgbColor(100, 10, 50);
    const auto toning = [](int interval, bool lighter) {
        return PixelOp([=](QImage& p, const QRect& a) { return tone(p, a, interval, lighter); });
    };
    // Each channel moves by the interval and saturates: 230 + 40 stops at 255, 100 becomes 140 and
    // 0 becomes 40.
    QTest::newRow("lighter-40") << toning(40, true) << rgbColor(230, 100, 0)
                                << rgbColor(255, 140, 40);
    QTest::newRow("darker-40") << toning(40, false) << rgbColor(230, 30, 0) << rgbColor(190, 0, 0);
    QTest::newRow("negative-interval-changes-nothing")
        << toning(-40, true) << rgbColor(230, 30, 0) << rgbColor(230, 30, 0);
    // INT_MAX must saturate to white rather than overflow.
    QTest::newRow("huge-interval-saturates")
        << toning(INT_MAX, true) << rgbColor(230, 30, 0) << kWhite;
    const auto inv = [](TColor mask) {
        return PixelOp([=](QImage& p, const QRect& a) { return invert(p, a, mask); });
    };
    // The mask selects the bits to flip: white flips all three channels, so 1 becomes 254 and 250
    // becomes 5.
    QTest::newRow("invert-white-brush")
        << inv(kWhite) << rgbColor(1, 2, 250) << rgbColor(254, 253, 5);
    QTest::newRow("invert-red-brush")
        << inv(0x0000FF) << rgbColor(1, 2, 250) << rgbColor(254, 2, 250);
    const auto replace = [](TColor oldCol, TColor newCol, int method) {
        return PixelOp(
            [=](QImage& p, const QRect& a) { return replaceColour(p, a, oldCol, newCol, method); });
    };
    QTest::newRow("replace-0-new")
        << replace(0x123456, 0x00FF00, 0) << TColor(0x123456) << TColor(0x00FF00);
    // Method 1 XORs with the new colour: 0x123456 ^ 0x0000FF = 0x1234A9; method 2 ORs it, giving
    // 0x1234FF.
    QTest::newRow("replace-1-xor")
        << replace(0x123456, 0x0000FF, 1) << TColor(0x123456) << TColor(0x1234A9);
    QTest::newRow("replace-2-or") << replace(0x123456, 0x0000FF, 2) << TColor(0x123456)
                                  << TColor(0x1234FF);
    // Method 3 shifts the old colour left by the new one modulo 32: 1 << (33 mod 32) = 2.
    QTest::newRow("replace-3-shift-by-new-mod-32") << replace(1, 33, 3) << TColor(1) << TColor(2);
    // 0x800001 << 1 is 0x1000002, and only the low 24 bits, 0x000002, remain.
    QTest::newRow("replace-3-drops-bits-above-blue")
        << replace(0x800001, 1, 3) << TColor(0x800001) << TColor(0x000002);
    QTest::newRow("replace-other-colour-untouched")
        << replace(0x123456, 0x00FF00, 0) << TColor(0x123457) << TColor(0x123457);
    // A method number outside 0..3 leaves the colour as it was.
    QTest::newRow("replace-unknown-method")
        << replace(0x123456, 0x00FF00, 4) << TColor(0x123456) << TColor(0x123456);
}

void ColourTest::pixelRules() {
    QFETCH(PixelOp, op);
    QFETCH(TColor, before);
    QFETCH(TColor, after);
    QImage img = solidColour(3, 2, before);
    // An area far past every edge must clip to the 3 x 2 picture and be reported as that clipped
    // rectangle.
    QCOMPARE(op(img, QRect(-5, -5, 100, 100)), QRect(0, 0, 3, 2));
    QCOMPARE(at(img, 0, 0), after);
    QCOMPARE(at(img, 2, 1), after);
}

void ColourTest::grayToColourBlackToWhiteKeepsEveryValue() {
    QImage img(256, 1, QImage::Format_RGB32);
    for (int v = 0; v < 256; ++v)
        img.setPixel(v, 0, qRgb(v, 255 - v, v));
    const QImage before = img;
    pixelops::grayToColour(img, img.rect(), kBlack, kWhite);
    QCOMPARE(img, before);
}

// The three channels are changed at once; none may carry into its neighbour.
void ColourTest::toneSaturatesEveryValueAlone() {
    QImage img(256, 1, QImage::Format_RGB32);
    // Intervals of 0 and 255 test both ends; the picture is refilled each round because tone
    // changes it in place.
    for (int step : {0, 1, 40, 128, 255})
        for (bool lighter : {true, false}) {
            for (int v = 0; v < 256; ++v)
                img.setPixel(v, 0, qRgb(v, 255 - v, (v * 7) & 255));
            pixelops::tone(img, img.rect(), step, lighter);
            const auto want = [&](int c) {
                return lighter ? qMin(c + step, 255) : qMax(c - step, 0);
            };
            for (int v = 0; v < 256; ++v)
                QCOMPARE(img.pixel(v, 0), qRgb(want(v), want(255 - v), want((v * 7) & 255)));
        }
}

// The single pass into fresh pixels (the picture still shared with its undo
// copy) gives the same result as the change in place, outside the area too.
// Rows of odd length over pixels of every red and blue and many greens, in
// place and into new pixels: each gray is the integer sum divided by 10.
// Every colour once, in rows of an odd length, so the eight-pixel steps start
// at every offset; the row is also grayed where it stands.
void ColourTest::grayOfEveryColourIsTheIntegerDivision() {
    // 2^24 colours in rows of 4099 give 4093 full rows and a last row of 9 pixels, which std::min
    // cuts to size.
    constexpr quint32 kColours = 1u << 24, kRow = 4099;
    std::vector<QRgb> row(kRow), out(kRow);
    for (quint32 first = 0; first < kColours; first += kRow) {
        const int n = int(std::min(kRow, kColours - first));
        for (int i = 0; i < n; ++i)
            row[size_t(i)] = 0xFF000000u | (first + quint32(i));
        pixelops::grayRow(row.data(), out.data(), n);
        // The same row is grayed first into a separate buffer and then onto itself, and the two
        // results must agree.
        pixelops::grayRow(row.data(), row.data(), n);
        for (int i = 0; i < n; ++i) {
            const QRgb p = first + quint32(i);
            const QRgb g = (3 * qRed(p) + 5 * qGreen(p) + 2 * qBlue(p)) / 10;
            if (out[size_t(i)] != qRgb(int(g), int(g), int(g)) || row[size_t(i)] != out[size_t(i)])
                QFAIL(qPrintable(QString::number(p, 16)));
        }
    }
}

void ColourTest::grayIsTheWeightedSumOfEveryPixel() {
    QImage img(251, 263, QImage::Format_RGB32);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            img.setPixel(x, y, qRgb(x + 4, (x * 31 + y * 17) & 255, y & 255));
    for (const bool shared : {false, true}) {
        QImage gray = img.copy();
        // When shared is true, `before` keeps a second reference to gray's pixels, so makeGray
        // works on a shared picture; QImage() keeps none.
        const QImage before = shared ? gray : QImage();
        // The area leaves out column 0, which must come through unchanged.
        pixelops::makeGray(gray, QRect(1, 0, 250, 263));
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) {
                const QRgb p = img.pixel(x, y);
                const int g = (3 * qRed(p) + 5 * qGreen(p) + 2 * qBlue(p)) / 10;
                QCOMPARE(gray.pixel(x, y), x == 0 ? p : qRgb(g, g, g));
            }
    }
}

void ColourTest::sharedPicturePassMatchesInPlace() {
    QImage shared = patterned(40, 30);
    // keep shares the pixels of `shared`, while own has no other holder, so the two calls take
    // different paths.
    const QImage keep = shared;
    QImage own = patterned(40, 30);
    const QRect area(7, 5, 20, 11);
    pixelops::makeGray(shared, area);
    pixelops::makeGray(own, area);
    QCOMPARE(shared, own);
    // The shared holder must still see the untouched pattern.
    QCOMPARE(keep, patterned(40, 30));
    QCOMPARE(at(own, 6, 5), at(keep, 6, 5));
    // (6, 5) lies just left of the area and stays; (7, 5) is its first pixel and changes.
    QVERIFY(at(own, 7, 5) != at(keep, 7, 5));
}

void ColourTest::fadeOrderAndLength_data() {
    QTest::addColumn<QRect>("area");
    QTest::addColumn<bool>("rowByRow");
    QTest::addColumn<QList<int>>("reds"); // of the area's pixels, row by row
    // 1 x 1: N = 4, r = 0 + 255 / 4 = 63.75, (100 + 63.75) / 2 -> 81.
    QTest::newRow("one-pixel-uses-n-4") << QRect(1, 1, 1, 1) << true << QList<int>{81};
    // 2 x 2: N = 9, r grows by 28.33 per visited pixel.
    QTest::newRow("rows") << QRect(0, 0, 2, 2) << true << QList<int>{64, 78, 92, 106};
    // Column order visits (0, 0), (0, 1), (1, 0), (1, 1), so the same four values read row by row
    // as 64, 92, 78, 106.
    QTest::newRow("columns") << QRect(0, 0, 2, 2) << false << QList<int>{64, 92, 78, 106};
    // Pixels left of the picture advance the gradient without being touched.
    QTest::newRow("outside-advances") << QRect(-1, 0, 2, 1) << true << QList<int>{92};
}

void ColourTest::fadeOrderAndLength() {
    QFETCH(QRect, area);
    QFETCH(bool, rowByRow);
    QFETCH(QList<int>, reds);
    QImage img = solidColour(3, 3, rgbColor(100, 100, 100));
    // The fade runs from black to red (TColor 0x0000FF), averaged with the gray 100 picture.
    pixelops::fade(img, area, kBlack, 0x0000FF, rowByRow);
    // For outside-advances, the area (-1, 0, 2, 1) clips to the single pixel (0, 0): with N = 6
    // the skipped pixel takes 42.5 and the visible one 85, and (100 + 85) / 2 gives 92.
    const QRect inside = area.intersected(img.rect());
    QList<int> got;
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            got << int(at(img, x, y) & 0xFF);
    QCOMPARE(got, reds);
    // (2, 2) lies outside every area, so it must keep its gray.
    QCOMPARE(at(img, 2, 2), rgbColor(100, 100, 100));
    QCOMPARE((at(img, inside.left(), inside.top()) >> 8) & 0xFF, 50u); // green blends with 0
}

void ColourTest::outlines_data() {
    QTest::addColumn<bool>("trace");
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QStringList>("after");
    // Fill pixels next to other colours become pen, and inner ones stay fill.
    QTest::newRow("trace-inside-rectangle")
        << true << QStringList{".......", ".rrrrr.", ".rrrrr.", ".rrrrr.", ".rrrrr.", "......."}
        << QStringList{".......", ".#####.", ".#rrr#.", ".#rrr#.", ".#####.", "......."};
    // The block touches the top and left edges, and that outer row and column stay fill even where
    // they border the picture's edge.
    QTest::newRow("trace-outer-row-and-column-unexamined")
        << true << QStringList{"rrrr.", "rrrr.", "rrrr.", "....."}
        << QStringList{"rrrr.", "rrr#.", "r###.", "....."};
    // In a run two pixels wide, only the first is turned to pen in the middle rows, and the second
    // is left as it was.
    QTest::newRow("trace-run-of-two-skips-second")
        << true << QStringList{"......", ".rr...", ".rr...", ".rr...", ".rr...", "......"}
        << QStringList{"......", ".##...", ".#r...", ".#r...", ".##...", "......"};
    // Without a fill colour, pixels where different colours meet take the pen colour.
    QTest::newRow("boundaries") << false << QStringList{"..GG.", "..GG.", "bbbbb", "....."}
                                << QStringList{".#G#.", "#####", "#####", "....."};
}

void ColourTest::outlines() {
    QFETCH(bool, trace);
    QFETCH(QStringList, before);
    QFETCH(QStringList, after);
    // The whole picture is both source and area; QVERIFY_PICTURE compares it from (0, 0) against
    // the expected letters.
    QImage img = ascii::Picture(before);
    if (trace)
        pixelops::traceOutline(img, img.rect(), kFill, kPen);
    else
        pixelops::drawBoundaries(img, img.rect(), kPen);
    QVERIFY_PICTURE(img, QPoint(0, 0), after);
}

void ColourTest::operationFrame_data() {
    QTest::addColumn<std::function<void(TImageMani&)>>("run");
    QTest::addColumn<QString>("dansk");
    QTest::addColumn<QString>("english");
    using Run = std::function<void(TImageMani&)>;
    // Each row gives the operation and its undo caption in Danish and English; several English
    // captions coincide while the Danish ones differ.
    QTest::newRow("UdskiftPixels")
        << Run([](TImageMani& p) { p.UdskiftPixels(rgbColor(10, 5, 135), 1, 1); })
        << "Annuller farveskift"
        << "Undo color change";
    QTest::newRow("Inverter") << Run([](TImageMani& p) { p.Inverter(); }) << "Annuller invertering"
                              << "Undo invert";
    QTest::newRow("MakeGray") << Run([](TImageMani& p) { p.MakeGray(); }) << "Annuller gråtoning"
                              << "Undo color change";
    QTest::newRow("ReducerFarver")
        << Run([](TImageMani& p) { p.ReducerFarver(2, 3, 0); }) << "Annuller farvereducering"
        << "Undo color change";
    QTest::newRow("JusterFarver") << Run([](TImageMani& p) { p.JusterFarver(9, 9, 9, 99, 99, 99); })
                                  << "Annuller farvereducering"
                                  << "Undo color change";
    QTest::newRow("GrayToColor") << Run([](TImageMani& p) { p.GrayToColor(); })
                                 << "Annuller farveændring"
                                 << "Undo color change";
    QTest::newRow("Toning") << Run([](TImageMani& p) { p.Toning(30, false); })
                            << "Annuller farveændring"
                            << "Undo color change";
    QTest::newRow("IntFade") << Run([](TImageMani& p) { p.IntFade(true); })
                             << "Annuller farveændring"
                             << "Undo color change";
    QTest::newRow("DrawOmrids") << Run([](TImageMani& p) { p.DrawOmrids(); }) << "Annuller omrids"
                                << "Undo borderline";
}

// Every operation: only the focus area changes, the screen shows it, one undo
// point with the operation's caption brings the picture back, the events fire.
void ColourTest::operationFrame() {
    QFETCH(std::function<void(TImageMani&)>, run);
    QFETCH(QString, dansk);
    QFETCH(QString, english);
    PaintProbe p;
    p.SetPenColor(0x0000FF);
    p.show(patterned(40, 30));
    // The corners (30, 20) and (10, 5) give the area x 10..29, y 5..19, which the copy(10, 5, 20,
    // 15) checks below use.
    p.NewFocus(30, 20, 10, 5); // corners unordered on purpose
    // Clearing the flag first lets Modified() afterwards show that the operation set it.
    p.SetModified(false);
    QStringList events;
    p.OnAutoPerform = [&](QObject*, bool np) { events << QString("auto %1").arg(np); };
    p.OnObjekt = [&](QObject*, bool o, int nr) {
        events << QString("objekt %1 %2").arg(o).arg(nr);
    };
    run(p);
    // Exactly one of each event fires, the auto-perform one first.
    QCOMPARE(events, QStringList({"auto 0", "objekt 0 -1"}));
    QCOMPARE(p.InfoString(), dansk);
    QVERIFY(p.Modified());
    QVERIFY(!p.Selected());
    const QImage result = p.Picture().Image();
    const QImage original = patterned(40, 30);
    // The area must change, while the loop below puts the starting pixels back inside it and the
    // rest must then match untouched.
    QVERIFY(result.copy(10, 5, 20, 15) != original.copy(10, 5, 20, 15));
    QImage outside = result;
    for (int y = 5; y < 20; ++y)
        for (int x = 10; x < 30; ++x)
            outside.setPixel(x, y, original.pixel(x, y));
    QCOMPARE(outside, original);
    // The screen surface must show the result in its top-left 40 x 30.
    QCOMPARE(p.Surface().copy(0, 0, 40, 30), result);
    p.Undo();
    QCOMPARE(p.Picture().Image(), original);

    // Switches the captions to English for the second run.
    p.SetSprog(stEngelsk);
    run(p); // without a focus: the whole picture
    QCOMPARE(p.InfoString(), english);
}

void ColourTest::emptyAreaStillOpensUndoPoint() {
    PaintProbe p;
    p.show(patterned(20, 10));
    // Both corners share x = 5, so the focus area is empty.
    p.NewFocus(5, 3, 5, 8);
    int autos = 0, objekts = 0;
    p.OnAutoPerform = [&](QObject*, bool) { ++autos; };
    p.OnObjekt = [&](QObject*, bool, int) { ++objekts; };
    p.Inverter();
    // Nothing changes, yet an undo point with the invert caption appears and each event fires
    // once.
    QCOMPARE(p.Picture().Image(), patterned(20, 10));
    QVERIFY(p.CanUndo());
    QCOMPARE(p.InfoString(), QString("Annuller invertering"));
    QCOMPARE(autos, 1);
    QCOMPARE(objekts, 1);
}

void ColourTest::outlinesDroppedWhilePainting() {
    PaintProbe p;
    p.show(solidColour(10, 10, 0x0000FF));
    p.SetMetaFarve(kFill);
    // While painting, neither outline call may act: no undo point is made and painting stays on.
    p.SetPainting(true);
    p.TegnOmrids();
    p.DrawOmrids();
    QVERIFY(!p.CanUndo());
    QVERIFY(p.Painting());
    p.SetPainting(false);
    p.SetPicture(ascii::Picture({"......", ".rrrr.", ".rrrr.", "......"}));
    p.SetPenColor(kBlack);
    // With painting off, the fill colour set by SetMetaFarve is outlined in the black pen, and
    // painting stays off afterwards.
    p.TegnOmrids();
    QVERIFY(!p.Painting());
    QCOMPARE(p.InfoString(), QString("Annuller omrids"));
    QVERIFY_PICTURE(p.Picture().Image(), QPoint(0, 0), {"......", ".####.", ".#rr#.", "......"});
}

void ColourTest::intFadeKeepsGradientLengthInFocus() {
    PaintProbe p;
    p.show(solidColour(10, 10, rgbColor(100, 100, 100)));
    p.SetBrushColor(0x0000FF);
    p.NewFocus(4, 4, 5, 5);
    p.IntFade(false);
    // Red 81 and green and blue 50 match the one-pixel fade with N = 4 toward the red brush: (100
    // + 63.75) / 2 gives 81 and (100 + 0) / 2 gives 50.
    QCOMPARE(at(p.Picture().Image(), 4, 4), rgbColor(81, 50, 50));
    // After the fade the focus still reports 2 by 2.
    QCOMPARE(p.Focus().Bredde, 2);
    QCOMPARE(p.Focus().Hojde, 2);
}

ZK_TEST(ColourTest)
#include "tst_colour.moc"
