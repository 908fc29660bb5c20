/*
 * Table-driven checks of the drawing tools' pure geometry: rounding, Shift snapping and squares,
 * rounded corners, arrow heads and bounds, spray blots, polygon point lists and flood fill. Each
 * case feeds the helper fixed or scripted input and compares the result with worked numbers. The
 * flood fill cases build random walls from a seeded generator and compare the span-based fill with
 * a plain pixel-by-pixel walk, turning both into per-pixel masks so that a missed or repeated
 * pixel shows as a difference.
 */
#include "imagepic/checkedint.h"
#include "imagepic/pixelops/sparepixels.h"
#include "imagepic/tools/arrow.h"
#include "imagepic/tools/floodfill.h"
#include "imagepic/tools/polygonpoints.h"
#include "imagepic/tools/shapes.h"
#include "imagepic/tools/spray.h"
#include "testprogram.h"
#include "tst_draw.h"

#include <QTest>
#include <queue>
#include <random>

// roundEven rounds halves to the even neighbour: 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2. 3e9
// does not fit in an int, so it throws.
void DrawShapesTest::roundsHalvesToEven() {
    QCOMPARE(roundEven(2.5), 2);
    QCOMPARE(roundEven(3.5), 4);
    QCOMPARE(roundEven(-2.5), -2);
    QVERIFY_THROWS_EXCEPTION(PaintError, roundEven(3e9));
}

// The angle is rounded to whole degrees before snapping. 22° snaps horizontal, while 25.5° (477
// over 1000) rounds to 26 and snaps diagonal. A diagonal end keeps the shorter offset on both axes
// with its signs, so (100,60) becomes (60,60), and from (50,50) the offsets -40,-30 give (20,20).
void DrawShapesTest::shiftSnapsLines_data() {
    QTest::addColumn<QPoint>("start");
    QTest::addColumn<QPoint>("moving");
    QTest::addColumn<QPoint>("snapped");
    QTest::newRow("22-deg-horizontal") << QPoint(0, 0) << QPoint(100, 40) << QPoint(100, 0);
    QTest::newRow("31-deg-diagonal") << QPoint(0, 0) << QPoint(100, 60) << QPoint(60, 60);
    QTest::newRow("73-deg-diagonal") << QPoint(0, 0) << QPoint(30, 100) << QPoint(30, 30);
    QTest::newRow("79-deg-vertical") << QPoint(0, 0) << QPoint(20, 100) << QPoint(0, 100);
    QTest::newRow("up-left-diagonal") << QPoint(50, 50) << QPoint(10, 20) << QPoint(20, 20);
    QTest::newRow("horizontal-left-alone") << QPoint(5, 5) << QPoint(-30, 5) << QPoint(-30, 5);
    QTest::newRow("vertical-left-alone") << QPoint(5, 5) << QPoint(5, 90) << QPoint(5, 90);
    QTest::newRow("25.5-deg-rounds-to-26") << QPoint(0, 0) << QPoint(1000, 477) << QPoint(477, 477);
}

void DrawShapesTest::shiftSnapsLines() {
    QFETCH(QPoint, start);
    QFETCH(QPoint, moving);
    QFETCH(QPoint, snapped);
    QCOMPARE(snapLineEnd(start, moving), snapped);
    QCOMPARE(snapLineEnd(start, snapped), snapped); // a second band erases the first exactly
}

// Starting from (10,10), the corner keeps the shorter side on both axes with each axis's sign.
// (50,30) has offsets 40,20 and gives (30,30). (-20,30) has -30,20 and gives (-10,30). (15,-40)
// has 5,-50 and gives (15,5).
void DrawShapesTest::shiftSquares_data() {
    QTest::addColumn<QPoint>("moving");
    QTest::addColumn<QPoint>("corner");
    QTest::newRow("wide") << QPoint(50, 30) << QPoint(30, 30);
    QTest::newRow("leftwards") << QPoint(-20, 30) << QPoint(-10, 30);
    QTest::newRow("tall-upwards") << QPoint(15, -40) << QPoint(15, 5);
    QTest::newRow("no-size") << QPoint(10, 10) << QPoint(10, 10);
}

void DrawShapesTest::shiftSquares() {
    QFETCH(QPoint, moving);
    QFETCH(QPoint, corner);
    QCOMPARE(squareCorner(QPoint(10, 10), moving), corner);
}

// The 40x20 rectangle's sides are divided by the divisors: 40/2 = 20 and 20/2 = 10. A divisor of
// zero or below gives 1 on that axis.
void DrawShapesTest::roundCorners_data() {
    QTest::addColumn<int>("roundB");
    QTest::addColumn<int>("roundH");
    QTest::addColumn<QSize>("size");
    QTest::newRow("initial-halves") << 2 << 2 << QSize(20, 10);
    QTest::newRow("zero-divisor-gives-1") << 0 << 2 << QSize(1, 10);
    QTest::newRow("negative-divisor-gives-1") << 4 << -1 << QSize(10, 1);
}

void DrawShapesTest::roundCorners() {
    QFETCH(int, roundB);
    QFETCH(int, roundH);
    QFETCH(QSize, size);
    QCOMPARE(::roundCorners(QPoint(0, 0), QPoint(40, 20), roundB, roundH), size);
}

// The head is 16 along the shaft and 8 across, so each wing is 4 to the side. Pointing right to x
// = 100 puts the back at 100 - 16 = 84, and a notch of 4 moves the notch point forward to 88. A
// zero-length arrow counts as pointing left, so its back lies at 5 + 16 = 21.
void DrawShapesTest::arrowPoints_data() {
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<int>("hak");
    QTest::addColumn<QPoint>("back");
    QTest::addColumn<QPoint>("wing1");
    QTest::addColumn<QPoint>("wing2");
    QTest::addColumn<QPoint>("notch");
    const QPoint o(0, 0);
    QTest::newRow("rightwards") << o << QPoint(100, 0) << 0 << QPoint(84, 0) << QPoint(84, -4)
                                << QPoint(84, 4) << QPoint(84, 0);
    QTest::newRow("notch-4") << o << QPoint(100, 0) << 4 << QPoint(84, 0) << QPoint(84, -4)
                             << QPoint(84, 4) << QPoint(88, 0);
    QTest::newRow("downwards") << o << QPoint(0, 100) << 0 << QPoint(0, 84) << QPoint(-4, 84)
                               << QPoint(4, 84) << QPoint(0, 84);
    QTest::newRow("zero-length-points-left") << QPoint(5, 5) << QPoint(5, 5) << 0 << QPoint(21, 5)
                                             << QPoint(21, 1) << QPoint(21, 9) << QPoint(21, 5);
    // 3-4-5 triangle: back 16 along the shaft is (12.8, 9.6); half width 4 across.
    QTest::newRow("diagonal-3-4-5") << o << QPoint(40, 30) << 0 << QPoint(27, 20) << QPoint(25, 23)
                                    << QPoint(29, 17) << QPoint(27, 20);
}

void DrawShapesTest::arrowPoints() {
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    QFETCH(int, hak);
    const ArrowPoints p = ::arrowPoints(from, to, ArrowHead{16, 8, hak});
    QTEST(p.back, "back");
    QTEST(p.wing1, "wing1");
    QTEST(p.wing2, "wing2");
    QTEST(p.notch, "notch");
}

// The bounds cover the shaft's ends grown on every side, here by 5 for the default head and pen 1.
void DrawShapesTest::arrowBoundsGrowByHalfTheHead() {
    QCOMPARE(arrowBounds(QPoint(100, 50), QPoint(0, 50), ArrowHead{}, 1), Rect(-5, 45, 105, 55));
    QCOMPARE(arrowBounds(QPoint(0, 0), QPoint(10, 10), ArrowHead{16, 5, 0}, 3),
             Rect(-5, -5, 15, 15)); // round(2.5) is 2
}

// A seeded generator makes the try count repeatable: 44 tries take two draws each, 88 in all.
// Every kept dot must lie within the radius once its distance is rounded.
void DrawShapesTest::sprayTriesAndKeepsTheRoundedCircle() {
    std::mt19937 gen(7);
    int draws = 0;
    const RandomBelow random = [&](int n) {
        ++draws;
        return std::uniform_int_distribution<int>(0, n - 1)(gen);
    };
    const SprayBlot blot = sprayBlot(QPoint(50, 60), 10, 10, random);
    QCOMPARE(blot.tries, 44);
    QCOMPARE(draws, 88);
    QVERIFY(!blot.dots.empty());
    for (const QPoint& d : blot.dots)
        QVERIFY(roundEven(std::hypot(d.x() - 50, d.y() - 60)) <= 10);

    // The corners of the square are tried and dropped; 10.4 rounds into the circle.
    int next = 0;
    // Each pair of draws is offset by the radius of 10. (0,0) gives (-10,-10) and (20,20) gives
    // (10,10), both dropped at a distance of 14.1. (0,7) gives (-10,-3) at 10.44, which rounds to
    // 10 and is kept, and (10,10) gives (0,0). Eight tries run the script twice and keep 4 dots.
    const int corners[] = {0, 0, 20, 20, 0, 7, 10, 10};
    const RandomBelow scripted = [&](int) { return corners[next++ % 8]; };
    const SprayBlot fixed = sprayBlot(QPoint(0, 0), 10, 2, scripted);
    QCOMPARE(fixed.tries, 8);
    QCOMPARE(fixed.dots.front(), QPoint(-10, -3));
    QCOMPARE(fixed.dots.size(), size_t(4));

    // A negative radius makes no tries at all, and a radius of 50000 throws.
    QCOMPARE(sprayBlot(QPoint(0, 0), -1, 10, scripted).tries, 0);
    QVERIFY_THROWS_EXCEPTION(PaintError, sprayBlot(QPoint(0, 0), 50000, 100, scripted));
}

// Spraying moves on only when either axis differs by more than the radius. (20,0) is 10 off on
// both axes and stays, while 11 on one axis is enough to move on.
void DrawShapesTest::sprayNeedsToMoveOnByTheRadius() {
    QVERIFY(!sprayMovedOn(QPoint(10, 10), QPoint(20, 0), 10));
    QVERIFY(sprayMovedOn(QPoint(10, 10), QPoint(21, 10), 10));
    QVERIFY(sprayMovedOn(QPoint(10, 10), QPoint(10, -1), 10));
}

// For a triangle, the first press stores the start and a moving point. The third corner brings the
// count to 4, with the closing copy of the start at index 3, after which moves drag the corner
// before it. With pen 2 the bounds of (1,1), (9,1) and (5,8) grow by 2, which gives
// (-1,-1)-(11,10).
void DrawShapesTest::polygonCollectsCornersAndCloses() {
    PolyList poly;
    int count = 0;
    addPolygonCorner(poly, count, 3, QPoint(1, 1)); // first press: start and moving point
    QCOMPARE(count, 2);
    movePolygonCorner(poly, count, 3, QPoint(9, 1));
    QCOMPARE(poly[1], QPoint(9, 1));
    QVERIFY(!polygonComplete(count, 3)); // the release waits
    addPolygonCorner(poly, count, 3, QPoint(9, 1));
    QCOMPARE(count, 4); // the third corner closes the triangle
    QCOMPARE(poly[3], QPoint(1, 1));
    movePolygonCorner(poly, count, 3, QPoint(5, 8));
    QCOMPARE(poly[2], QPoint(5, 8)); // the corner before the closing point follows
    QVERIFY(polygonComplete(count, 3));
    QCOMPARE(polygonBounds(poly, count - 1, 2), Rect(-1, -1, 11, 10));
}

// Closing after one press and a move appends the start as the third point.
void DrawShapesTest::polygonClosedEarlyAndTheListsEnd() {
    PolyList poly;
    int count = 0;
    addPolygonCorner(poly, count, 5, QPoint(3, 4));
    movePolygonCorner(poly, count, 5, QPoint(7, 4));
    closePolygon(poly, count);
    QCOMPARE(count, 3);
    QCOMPARE(poly[2], QPoint(3, 4));

    // 1000 corners fit with their closing point; a 1001st corner does not.
    count = 0;
    for (int i = 0; i < 999; ++i)
        addPolygonCorner(poly, count, 1000, QPoint(i, 0));
    QCOMPARE(count, 1001);
    QCOMPARE(poly[1000], poly[0]);
    count = 0;
    for (int i = 0; i < 999; ++i)
        addPolygonCorner(poly, count, 1001, QPoint(i, 0));
    QCOMPARE(count, 1000);
    QVERIFY_THROWS_EXCEPTION(PaintError, addPolygonCorner(poly, count, 1001, QPoint(0, 0)));
}

// The bounds use the real extremes even past 10000 and grow them by the pen of 1.
void DrawShapesTest::polygonBoundsBeyondTenThousand() {
    PolyList poly;
    poly[0] = poly[2] = QPoint(20000, 30000);
    poly[1] = QPoint(25000, 35000);
    QCOMPARE(polygonBounds(poly, 2, 1), Rect(19999, 29999, 25001, 35001));
}

namespace {

using Mask = std::vector<uchar>; // one entry per pixel, row by row

// The filled pixels of a plain 4-connected walk, one pixel at a time.
Mask walkFill(const QImage& img, QPoint start, TColor color, FillStyle style) {
    // One flag per pixel, row by row, set when the pixel is found to be in the area.
    Mask mask(size_t(img.width() * img.height()), 0);
    auto at = [&](QPoint p) -> uchar& { return mask[size_t(p.y() * img.width() + p.x())]; };
    // Surface style takes pixels equal to the colour. Border style takes pixels that differ from
    // it, so the fill stops at the border colour.
    auto inArea = [&](QPoint p) {
        return img.rect().contains(p) && !at(p) &&
               ((img.pixel(p) == toQRgb(color)) == (style == FillStyle::Surface));
    };
    // A pixel is marked when it is queued, so none is queued twice.
    std::queue<QPoint> todo;
    if (inArea(start)) {
        at(start) = 1;
        todo.push(start);
    }
    while (!todo.empty()) {
        const QPoint p = todo.front();
        todo.pop();
        for (const QPoint d : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)})
            if (inArea(p + d)) {
                at(p + d) = 1;
                todo.push(p + d);
            }
    }
    return mask;
}

// The runs as a mask; a pixel found twice gives an empty mask.
Mask spansMask(QSize size, const std::vector<FillSpan>& spans) {
    Mask mask(size_t(size.width() * size.height()), 0);
    for (const FillSpan& s : spans)
        for (int x = s.left; x <= s.right; ++x)
            if (mask[size_t(s.y * size.width() + x)]++)
                return Mask();
    return mask;
}

} // namespace

// Seeds 1 and 2 make dense noise with about one pixel in three a wall. Seeds 3 and up make sparse
// noise with about one in five.
void DrawShapesTest::floodFindsTheSameAreaAsAPixelWalk_data() {
    QTest::addColumn<int>("seed");
    QTest::addColumn<int>("style");
    QTest::addColumn<QSize>("size");
    QTest::newRow("noise-surface") << 1 << int(FillStyle::Surface) << QSize(40, 30);
    QTest::newRow("noise-border") << 2 << int(FillStyle::Border) << QSize(40, 30);
    QTest::newRow("sparse-walls-surface") << 3 << int(FillStyle::Surface) << QSize(40, 30);
    // Rows longer than the 16 columns the scan passes over at a time, with
    // walls that end a run anywhere within such a stretch.
    QTest::newRow("wide-sparse-surface") << 4 << int(FillStyle::Surface) << QSize(150, 20);
    QTest::newRow("wide-sparse-border") << 5 << int(FillStyle::Border) << QSize(150, 20);
}

// Random walls of two colours, so runs fork, join and turn back past their
// parent run (U-shapes and spirals occur). Every brush: one that takes the
// pixels out of the area, one that leaves them in it (the area's own colour,
// or another than the border's); painting in place and into spare pixels
// while the picture's own are shared with an undo copy.
void DrawShapesTest::floodFindsTheSameAreaAsAPixelWalk() {
    QFETCH(int, seed);
    QFETCH(int, style);
    QFETCH(QSize, size);
    std::mt19937 gen{unsigned(seed)};
    QImage img(size, QImage::Format_RGB32);
    const TColor wall = 0x0000FF, open = 0xFFFFFF;
    const bool sparse = seed >= 3;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            img.setPixel(x, y, toQRgb(gen() % (sparse ? 5 : 3) == 0 ? wall : open));
    // The start is the centre, forced open so that there is an area to fill.
    const QPoint start(size.width() / 2, size.height() / 2);
    img.setPixel(start, toQRgb(open));
    // A pixel differing only in the unused top byte still has the area's colour.
    reinterpret_cast<QRgb*>(img.scanLine(start.y()))[start.x() + 1] = toQRgb(open) & 0x00FFFFFFu;
    // A surface fill follows the open colour, and a border fill stops at the walls.
    const TColor color = style == int(FillStyle::Surface) ? open : wall;
    const auto fs = FillStyle(style);
    const Mask expected = walkFill(img, start, color, fs);
    // The area must be large enough for its runs to fork and join.
    QVERIFY(std::count(expected.begin(), expected.end(), 1) > 300);
    // The spans must cover exactly the walked pixels, each one once.
    QCOMPARE(spansMask(img.size(), floodSpans(img, start.x(), start.y(), color, fs)), expected);
    // The brushes are green, which takes pixels out of the area, the fill colour itself, and open,
    // which for a border fill leaves them inside.
    for (const TColor brush : {TColor(0x00FF00), color, open}) {
        for (const bool shared : {false, true}) {
            QImage painted = img.copy();
            // Sharing the pixel data with an undo copy means painting has to leave that copy as it
            // was, which is checked after painting.
            const QImage undo = shared ? painted : QImage();
            QImage spare(img.size(), QImage::Format_RGB32);
            spare.fill(Qt::black);
            // Black spare pixels are lent while painting. Black is neither the brush nor a picture
            // colour, so any of it leaking into the result fails the pixel check.
            const pixelops::SparePixels lent(std::move(spare));
            const std::vector<FillSpan> spans =
                floodPaint(painted, start.x(), start.y(), color, fs, brush);
            QCOMPARE(spansMask(img.size(), spans), expected);
            for (int y = 0; y < img.height(); ++y)
                for (int x = 0; x < img.width(); ++x)
                    QCOMPARE(painted.pixel(x, y), expected[size_t(y * img.width() + x)]
                                                      ? toQRgb(brush)
                                                      : img.pixel(x, y));
            if (shared)
                QVERIFY(undo == img); // the undo copy keeps the picture before
        }
    }
}

ZK_TEST(DrawShapesTest)

// The meta-objects of both classes in tst_draw.h.
#include "moc_tst_draw.cpp"
