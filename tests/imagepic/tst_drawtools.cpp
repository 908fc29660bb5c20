/*
 * Drives the drawing tools of a DrawProbe as a user would: it picks a tool number, then presses,
 * moves and releases the mouse. It compares the result with ASCII rows in which '.' is white, '#'
 * black and 'r' red. verifyEverywhere checks one set of rows against the probe's surfaces, so a
 * tool that reaches the screen but not the stored picture fails. Most tests also read back the
 * undo caption, the focus rectangle or the undo state the stroke leaves. Curves and the edit
 * pencil are checked against pixels a Canvas draws itself, not against hand-written rows.
 */
#include "drawprobe.h"
#include "imagepic/tools/spray.h"
#include "testprogram.h"
#include "tst_draw.h"

#include <QTest>



void DrawToolsTest::figures_data() {
    QTest::addColumn<int>("tool");
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<QStringList>("rows");
    // From (1,1) to (6,4) the line covers x 1 to 5 and stops at row 3, so the end point (6,4)
    // itself stays white.
    QTest::newRow("line-leaves-out-its-end") << 2 << QPoint(1, 1) << QPoint(6, 4)
                                             << QStringList{"........", ".#......", "..##....",
                                                            "....##..", "........", "........"};
    // The box from (1,1) to (6,5) is drawn over columns 1 to 5 and rows 1 to 4, so the second
    // corner lies just outside the outline.
    QTest::newRow("rectangle") << 3 << QPoint(1, 1) << QPoint(6, 5)
                               << QStringList{"........", ".#####..", ".#...#..", ".#...#..",
                                              ".#####..", "........"};
    // Dragging from the lower right corner up to the upper left gives the same box as the other
    // way round, with its inside in the brush's red.
    QTest::newRow("filled-rectangle-dragged-up")
        << 4 << QPoint(6, 5) << QPoint(1, 1)
        << QStringList{"........", ".#####..", ".#rrr#..", ".#rrr#..", ".#####..", "........"};
    QTest::newRow("open-arrow") << 33 << QPoint(0, 2) << QPoint(7, 2)
                                << QStringList{"........", "....##..", "#####.##", "....##..",
                                               "........", "........"};
    QTest::newRow("filled-arrow") << 34 << QPoint(0, 2) << QPoint(7, 2)
                                  << QStringList{"........", "....##..", "#####r##", "....##..",
                                                 "........", "........"};
}

void DrawToolsTest::figures() {
    QFETCH(int, tool);
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    QFETCH(QStringList, rows);
    DrawProbe p;
    // Set before every row's drag, because the expected arrow rows depend on these two values.
    p.Drawing().PilHojde = 3;
    p.Drawing().PilBredde = 2;
    p.dragWith(tool, from, to);
    verifyEverywhere(p, rows);
    // Each figure in the table opens an undo point and marks the drawing modified.
    QVERIFY(p.CanUndo());
    QVERIFY(p.Modified());
}

void DrawToolsTest::curvesAreTheCanvasFiguresEverywhere_data() {
    QTest::addColumn<int>("tool");
    QTest::newRow("round-rectangle") << 5;
    QTest::newRow("filled-round-rectangle") << 6;
    QTest::newRow("ellipse") << 7;
    QTest::newRow("filled-ellipse") << 8;
}

// Curves are rasterised by the canvas; every surface gets the canvas's pixels.
void DrawToolsTest::curvesAreTheCanvasFiguresEverywhere() {
    QFETCH(int, tool);
    DrawProbe p(12, 10);
    p.dragWith(tool, QPoint(1, 1), QPoint(11, 9));
    // The reference is drawn by a Canvas with the same red brush, so this checks how the tool
    // calls the canvas, not the rasterising of the curve.
    Bitmap expected(12, 10);
    Canvas& c = expected.canvas();
    c.Brush.Color = kRed;
    if (tool == 5 || tool == 7)
        c.Brush.Style = BrushStyle::Clear;
    if (tool <= 6)
        c.RoundRect(1, 1, 11, 9, 5, 4); // 10 div 2, 8 div 2
    else if (tool == 7)
        c.Arc(1, 1, 11, 9, 1, 1, 1, 1); // the outline: an arc all the way round
    else
        c.Ellipse(1, 1, 11, 9);
    const QStringList rows = ascii::Rows(expected.Image(), expected.Image().rect());
    // Guards against a vacuous pass: with 20 or fewer black pixels, the reference could match a
    // drawing that put almost nothing down.
    QVERIFY(rows.join("").count('#') > 20);
    verifyEverywhere(p, rows);
}

void DrawToolsTest::rightButtonExchangesTheColours() {
    DrawProbe p;
    // With the right button the filled rectangle swaps the roles: the outline comes out in the
    // brush's red and the inside in the pen's black.
    p.dragWith(4, QPoint(1, 1), QPoint(5, 5), Qt::RightButton);
    verifyEverywhere(p, {"........", ".rrrr...", ".r##r...", ".r##r...", ".rrrr...", "........"});
    QCOMPARE(p.PenColor(), kBlack);
    QCOMPARE(p.BrushColor(), kRed);
}

void DrawToolsTest::shiftSnapsTheLineAndTheBandFollows() {
    DrawProbe p;
    p.SetToolNr(2);
    p.press(QPoint(0, 1), Qt::ShiftModifier);
    p.MouseMove(Qt::ShiftModifier, 5, 5); // 39 degrees: the band is the diagonal
    QVERIFY_PICTURE(p.Surface(), QPoint(0, 0),
                    {"........", "#.......", ".#......", "..#.....", "...#....", "........"});
    p.MouseMove(Qt::ShiftModifier, 7, 3); // 16 degrees: horizontal
    p.MouseUp(Qt::LeftButton, Qt::ShiftModifier, 7, 3);
    // Snapped to the horizontal through row 1, the line runs from x 0 to 6, one short of the
    // release point at x 7.
    verifyEverywhere(p, {"........", "#######.", "........", "........", "........", "........"});
    QCOMPARE(p.Focus().FR, Rect(-1, 0, 8, 2)); // the snapped line grown by the pen width
}

void DrawToolsTest::strokeAndFocusCaptions() {
    DrawProbe p;
    p.dragWith(34, QPoint(0, 2), QPoint(7, 2));
    QCOMPARE(p.InfoString(), QStringLiteral("Annuller fyldt pil"));
    p.SetSprog(stEngelsk);
    p.dragWith(33, QPoint(0, 2), QPoint(7, 2));
    QCOMPARE(p.InfoString(), QStringLiteral("Undo errow"));

    DrawProbe q; // on the focus: through the middle, from left to right
    q.Drawing().PilHojde = 3;
    q.Drawing().PilBredde = 2;
    q.NewFocus(0, 0, 8, 4);
    // With true, MakeTool draws on the focus without any mouse events, and the caption differs
    // from the one the same tool gives after a drag.
    q.MakeTool(34, true);
    QCOMPARE(q.InfoString(), QStringLiteral("Annuller pil"));
    verifyEverywhere(q, {"........", ".....##.", "######r#", ".....##.", "........", "........"});
}

void DrawToolsTest::pencilDrawsEveryPixelOfItsPath() {
    DrawProbe p;
    p.SetToolNr(1);
    // The path turns a corner at (4,1), and unlike the line tool the pencil also sets its last
    // point (4,3).
    p.press(QPoint(1, 1));
    p.MouseMove(Qt::NoModifier, 4, 1);
    p.MouseMove(Qt::NoModifier, 4, 3);
    p.release(QPoint(4, 3));
    verifyEverywhere(p, {"........", ".####...", "....#...", "....#...", "........", "........"});
    QCOMPARE(p.InfoString(), QStringLiteral("Annuller blyantsstreg"));
}

// Each point gets a ring in the brush colour, then the line from the last
// point in the pen colour, on the screen, the picture and the object.
void DrawToolsTest::editPencilRingsEachPointAndJoinsThem() {
    DrawProbe p;
    p.SetPenWidth(2);
    p.SetToolNr(102);
    p.press(QPoint(2, 2));
    p.MouseMove(Qt::NoModifier, 5, 2);
    p.release(QPoint(5, 2));
    Bitmap expected(8, 6);
    Canvas& c = expected.canvas();
    c.Brush.Style = BrushStyle::Clear;
    c.Pen.Color = kRed;
    // Each ring's box reaches two pixels either side of its point: (2,2) gives (0,0)-(4,4) and
    // (5,2) gives (3,0)-(7,4). The black line is drawn after them, so it wins where they cross.
    c.Ellipse(0, 0, 4, 4);
    c.Ellipse(3, 0, 7, 4);
    c.Pen.Color = kBlack;
    c.Pen.Width = 2;
    c.MoveTo(2, 2);
    c.LineTo(5, 2);
    const QStringList rows = ascii::Rows(expected.Image(), expected.Image().rect());
    QVERIFY(rows.join("").contains('r') && rows.join("").contains('#'));
    QVERIFY_PICTURE(p.Picture().Image(), QPoint(0, 0), rows);
    QVERIFY_PICTURE(p.Surface(), QPoint(0, 0), rows);
    QCOMPARE(p.InfoString(), QStringLiteral("Annuller blyantsredigering"));
    QCOMPARE(p.Picture().canvas().Pen.Width, 2);
}

// Under a colour rule the figure goes whole into the drawn object and
// reaches the picture only where the rule allows.
void DrawToolsTest::colourRuleMergesTheFigure() {
    DrawProbe p;
    p.show(ascii::Picture({"......", "..##..", "..##..", "......"}));
    // With red in the colour's low byte, 0xFF0000 is blue, so the outline appears as 'b'. The
    // black block survives in the picture, while the drawn object holds the red fill over it.
    p.SetPenColor(0xFF0000);
    p.SetMetaMetode(mmFarve); // only on white
    p.dragWith(4, QPoint(0, 0), QPoint(6, 4));
    QVERIFY_PICTURE(p.Picture().Image(), QPoint(0, 0), {"bbbbbb", "br##rb", "br##rb", "bbbbbb"});
    QVERIFY_PICTURE(p.Surface(), QPoint(0, 0), {"bbbbbb", "br##rb", "br##rb", "bbbbbb"});
    QVERIFY_PICTURE(p.meta().Image(), QPoint(0, 0), {"bbbbbb", "brrrrb", "brrrrb", "bbbbbb"});
    QCOMPARE(p.Focus().FR, Rect(-1, -1, 7, 5));
    QVERIFY(p.MetaTrans());
}

// A fill on a colour the rule protects changes nothing and opens no undo point.
void DrawToolsTest::fillsStopAtTheColourRule() {
    DrawProbe p;
    p.show(ascii::Picture({"....", ".##.", "...."}));
    p.SetMetaMetode(mmFarve); // only white may be painted
    p.SetToolNr(20);
    // (1,1) is black, which the rule protects, so the fill changes nothing.
    p.press(QPoint(1, 1));
    p.release(QPoint(1, 1));
    QVERIFY(!p.CanUndo());
    QVERIFY_PICTURE(p.Picture().Image(), QPoint(0, 0), {"....", ".##.", "...."});
    p.press(QPoint(0, 0));
    p.release(QPoint(0, 0));
    QVERIFY(p.CanUndo());
    QCOMPARE(p.InfoString(), QStringLiteral("Annuller farvefyld"));
    QVERIFY_PICTURE(p.Picture().Image(), QPoint(0, 0), {"rrrr", "r##r", "rrrr"});
    QVERIFY_PICTURE(p.Surface(), QPoint(0, 0), {"rrrr", "r##r", "rrrr"});
    // A fill leaves no drawn object behind, so the object number is -1.
    QCOMPARE(p.ObjektNr(), -1);

    p.SetMetaMetode(mmNormal);
    p.SetToolNr(21); // up to the pen's colour: the black pixels stop it
    p.SetBrushColor(0x00FFFF);
    p.press(QPoint(0, 0));
    p.release(QPoint(0, 0));
    QVERIFY_PICTURE(p.Picture().Image(), QPoint(0, 0), {"yyyy", "y##y", "yyyy"});
}

void DrawToolsTest::polygonWaitsAndAfslutPolygonClosesIt() {
    DrawProbe p;
    int polyEvents = 0;
    p.OnPoly = [&](QObject*) { ++polyEvents; };
    p.Drawing().PolyAntal = 4;
    p.dragWith(9, QPoint(1, 1), QPoint(6, 1));
    QCOMPARE(p.PolyCount(), 2); // released early: the polygon waits
    QVERIFY_PICTURE(p.Picture().Image(), QPoint(0, 0), {"........", "........"});
    QVERIFY_PICTURE(p.Surface(), QPoint(0, 0), {"........", ".#####.."}); // the inverted band
    // A drag that starts and ends at the same point adds the single point (6,4).
    p.dragWith(9, QPoint(6, 4), QPoint(6, 4));
    QCOMPARE(p.PolyCount(), 3);
    // Closing with three points, fewer than PolyAntal, joins (6,4) back to (1,1), which gives the
    // diagonal in the rows below.
    p.AfslutPolygon();
    QCOMPARE(p.PolyCount(), 0);
    verifyEverywhere(p, {"........", ".######.", "..##..#.", "....###.", "......#.", "........"});
    QCOMPARE(p.InfoString(), QStringLiteral("Annuller polygon"));
    QCOMPARE(p.Focus().FR, Rect(0, 0, 7, 5));
    QVERIFY(polyEvents >= 5);
    p.AfslutPolygon(); // nothing in progress: nothing happens
    QCOMPARE(p.PolyCount(), 0);
}

void DrawToolsTest::sprayOnTheFocusUsesTheCentreAndTheSource() {
    DrawProbe p(40, 40);
    p.Random().Seed(11);
    // The tool sprays around the focus centre: (10+21)/2 = 15 and (10+31)/2 = 20 with integer
    // division.
    p.NewFocus(10, 10, 21, 31);
    p.MakeTool(22, true);
    QCOMPARE(p.Focus().X1, 15);
    QCOMPARE(p.Focus().Y1, 20);
    QCOMPARE(p.InfoString(), QStringLiteral("Annuller spray"));
    // A fresh source with seed 11 replays the same sequence, so sprayBlot around the same centre
    // gives the tool's dots, after 44 tries.
    RandomSource same(11);
    const SprayBlot blot =
        sprayBlot(QPoint(15, 20), 10, 10, [&](int n) { return same.Random(n); });
    QCOMPARE(blot.tries, 44);
    QImage expected = ascii::Picture(QStringList(40, QString(40, '.')));
    for (const QPoint& d : blot.dots)
        expected.setPixel(d, toQRgb(kRed));
    const QStringList rows = ascii::Rows(expected, expected.rect());
    verifyEverywhere(p, rows);
}

ZK_TEST(DrawToolsTest)
