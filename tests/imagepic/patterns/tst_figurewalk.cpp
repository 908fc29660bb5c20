/*
 * Tests FigureWalk, which steps a figure rectangle (Fx1, Fy1)-(Fx2, Fy2) across a rectangle built
 * from corners and PatternSettings. The tests check the centres and radius it derives and the
 * circle point for an angle. They check the figures each geometry yields, from SetStartVal and
 * then one per SetVal, and that the border fan ends on thin rectangles. Huge steps must end the
 * walk, and overflowing input must throw PaintError.
 */
#include "imagepic/checkedint.h"
#include "imagepic/patterns/figurewalk.h"
#include "testprogram.h"
#include "tst_patterns.h"

#include <QPoint>
#include <QTest>
#include <climits>

namespace {

using Points = QList<QPoint>;
using Figures = QList<QRect>; // (Fx1, Fy1)-(Fx2, Fy2) as QRect(QPoint, QPoint)

// QRect(QPoint, QPoint) keeps both corners and is not normalised, so a figure with Fx2 < Fx1 is
// compared as given.
QRect figure(const FigureWalk& w) {
    return QRect(QPoint(w.Fx1, w.Fy1), QPoint(w.Fx2, w.Fy2));
}

} // namespace

void FigureWalkTest::centres_data() {
    QTest::addColumn<QRect>("rect"); // x1, y1, x2, y2 as left, top, right+1, bottom+1
    QTest::addColumn<int>("centrumX");
    QTest::addColumn<QList<int>>("expected"); // RCentX, FCentX, RCentY, FCentY, FRadius
    QTest::newRow("10-wide-centre-50")
        << QRect(QPoint(20, 0), QPoint(29, 19)) << 50 << QList<int>{25, 25, 10, 10, 5};
    // CentrumX is a percentage of the width from x1: 0 gives FCentX 20, and 100 in the next row
    // gives 30, the far edge.
    QTest::newRow("10-wide-centre-0")
        << QRect(QPoint(20, 0), QPoint(29, 19)) << 0 << QList<int>{25, 20, 10, 10, 5};
    QTest::newRow("wide-radius-by-height")
        << QRect(QPoint(0, 0), QPoint(29, 9)) << 100 << QList<int>{15, 30, 5, 5, 5};
    // 7 wide with CentrumX 33: 7 * 33 / 100 = 2.31 truncates to FCentX 2, and RCentX is 7 / 2 = 3.
    QTest::newRow("odd-sides-truncate")
        << QRect(QPoint(0, 0), QPoint(6, 6)) << 33 << QList<int>{3, 2, 3, 3, 4};
}

void FigureWalkTest::centres() {
    QFETCH(QRect, rect);
    QFETCH(int, centrumX);
    PatternSettings s;
    s.SetCentrumX(centrumX);
    // QRect's right and bottom are inclusive, so one is added to give the walk x2 and y2 one past
    // the last pixel.
    const FigureWalk w(rect.left(), rect.top(), rect.right() + 1, rect.bottom() + 1, s);
    QTEST((QList<int>{w.RCentX, w.FCentX, w.RCentY, w.FCentY, w.FRadius}), "expected");
}

void FigureWalkTest::circlePoints_data() {
    QTest::addColumn<int>("grader");
    QTest::addColumn<int>("vinkel");
    QTest::addColumn<QPoint>("point");
    // Anticlockwise on the screen from the rightmost point; centre (50, 50), radius 40.
    QTest::newRow("0") << 400 << 0 << QPoint(90, 50);
    // With 400 units to a turn, 100 is a quarter; screen y points down, so the point is (50, 50 -
    // 40).
    QTest::newRow("quarter-is-top") << 400 << 100 << QPoint(50, 10);
    QTest::newRow("half-is-left") << 400 << 200 << QPoint(10, 50);
    // 50 of 400 is 45 degrees: 40 * cos 45° is about 28.3, giving (78, 22) after truncation.
    QTest::newRow("eighth") << 400 << 50 << QPoint(78, 22);
    QTest::newRow("degrees") << 360 << 270 << QPoint(50, 90);
}

void FigureWalkTest::circlePoints() {
    QFETCH(int, grader);
    QFETCH(int, vinkel);
    PatternSettings s;
    s.SetGrader(grader);
    // Corners 10 and 90 give centre (50, 50) and radius 40; FVinkel is set directly rather than
    // walked to.
    FigureWalk w(10, 10, 90, 90, s);
    w.FVinkel = vinkel;
    QTEST(QPoint(w.GetCirkelX(), w.GetCirkelY()), "point");
}

void FigureWalkTest::walks_data() {
    QTest::addColumn<int>("geometry");
    QTest::addColumn<int>("steps");
    QTest::addColumn<Figures>("figures");
    auto f = [](int a, int b, int c, int d) { return QRect(QPoint(a, b), QPoint(c, d)); };
    // On the rectangle (0, 0)-(3, 3) with Frekvens 1.
    QTest::newRow("columns") << 1 << 3 << Figures{f(0, 0, 0, 3), f(1, 0, 1, 3), f(2, 0, 2, 3)};
    QTest::newRow("rows") << 2 << 2 << Figures{f(0, 0, 3, 0), f(0, 1, 3, 1)};
    // Upper end along the top then down the right side; lower end down the
    // left side then along the bottom, one row below the rectangle.
    QTest::newRow("diagonal-from-top-left")
        << 3 << 7 << Figures{f(-1, 0, -1, 0), f(0, 0, -1, 1), f(1, 0, -1, 2), f(2, 0, -1, 3),
                             f(2, 1, 0, 3),   f(2, 2, 1, 3),  f(2, 3, 2, 3)};
    // The upper corner moves left along the top and the lower one down the right side. The figure
    // reaches the whole rectangle, then narrows toward the bottom left.
    QTest::newRow("diagonal-from-top-right")
        << 4 << 6 << Figures{f(3, 0, 3, 0), f(2, 0, 3, 1), f(1, 0, 3, 2),
                             f(0, 0, 3, 3), f(0, 1, 2, 3), f(0, 2, 1, 3)};
    QTest::newRow("shrinking-stops-at-centre")
        << 5 << 3 << Figures{f(0, 0, 3, 3), f(1, 1, 2, 2), f(1, 1, 1, 1)};
    // Clockwise round the border from the top-left corner, ending above it.
    QTest::newRow("border-fan") << 6 << 9 << Figures{f(0, 0, 1, 1), f(1, 0, 1, 1), f(2, 0, 1, 1),
                                                     f(2, 1, 1, 1), f(2, 2, 1, 1), f(1, 2, 1, 1),
                                                     f(0, 2, 1, 1), f(0, 1, 1, 1), f(0, -1, 1, 1)};
    // The reverse of shrinking: the first figure is the centre point, the last the whole
    // rectangle.
    QTest::newRow("growing-from-centre")
        << 10 << 3 << Figures{f(1, 1, 1, 1), f(0, 0, 2, 2), f(0, 0, 3, 3)};
    QTest::newRow("curves-across") << 8 << 2 << Figures{f(0, 0, 2, 42), f(0, 0, 2, 42)};
    QTest::newRow("curves-down") << 9 << 1 << Figures{f(0, 0, 42, 2)};
}

void FigureWalkTest::walks() {
    QFETCH(int, geometry);
    QFETCH(int, steps);
    PatternSettings s;
    FigureWalk w(0, 0, 3, 3, s);
    // SetStartVal gives the first figure and each SetVal one more, so steps counts figures with
    // the start included.
    w.SetStartVal(geometry);
    Figures seen{figure(w)};
    for (int i = 1; i < steps; ++i) {
        w.SetVal(geometry);
        seen << figure(w);
    }
    QTEST(seen, "figures");
}

void FigureWalkTest::borderWalkEndsOnThinRectangles_data() {
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<int>("frekvens");
    QTest::addColumn<int>("rays");
    QTest::newRow("one-wide") << QRect(0, 0, 1, 5) << 1 << 9;
    QTest::newRow("one-high") << QRect(0, 0, 5, 1) << 1 << 10;
    QTest::newRow("one-pixel") << QRect(0, 0, 1, 1) << 1 << 3;
    QTest::newRow("bottom-step-lands-on-top") << QRect(0, 0, 5, 4) << 3 << 5;
}

// A point that lands on two sides at once must not send the walk round again.
void FigureWalkTest::borderWalkEndsOnThinRectangles() {
    QFETCH(QRect, rect);
    QFETCH(int, frekvens);
    PatternSettings s;
    s.SetFrekvens(frekvens);
    // This QRect is (x, y, width, height), so left + width is already one past the last pixel.
    FigureWalk w(rect.left(), rect.top(), rect.left() + rect.width(), rect.top() + rect.height(),
                 s);
    w.SetStartVal(FigureWalk::BorderFan);
    int rays = 0;
    // The cap of 1000 turns a walk that never sets BorderDone into a wrong count instead of a
    // hang.
    while (!w.BorderDone && rays < 1000) {
        ++rays;
        w.SetVal(FigureWalk::BorderFan);
    }
    QTEST(rays, "rays");
}

void FigureWalkTest::hugeStepEndsTheWalk() {
    PatternSettings s;
    s.SetFrekvens(INT_MAX);
    FigureWalk w(5, 5, 100, 100, s);
    // For geometries 1 to 4, two INT_MAX steps must leave the figure beyond one of its limits
    // rather than wrap back inside.
    for (int g : {1, 2, 3, 4}) {
        w.SetStartVal(g);
        w.SetVal(g);
        w.SetVal(g);
        QVERIFY(w.Fx1 > w.ValX || w.Fy1 > w.ValY || w.Fx1 < w.X1);
    }
    w.SetStartVal(FigureWalk::Shrinking);
    // A single huge shrink step puts the figure straight onto the centre point.
    w.SetVal(FigureWalk::Shrinking);
    QCOMPARE(figure(w), QRect(QPoint(w.FCentX, w.FCentY), QPoint(w.FCentX, w.FCentY)));
}

void FigureWalkTest::overflowIsTheCheckedError() {
    PatternSettings s;
    // INT_MIN as x1 makes a derived value overflow; the checked arithmetic reports it as
    // PaintError.
    QVERIFY_THROWS_EXCEPTION(PaintError, FigureWalk(INT_MIN, 0, 10, 10, s));
    // Half of INT_MAX is accepted as the function height, and the constructor succeeds; the
    // overflow only comes when the across curve derives its figure.
    s.SetFunkHojde(INT_MAX / 2);
    FigureWalk w(0, 0, 10, 10, s);
    QVERIFY_THROWS_EXCEPTION(PaintError, w.SetStartVal(FigureWalk::CurvesAcross));
}

ZK_TEST(FigureWalkTest)
