#include "paintprobe.h"
#include "testprogram.h"

#include <QTest>
#include <random>

namespace {

constexpr TColor kWall = 0x0000FF, kOpen = 0xFFFFFF, kBrush = 0x00FF00;

// Walls of two colours on white, so floods fork, join and turn back.
QImage walls(unsigned seed, QSize size) {
    std::mt19937 gen{seed};
    QImage img(size, QImage::Format_RGB32);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const unsigned r = gen() % 7;
            img.setPixel(x, y, toQRgb(r == 0 ? kWall : r == 1 ? 0x000000 : kOpen));
        }
    return img;
}

bool sharesPixels(const PaintProbe& p) {
    return p.Surface().constBits() == p.Picture().Image().constBits();
}

// The screen keeps the same pixels in memory of its own: as it is after any
// drawing on the screen alone.
void ownScreen(PaintProbe& p) {
    p.ScreenCanvas().DrawFocusRect(QRect(0, 0, 5, 5));
    p.ScreenCanvas().DrawFocusRect(QRect(0, 0, 5, 5));
}

void click(PaintProbe& p, QPoint at) {
    p.MouseDown(Qt::LeftButton, Qt::NoModifier, at.x(), at.y());
    p.MouseUp(Qt::LeftButton, Qt::NoModifier, at.x(), at.y());
}

} // namespace

// While nothing is drawn on the screen alone, the screen holds the picture's
// own pixels instead of a copy; whatever then happens, the screen shows what
// it showed with a copy of its own, and the picture never gets what is drawn
// on the screen alone.
class SharedScreenTest : public QObject {
    Q_OBJECT
private slots:
    void fillMatchesTheScreensOwnFlood_data();
    void fillMatchesTheScreensOwnFlood();
    void screenMarksStayOffThePicture();
    void clearAllKeepsItsUndoPoint();
    void colourOperationOnASharedScreen();
};

void SharedScreenTest::fillMatchesTheScreensOwnFlood_data() {
    QTest::addColumn<int>("tool");
    QTest::addColumn<int>("brush");
    QTest::addColumn<unsigned>("seed");
    for (unsigned seed = 1; seed <= 4; ++seed) {
        QTest::addRow("surface-solid-%u", seed) << 20 << int(BrushStyle::Solid) << seed;
        QTest::addRow("border-solid-%u", seed) << 21 << int(BrushStyle::Solid) << seed;
        QTest::addRow("surface-hatched-%u", seed) << 20 << int(BrushStyle::Cross) << seed;
        QTest::addRow("border-hatched-%u", seed) << 21 << int(BrushStyle::DiagCross) << seed;
    }
}

// Several fills in a row on random walls, each on a control whose screen
// shares the picture's pixels and on one whose screen has its own (the
// screen flooded by itself): the same screen, picture and undo steps.
void SharedScreenTest::fillMatchesTheScreensOwnFlood() {
    QFETCH(int, tool);
    QFETCH(int, brush);
    QFETCH(unsigned, seed);
    const QImage start = walls(seed, QSize(70, 45));
    PaintProbe shared, own;
    std::mt19937 gen{seed * 31};
    for (PaintProbe* p : {&shared, &own}) {
        p->show(start);
        p->SetToolNr(tool);
        p->SetPenColor(kWall);
        p->SetBrushStyle(BrushStyle(brush));
    }
    QVERIFY(sharesPixels(shared));
    QImage beforeLast;
    for (int fill = 0; fill < 6; ++fill) {
        beforeLast = own.Picture().Image().copy();
        ownScreen(own);
        QVERIFY(!sharesPixels(own));
        const QPoint at(int(gen() % 70), int(gen() % 45));
        const TColor colour = fill % 2 ? kBrush : kOpen; // the area's own colour as well
        for (PaintProbe* p : {&shared, &own}) {
            p->SetBrushColor(colour);
            click(*p, at);
        }
        QCOMPARE(shared.Picture().Image(), own.Picture().Image());
        QCOMPARE(shared.Surface(), own.Surface());
        QCOMPARE(shared.Surface(), shared.Picture().Image());
    }
    const QImage filled = own.Picture().Image().copy();
    for (PaintProbe* p : {&shared, &own}) {
        p->Undo();
        QCOMPARE(p->Picture().Image(), beforeLast);
        QCOMPARE(p->Surface(), beforeLast);
        p->Redo();
        QCOMPARE(p->Picture().Image(), filled);
        QCOMPARE(p->Surface(), filled);
    }
}

// A screen that differs from the picture is flooded by itself, and the
// focus drawn on a shared screen goes to the screen alone.
void SharedScreenTest::screenMarksStayOffThePicture() {
    PaintProbe p;
    p.SetFocusType(ftNormal);
    p.show(solid(40, 30, toQRgb(kOpen)));
    p.SetToolNr(20);
    p.SetBrushColor(kBrush);
    // An inverted line across the screen alone splits its white in two.
    p.ScreenCanvas().Pen.Mode = PenMode::Not;
    p.ScreenCanvas().MoveTo(20, 0);
    p.ScreenCanvas().LineTo(20, 30);
    p.ScreenCanvas().Pen.Mode = PenMode::Copy;
    Bitmap expected(40, 30);
    expected.Image() = p.Surface().copy();
    expected.canvas().Brush.Color = kBrush;
    expected.canvas().FloodFill(5, 5, kOpen, FillStyle::Surface);
    click(p, QPoint(5, 5));
    QCOMPARE(p.Surface(), expected.Image());
    QCOMPARE(p.Picture().Image(), solid(40, 30, toQRgb(kBrush)));

    p.Undo();
    QVERIFY(sharesPixels(p));
    const QImage picture = p.Picture().Image().copy();
    p.NewFocusRect(3, 3, 30, 20);
    QVERIFY(p.Surface() != picture);
    QCOMPARE(p.Picture().Image(), picture);
}

// Cleared in place while the screen shares the pixels; with its undo point
// the cleared picture goes elsewhere and the one before comes back whole.
void SharedScreenTest::clearAllKeepsItsUndoPoint() {
    PaintProbe p;
    const QImage start = patterned(50, 40);
    p.show(start);
    p.ClearAll(kBrush);
    QCOMPARE(p.Picture().Image(), solid(50, 40, toQRgb(kBrush)));
    QVERIFY(sharesPixels(p));
    QVERIFY(!p.CanUndo());

    p.SetPicture(start);
    p.Update();
    for (int round = 0; round < 3; ++round) { // the undo points' pixels are reused
        const QImage before = p.Picture().Image().copy();
        const TColor colour = round % 2 ? kWall : kBrush;
        p.ClearAllWithUndo(colour, QStringLiteral("Annuller rydning"));
        QCOMPARE(p.InfoString(), QStringLiteral("Annuller rydning"));
        QCOMPARE(p.Picture().Image(), solid(50, 40, toQRgb(colour)));
        QCOMPARE(p.Surface(), p.Picture().Image());
        p.Undo();
        QCOMPARE(p.Picture().Image(), before);
        QCOMPARE(p.Surface(), before);
        p.Redo();
        QCOMPARE(p.Picture().Image(), solid(50, 40, toQRgb(colour)));
        QCOMPARE(p.Surface(), p.Picture().Image());
    }
}

void SharedScreenTest::colourOperationOnASharedScreen() {
    PaintProbe p;
    const QImage start = patterned(30, 20);
    p.show(start);
    QVERIFY(sharesPixels(p));
    p.Inverter();
    QVERIFY(p.Picture().Image() != start);
    QCOMPARE(p.Surface(), p.Picture().Image());
    p.Undo();
    QCOMPARE(p.Picture().Image(), start);
    QCOMPARE(p.Surface(), start);
}

ZK_TEST(SharedScreenTest)
#include "tst_sharedscreen.moc"
