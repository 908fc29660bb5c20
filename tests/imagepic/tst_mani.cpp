/*
 * Tests whole-picture manipulations through a PaintProbe: cutting to the focus, proportional and
 * explicit scaling, scaling from a loaded file, flips, quarter-turn rotations and clearing. Each
 * test shows a patterned picture, runs the operation and compares the resulting bitmap with one
 * built directly through QImage (copy, mirrored, transformed). Most tests also check that the
 * displayed surface matches the picture, the undo caption, and whether an undo step was left.
 * Callbacks assigned to OnAutoPerform, OnScale and OnObjekt record what each operation reports, so
 * the tests assert both what changed and what was announced.
 */
#include "paintprobe.h"
#include "testprogram.h"

#include <QTemporaryDir>
#include <QTest>
#include <climits>

// Each slot builds its own PaintProbe, so no picture or setting carries over from one slot to the
// next.
class ManiTest : public QObject {
    Q_OBJECT
private slots:
    void chooserRoad();
    void proportionalScalingSizes_data();
    void proportionalScalingSizes();
    void scalePicture();
    void scaleFromMissingFileChangesNothing();
    void scaledSizeOverflowIsAnError();
    void cutToFocusEdges();
    void flips_data();
    void flips();
    void rotations_data();
    void rotations();
    void rotationsAcrossTiles();
    void clearAll_data();
    void clearAll();
};

void ManiTest::chooserRoad() {
    PaintProbe p;
    p.SetFocusType(ftNormal);
    p.show(patterned(300, 200));
    int newPictures = 0;
    p.OnAutoPerform = [&](QObject*, bool newPicture) { newPictures += newPicture; };
    // The drag from (20, 30) to (170, 130) makes a focus of 150 x 100 pixels, the exact block the
    // cut must keep.
    p.drag({20, 30}, {170, 130});
    p.CutToFocus();
    // Cutting reports one new picture through OnAutoPerform.
    QCOMPARE(newPictures, 1);
    QCOMPARE(p.Picture().Image(), patterned(300, 200).copy(20, 30, 150, 100)); // no outline in it
    QCOMPARE(p.Width(), 150);
    QCOMPARE(p.Surface(), p.Picture().Image());
    QCOMPARE(p.InfoString(), QString("Annuller beskæring"));
    QVERIFY(!p.Selected());

    QList<QVariant> scaled;
    p.OnScale = [&](QObject*, int w, int h, double procent) { scaled = {w, h, procent}; };
    // The 150 x 100 picture is scaled with 112.
    QVERIFY(p.ScaleWidth(112));
    // The argument ends up as the height: 100 becomes 112 and the width follows the ratio, 150 *
    // 112 / 100 = 168. The percentage is compared as an exact double, 112.00000000000001, so any
    // change to the order of the floating-point steps shows here.
    QCOMPARE(scaled, QList<QVariant>({168, 112, 112.00000000000001}));
    QCOMPARE(p.Picture().Width(), 168);
    QCOMPARE(p.Picture().Height(), 112);
    QCOMPARE(p.InfoString(), QString("Annuller breddeskalering"));
    QCOMPARE(p.Surface().size(), QSize(168, 112));
}

void ManiTest::proportionalScalingSizes_data() {
    QTest::addColumn<QSize>("from");
    QTest::addColumn<int>(
        "kind"); // 0 ScaleHeight(n), 1 ScaleWidth(n), 2 ScaleHeight(), 3 ScaleWidth()
    QTest::addColumn<int>("value");
    QTest::addColumn<QSize>("to");
    // The expected width 111 matches recomputing it from the rounded other side: 40 * 112 / 55 =
    // 81.45 gives 81, and 81 * 55 / 40 = 111.4 gives 111, not the 112 asked for.
    QTest::newRow("55x40-width-112-gives-111") << QSize(55, 40) << 0 << 112 << QSize(111, 81);
    QTest::newRow("40x55-height-112-gives-111") << QSize(40, 55) << 1 << 112 << QSize(81, 111);
    QTest::newRow("shrink-by-width") << QSize(200, 100) << 0 << 50 << QSize(50, 25);
    // Without an argument the size follows the control; here the 200 x 100 picture keeps its size,
    // yet the CanUndo check below still requires an undo step.
    QTest::newRow("to-control-width") << QSize(200, 100) << 2 << 0 << QSize(200, 100);
    QTest::newRow("to-control-height") << QSize(200, 100) << 3 << 0 << QSize(200, 100);
}

void ManiTest::proportionalScalingSizes() {
    QFETCH(QSize, from);
    QFETCH(int, kind);
    QFETCH(int, value);
    QFETCH(QSize, to);
    PaintProbe p;
    p.show(patterned(from.width(), from.height()));
    bool ok = false;
    switch (kind) {
    case 0:
        ok = p.ScaleHeight(value);
        // Only the ScaleHeight(n) row checks the caption.
        QCOMPARE(p.InfoString(), QString("Annuller højdeskalering"));
        break;
    case 1:
        ok = p.ScaleWidth(value);
        break;
    case 2:
        ok = p.ScaleHeight();
        break;
    default:
        ok = p.ScaleWidth();
        break;
    }
    QVERIFY(ok);
    QCOMPARE(QSize(p.Picture().Width(), p.Picture().Height()), to);
    // Every row, including the no-argument ones, must leave an undo step.
    QVERIFY(p.CanUndo());
}

void ManiTest::scalePicture() {
    PaintProbe p;
    p.show(patterned(101, 51));
    QList<QVariant> scaled;
    p.OnScale = [&](QObject*, int w, int h, double procent) { scaled = {w, h, procent}; };
    // Scaling to 100 per cent succeeds but records no undo step, as the next check requires.
    QVERIFY(p.ScalePicture(100));
    QVERIFY(!p.CanUndo());
    QVERIFY(p.ScalePicture(50));
    // 50 per cent of 101 x 51 gives 50 x 25: the halves 50.5 and 25.5 are rounded down.
    QCOMPARE(QSize(p.Picture().Width(), p.Picture().Height()), QSize(50, 25));
    QCOMPARE(scaled, QList<QVariant>({50, 25, 50.0}));
    QCOMPARE(p.InfoString(), QString("Annuller skalering"));
    p.ScaleWH(7, 9);
    QCOMPARE(QSize(p.Picture().Width(), p.Picture().Height()), QSize(7, 9));
    // ScaleWH reports 0 as its percentage, since the new size is given directly.
    QCOMPARE(scaled, QList<QVariant>({7, 9, 0.0}));
    QCOMPARE(p.InfoString(), QString("Annuller ny størrelse"));
    PaintProbe empty; // a new size from no picture is white
    empty.ScaleWH(6, 4);
    // The expected picture is a fresh Bitmap of the same size.
    QCOMPARE(empty.Picture().Image(), Bitmap(6, 4).Image());
}

void ManiTest::scaleFromMissingFileChangesNothing() {
    PaintProbe p;
    p.show(patterned(40, 20));
    p.SetScaleFraFil(true); // no file behind the picture
    // With scaling from file on and no file behind the picture, both scalings return false, the
    // picture stays as it was and no undo step is left.
    QVERIFY(!p.ScaleHeight(80));
    QVERIFY(!p.ScalePicture(50));
    QCOMPARE(p.Picture().Image(), patterned(40, 20));
    QVERIFY(!p.CanUndo());

    QTemporaryDir dir;
    const QString file = dir.path() + "/kilde.bmp";
    QVERIFY(patterned(40, 20).save(file, "BMP"));
    QVERIFY(p.LoadBitmap(file));
    // Set again after loading, so the test does not depend on the flag surviving LoadBitmap.
    p.SetScaleFraFil(true);
    p.ScalePicture(50);
    QVERIFY(p.ScaleHeight(80)); // starts again from the file, not from the halved picture
    // 80 x 40 is twice the 40 x 20 file, although the picture had just been halved to 20 x 10.
    QCOMPARE(QSize(p.Picture().Width(), p.Picture().Height()), QSize(80, 40));
}

void ManiTest::scaledSizeOverflowIsAnError() {
    PaintProbe p;
    p.show(patterned(101, 51));
    // A scale whose size would overflow throws PaintError instead of wrapping, and the picture
    // keeps its width of 101.
    QVERIFY_THROWS_EXCEPTION(PaintError, p.ScalePicture(INT_MAX));
    QVERIFY_THROWS_EXCEPTION(PaintError, p.ScaleHeight(INT_MAX));
    QCOMPARE(p.Picture().Width(), 101);
}

void ManiTest::cutToFocusEdges() {
    PaintProbe p;
    p.SetFocusType(ftNormal);
    p.show(patterned(60, 40));
    QList<int> events;
    p.OnAutoPerform = [&](QObject*, bool n) { events << (n ? 1 : 0); };
    p.OnObjekt = [&](QObject*, bool, int nr) { events << nr; };
    p.CutToFocus(); // no focus: only the events
    // Even without a focus, OnAutoPerform reports a new picture (1) and OnObjekt reports number
    // -1.
    QCOMPARE(events, QList<int>({1, -1}));
    QCOMPARE(p.Picture().Image(), patterned(60, 40));
    p.drag({10, 10}, {20, 10}); // along one row: a focus 10 x 0
    p.CutToFocus();
    // A focus with zero height leaves an empty picture.
    QVERIFY(p.Picture().Empty());
}

void ManiTest::flips_data() {
    // lodret selects a left-right mirror, otherwise top-bottom; whole chooses between the focus
    // and the entire picture.
    QTest::addColumn<bool>("lodret");
    QTest::addColumn<bool>("whole");
    QTest::newRow("left-right-in-focus") << true << false;
    QTest::newRow("top-bottom-in-focus") << false << false;
    QTest::newRow("left-right-whole") << true << true;
    QTest::newRow("top-bottom-whole") << false << true;
}

void ManiTest::flips() {
    QFETCH(bool, lodret);
    QFETCH(bool, whole);
    const QImage start = patterned(40, 30);
    PaintProbe p;
    p.show(start);
    p.NewFocusRect(10, 10, 20, 15);
    // The two flags are passed as opposites, so exactly one axis is flipped in each row.
    p.Spejlvend(lodret, !lodret, whole);
    // NewFocusRect(10, 10, 20, 15) covers 10 x 5 pixels from (10, 10), the area flipped when whole
    // is false.
    const QRect area = whole ? QRect(0, 0, 40, 30) : QRect(10, 10, 10, 5);
    QImage expected = start;
    const QImage mirrored = start.copy(area).mirrored(lodret, !lodret);
    // The expected picture is the start with only the area replaced by its mirrored copy, so every
    // pixel outside the area must stay unchanged.
    for (int y = 0; y < area.height(); ++y)
        for (int x = 0; x < area.width(); ++x)
            expected.setPixel(area.x() + x, area.y() + y, mirrored.pixel(x, y));
    QCOMPARE(p.Picture().Image(), expected);
    QCOMPARE(p.InfoString(), QString("Annuller spejlvending"));
    QCOMPARE(p.Surface(), expected);
}

void ManiTest::rotations_data() {
    // On a 4 x 2 picture, topLeftCameFrom is the source pixel that must land at (0, 0): a quarter
    // turn counter-clockwise brings the top-right (3, 0) there, a half turn the bottom-right (3,
    // 1), and a quarter turn clockwise the bottom-left (0, 1).
    QTest::addColumn<int>("turns");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QPoint>("topLeftCameFrom");
    QTest::newRow("quarter-ccw") << 1 << QSize(2, 4) << QPoint(3, 0);
    QTest::newRow("half") << 2 << QSize(4, 2) << QPoint(3, 1);
    QTest::newRow("quarter-cw") << 3 << QSize(2, 4) << QPoint(0, 1);
}

void ManiTest::rotations() {
    QFETCH(int, turns);
    QFETCH(QSize, size);
    QFETCH(QPoint, topLeftCameFrom);
    const QImage start = patterned(4, 2);
    PaintProbe p;
    p.show(start);
    QList<QVariant> scaled;
    int performed = 0;
    p.OnScale = [&](QObject*, int w, int h, double procent) { scaled = {w, h, procent}; };
    p.OnAutoPerform = [&](QObject*, bool) { ++performed; };
    p.Drej(turns);
    QCOMPARE(QSize(p.Picture().Width(), p.Picture().Height()), size);
    QCOMPARE(p.Picture().Image().pixel(0, 0), start.pixel(topLeftCameFrom));
    QTransform t;
    // Drej(1) must match a -90 degree QTransform, Drej(2) a half turn and Drej(3) +90 degrees.
    t.rotate(turns == 1 ? -90 : turns == 2 ? 180 : 90);
    QCOMPARE(p.Picture().Image(), start.transformed(t));
    QCOMPARE(p.Surface(), p.Picture().Image());
    // Only quarter turns report OnScale, with the swapped size and percentage 0; a half turn keeps
    // the size and reports nothing.
    QCOMPARE(scaled.isEmpty(), turns == 2);
    if (turns != 2)
        QCOMPARE(scaled, QList<QVariant>({size.width(), size.height(), 0.0}));
    // Rotation never reports through OnAutoPerform.
    QCOMPARE(performed, 0);
    QCOMPARE(p.InfoString(), QString("Annuller drejning"));
}

// Sizes that leave part tiles at the right and bottom edges.
void ManiTest::rotationsAcrossTiles() {
    const QImage start = patterned(70, 45);
    for (int turns : {1, 2, 3}) {
        PaintProbe p;
        p.show(start);
        p.Drej(turns);
        // -90 * turns covers all three rows: 3 gives -270, the same as a quarter turn clockwise.
        QCOMPARE(p.Picture().Image(), start.transformed(QTransform().rotate(-90.0 * turns)));
        QCOMPARE(p.Surface(), p.Picture().Image());
    }
}

void ManiTest::clearAll_data() {
    QTest::addColumn<int>("penStyle");
    QTest::addColumn<int>("penWidth");
    QTest::addColumn<int>("brushStyle");
    QTest::addColumn<bool>("oneColour");
    QTest::newRow("solid") << int(PenStyle::Solid) << 1 << int(BrushStyle::Solid) << true;
    QTest::newRow("dashed-pen") << int(PenStyle::Dash) << 1 << int(BrushStyle::Solid) << false;
    // A solid pen three pixels wide still leaves the whole picture one colour; only the dashed pen
    // and the hatched brush let other pixels through.
    QTest::newRow("wide-pen") << int(PenStyle::Solid) << 3 << int(BrushStyle::Solid) << true;
    QTest::newRow("hatched-brush") << int(PenStyle::Solid) << 1 << int(BrushStyle::Cross) << false;
}

// The screen shows the picture afterwards however the pen and brush draw
// the rectangle; with solid ones the whole picture has the colour.
void ManiTest::clearAll() {
    QFETCH(int, penStyle);
    QFETCH(int, penWidth);
    QFETCH(int, brushStyle);
    QFETCH(bool, oneColour);
    PaintProbe p;
    p.show(patterned(30, 20));
    p.SetPenStyle(PenStyle(penStyle));
    p.SetPenWidth(penWidth);
    p.SetBrushStyle(BrushStyle(brushStyle));
    // Modified is cleared first, so the check at the end shows that ClearAll does not mark the
    // picture modified.
    p.SetModified(false);
    p.ClearAll(0x00FF00);
    // The bottom-right pixel (29, 19) must be green in every row, even where the pattern lets
    // other pixels through.
    QCOMPARE(p.Picture().canvas().Pixel(29, 19), TColor(0x00FF00));
    QCOMPARE(p.Surface(), p.Picture().Image());
    const QImage all = p.Picture().Image();
    int green = 0;
    for (int y = 0; y < all.height(); ++y)
        for (int x = 0; x < all.width(); ++x)
            green += fromQRgb(all.pixel(x, y)) == 0x00FF00;
    QCOMPARE(green == 30 * 20, oneColour);
    // After clearing, the picture's pen colour is black, whatever colour was used to clear.
    QCOMPARE(p.Picture().canvas().Pen.Color, kBlack);
    QVERIFY(!p.Modified());
    QVERIFY(!p.CanUndo());
}

ZK_TEST(ManiTest)
#include "tst_mani.moc"
