/*
 * Tests stepwise moves: moving a selected area or a drawn object with Flyt, moving the whole
 * picture with FlytBillede, cancelling a series, and placing an object again under a colour rule.
 * MoveProbe exposes the protected object steps, so a test can build a red block object by hand.
 * withCopy builds the picture expected after an area has been moved. The tests record OnPosition,
 * OnAutoPerform and OnObjekt events, then compare pictures, undo captions, the move offsets and
 * whether History is still in a move series.
 */
#include "paintprobe.h"
#include "testprogram.h"

#include <QTest>
#include <functional>

namespace {

// The drawn-object steps a test needs to make an object by hand.
class MoveProbe : public PaintProbe {
public:
    using TMetaImage::MakeMetaEdit;
    using TMetaImage::NewMeta;
    Bitmap& meta() { return Meta(); }
    // True once History is not in a move series, so the ordinary undo applies again.
    bool withUndo() const { return !History().InMoveSeries(); }

    // A red block as the current object at (l, t)-(r, b), placed on the picture.
    void placeBlock(int l, int t, int r, int b) {
        StartEdit("figur");
        NewMeta(false);
        Canvas& c = Meta().canvas();
        // Pen and brush are both red, so the rectangle is one solid block with no outline in
        // another colour.
        c.Pen.Color = c.Brush.Color = 0x0000FF;
        c.Rectangle(l, t, r, b);
        // The focus rectangle matches the block, giving the object its place on the picture.
        DefFocusRect(l, t, r, b);
        SetPenWidth(0);
        MakeMetaEdit();
    }
};

// `picture` with the w x h block at (fromX, fromY) copied to (toX, toY).
QImage withCopy(const QImage& picture, int fromX, int fromY, int w, int h, int toX, int toY) {
    // Source pixels are read from the unchanged picture, so a target that overlaps the source
    // still receives the original pixels.
    QImage out = picture;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            out.setPixel(toX + x, toY + y, picture.pixel(fromX + x, fromY + y));
    return out;
}

using Step = std::function<void(MoveProbe&)>;

} // namespace

Q_DECLARE_METATYPE(Step)

class MoveTest : public QObject {
    Q_OBJECT
private slots:
    void droppedSteps_data();
    void droppedSteps();
    void areaStepsLeaveCopyAndOneUndo();
    void pictureStepsAndCancel();
    void objectStepsRestoreBackground();
    void placeObjectUnderColourRule_data();
    void placeObjectUnderColourRule();
    void focusFollowsMovedArea();
    void moveStepClamped();
};

void MoveTest::droppedSteps_data() {
    QTest::addColumn<Step>("setup");
    QTest::addColumn<Step>("step");
    // Each row pairs a setup with a step the state must refuse: Flyt with no object, steps while
    // painting, PladserObjekt with a focus or with no object placed, and AnnullerFlytning with no
    // series open.
    QTest::newRow("Flyt-without-object")
        << Step([](MoveProbe& p) { p.MakeGray(); }) << Step([](MoveProbe& p) { p.Flyt(frRight); });
    QTest::newRow("Flyt-while-painting") << Step([](MoveProbe& p) {
        p.NewFocus(2, 2, 8, 8);
        p.SetPainting(true);
    }) << Step([](MoveProbe& p) { p.Flyt(frRight); });
    QTest::newRow("FlytBillede-while-painting")
        << Step([](MoveProbe& p) { p.SetPainting(true); })
        << Step([](MoveProbe& p) { p.FlytBillede(frLeft); });
    QTest::newRow("PladserObjekt-with-focus") << Step([](MoveProbe& p) {
        p.placeBlock(2, 2, 6, 6);
        p.NewFocus(2, 2, 8, 8);
    }) << Step([](MoveProbe& p) { p.PladserObjekt(mmFarve); });
    QTest::newRow("PladserObjekt-without-object")
        << Step([](MoveProbe&) {}) << Step([](MoveProbe& p) { p.PladserObjekt(mmNormal); });
    QTest::newRow("AnnullerFlytning-without-series")
        << Step([](MoveProbe& p) { p.Inverter(); })
        << Step([](MoveProbe& p) { p.AnnullerFlytning(); });
}

// A step that may not run changes nothing and reports nothing.
void MoveTest::droppedSteps() {
    QFETCH(Step, setup);
    QFETCH(Step, step);
    MoveProbe p;
    p.show(patterned(20, 20));
    setup(p);
    // The picture and caption are taken after setup, so only the step itself is judged.
    const QImage before = p.Picture().Image();
    const QString caption = p.InfoString();
    int events = 0;
    p.OnAutoPerform = [&](QObject*, bool) { ++events; };
    p.OnPosition = [&](QObject*, int, int) { ++events; };
    step(p);
    QCOMPARE(p.Picture().Image(), before);
    QCOMPARE(p.InfoString(), caption);
    QCOMPARE(events, 0);
}

void MoveTest::areaStepsLeaveCopyAndOneUndo() {
    MoveProbe p;
    const QImage original = patterned(60, 40);
    p.show(original);
    // The drag selects the 20 x 10 area at (10, 10).
    p.drag({10, 10}, {30, 20});
    p.SetMoveStep(5);
    QList<QPoint> positions;
    p.OnPosition = [&](QObject*, int x, int y) { positions << QPoint(x, y); };
    for (int i = 0; i < 3; ++i)
        p.Flyt(frRight);
    // Each Flyt moves by the step of 5: x goes 15, 20, 25, with one position event per step.
    QCOMPARE(positions, QList<QPoint>({{15, 10}, {20, 10}, {25, 10}}));
    // The area's old place is not cleared: the picture holds the original with a copy of the area
    // at x 25.
    QCOMPARE(p.Picture().Image(), withCopy(original, 10, 10, 20, 10, 25, 10));
    // Only the picture-sized top-left part of the surface is compared.
    QCOMPARE(p.Surface().copy(0, 0, 60, 40), p.Picture().Image());
    QCOMPARE(p.InfoString(), QString("Annuller flytning"));
    // The right edge 45 is 25 + 20, the moved area's width kept.
    QCOMPARE(p.Move().MR, Rect(25, 10, 45, 20));
    // A single Undo restores the original, so the three steps form one undo entry.
    p.Undo();
    QCOMPARE(p.Picture().Image(), original);
}

void MoveTest::pictureStepsAndCancel() {
    MoveProbe p;
    const QImage original = patterned(30, 20);
    p.show(original);
    // The green paper colour fills what the picture leaves uncovered when it moves.
    p.SetPapirfarve(0x00FF00);
    int objekts = 0;
    p.OnObjekt = [&](QObject*, bool o, int nr) { objekts += !o && nr == -1; };
    p.FlytBillede(frLeft);
    p.FlytBillede(frLeft);
    // Two steps left of 1 pixel each give an offset of -2.
    QCOMPARE(p.Move().MoveX, -2);
    // Each picture step reports OnObjekt with no object and number -1.
    QCOMPARE(objekts, 2);
    QImage shifted = solid(30, 20, toQRgb(0x00FF00));
    // Expected: every column shifted left by 2, with the two right-hand columns in the paper
    // colour.
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 28; ++x)
            shifted.setPixel(x, y, original.pixel(x + 2, y));
    QCOMPARE(p.Picture().Image(), shifted);
    QCOMPARE(p.InfoString(), QString("Annuller billedflytning"));

    // Cancelling restores the picture from before the series and ends it, so withUndo holds again.
    p.AnnullerFlytning();
    QCOMPARE(p.Picture().Image(), original);
    QVERIFY(p.withUndo());
    p.Inverter(); // a change between two series
    const QImage inverted = p.Picture().Image();
    p.FlytBillede(frDown); // a new series moves the picture as it is now
    QCOMPARE(p.Move().MoveY, 1);
    // Moved down by 1, the picture's rows 1 to 19 must equal the inverted picture's rows 0 to 18.
    QCOMPARE(p.Picture().Image().copy(0, 1, 30, 19), inverted.copy(0, 0, 30, 19));
    // Undoing the new series goes back to the inverted picture, not to the original.
    p.Undo();
    QCOMPARE(p.Picture().Image(), inverted);
}

void MoveTest::objectStepsRestoreBackground() {
    MoveProbe p;
    const QImage original = patterned(40, 30);
    p.show(original);
    p.placeBlock(5, 5, 15, 10);
    p.SetMoveStep(4);
    p.Flyt(frRight);
    p.Flyt(frDown);
    QImage expected = original;
    // With a step of 4, right then down moves the block from (5, 5)-(15, 10) to (9, 9)-(19, 14);
    // the rest must equal the original, so the background under the old place is restored.
    for (int y = 9; y < 14; ++y)
        for (int x = 9; x < 19; ++x)
            expected.setPixel(x, y, toQRgb(0x0000FF));
    QCOMPARE(p.Picture().Image(), expected);
    // ResetMove zeroes the offset and ends the series.
    p.ResetMove();
    QCOMPARE(p.Move().MoveX, 0);
    QVERIFY(p.withUndo());
}

void MoveTest::placeObjectUnderColourRule_data() {
    // The picture's left half is black and its right half white, and black is set as the object
    // colour, so onBlack and onWhite give the pixel expected over each half.
    QTest::addColumn<int>("metode");
    QTest::addColumn<QRgb>("onBlack");
    QTest::addColumn<QRgb>("onWhite");
    const QRgb red = toQRgb(0x0000FF), black = toQRgb(kBlack), white = toQRgb(kWhite);
    QTest::newRow("normal") << int(mmNormal) << red << red;
    // mmFarve paints only where the picture has the object colour black; mmNotFarve paints only
    // where it does not.
    QTest::newRow("only-on-black") << int(mmFarve) << red << white;
    QTest::newRow("all-but-black") << int(mmNotFarve) << black << red;
}

// The object is placed again on the picture before it, under another rule;
// the picture's own rule stays.
void MoveTest::placeObjectUnderColourRule() {
    QFETCH(int, metode);
    QFETCH(QRgb, onBlack);
    QFETCH(QRgb, onWhite);
    MoveProbe p;
    QImage half = solid(20, 10, toQRgb(kWhite));
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x)
            half.setPixel(x, y, toQRgb(kBlack));
    p.show(half);
    p.SetMetaFarve(kBlack);
    p.placeBlock(5, 2, 15, 8);
    p.PladserObjekt(TMetaMetode(metode));
    // (7, 5) lies in the block over black, (12, 5) in the block over white, and (2, 5) outside the
    // block, where black must stay.
    QCOMPARE(p.Picture().Image().pixel(7, 5), onBlack);
    QCOMPARE(p.Picture().Image().pixel(12, 5), onWhite);
    QCOMPARE(p.Picture().Image().pixel(2, 5), toQRgb(kBlack));
    QCOMPARE(p.MetaMetode(), mmNormal);
}

void MoveTest::focusFollowsMovedArea() {
    MoveProbe p;
    p.show(patterned(40, 30));
    p.MoveRtoFocusR(); // no series: nothing
    QCOMPARE(p.Focus().FR, TRect());
    // The focus (4, 4)-(10, 8), moved left and up by the step 3, becomes (1, 1)-(7, 5);
    // MoveRtoFocusR takes it over as the focus and leaves nothing selected.
    p.NewFocus(4, 4, 10, 8);
    p.SetMoveStep(3);
    p.Flyt(frLeft);
    p.Flyt(frUp);
    p.MoveRtoFocusR();
    QCOMPARE(p.Focus().FR, Rect(1, 1, 7, 5));
    QCOMPARE(p.Focus().X1, 1);
    QVERIFY(!p.Selected());
}

void MoveTest::moveStepClamped() {
    MoveProbe p;
    // The default step is 1; SetMoveStep clamps to 0..255, so -3 becomes 0 and 300 becomes 255.
    QCOMPARE(p.MoveStep(), 1);
    p.SetMoveStep(-3);
    QCOMPARE(p.MoveStep(), 0);
    p.SetMoveStep(300);
    QCOMPARE(p.MoveStep(), 255);
}

ZK_TEST(MoveTest)
#include "tst_move.moc"
