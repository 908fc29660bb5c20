#include "asciipicture.h"
#include "imagepic/checkedint.h"
#include "paintprobe.h"
#include "testprogram.h"
#include "tst_patterns.h"

#include <QGuiApplication>
#include <QTest>
#include <climits>
#include <map>
#include <memory>

namespace {

// A white w x h picture and settings under which the colours alternate red,
// blue, red, ... so each figure's colour shows its order.
void prepare(PaintProbe& p, int w, int h) {
    p.show(ascii::Picture(QStringList(h, QString(w, '.'))));
    p.SetPenColor(0x0000FF);
    p.SetBrushColor(0xFF0000);
    p.SetFarveMetode(fmInterval);
    p.SetProduAntal(1 << 20);
}

} // namespace

// The run draws on a fresh drawn-object bitmap and merges it: the pattern is
// in the picture and on the screen, and stays the current object.
void ProduTest::runMergesThePatternAsTheCurrentObject() {
    PaintProbe p;
    prepare(p, 8, 7);
    p.SetCentrumX(0);
    p.SetToolNr(62);
    p.NewFocus(1, 1, 7, 6);
    p.SetModified(false);
    p.Rektangler();
    const QStringList expected{"........", ".rrrrrr.", ".bbbbbr.", ".rrrrbr.",
                               ".bbbbbr.", ".rrrrrr.", "........"};
    QVERIFY_PICTURE(p.Picture().Image(), QPoint(0, 0), expected);
    QVERIFY_PICTURE(p.Surface(), QPoint(0, 0), expected);
    QVERIFY_PICTURE(p.GetMetaBitmap().Image(), QPoint(0, 0), expected);
    QVERIFY(p.Modified());
    QVERIFY(p.MetaTrans());
    QCOMPARE(p.ObjektNr(), 62);
    QCOMPARE(p.PenColor(), TColor(0x0000FF)); // the pattern leaves the control's colours
}

// With the elliptic clip the rectangle's corners stay as they were; the
// circle fan is never clipped.
void ProduTest::ellipticClip() {
    PaintProbe p;
    prepare(p, 7, 7);
    p.SetSomEllipse(true);
    p.SetProduAntal(1);
    p.SetFarveMetode(fmRandom);
    p.SetPenColor(0);
    p.SetBrushColor(0);
    p.SetToolNr(60);
    p.NewFocus(0, 0, 7, 7);
    p.Prikker();
    const QImage& pic = p.Picture().Image();
    QCOMPARE(ascii::Rows(pic, QRect(0, 3, 7, 1)), QStringList{"#######"});
    for (QPoint corner : {QPoint(0, 0), QPoint(6, 0), QPoint(0, 6), QPoint(6, 6)})
        QCOMPARE(ascii::Rows(pic, QRect(corner, QSize(1, 1))), QStringList{"."});
    p.SetToolNr(80);
    p.show(ascii::Picture(QStringList(7, QString(7, '.'))));
    p.NewFocus(0, 0, 7, 7);
    p.SetPenWidth(1);
    p.CirkelVifte();
    QCOMPARE(ascii::Rows(p.Picture().Image(), QRect(6, 3, 1, 1)), QStringList{"#"});
}

// The colour line runs from the press point, and its rectangle is the line's
// grown by the pen width.
void ProduTest::colourLineKeepsItsDirection() {
    PaintProbe p;
    prepare(p, 12, 5);
    p.SetToolNr(50);
    p.NewFocus(10, 1, 1, 3);
    p.FadeStreg();
    QVERIFY_PICTURE(
        p.Picture().Image(), QPoint(0, 0),
        {"............", "........rbr.", "....rbrb....", "..rb........", "............"});
}

// An overflow in the run's arithmetic ends it with the checked error and
// leaves the picture as it was.
void ProduTest::overflowEndsTheRun() {
    PaintProbe p;
    prepare(p, 6, 6);
    p.SetFunkHojde(INT_MAX);
    p.SetToolNr(65);
    p.NewFocus(0, 0, 6, 6);
    QVERIFY_THROWS_EXCEPTION(PaintError, p.Funktioner());
    QVERIFY_PICTURE(p.Picture().Image(), QPoint(0, 0), QStringList(6, QString(6, '.')));
    QVERIFY(QGuiApplication::overrideCursor() == nullptr);
}

void ProduTest::autoPerformOnTheFocus_data() {
    QTest::addColumn<int>("toolNr");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("draws");
    QTest::newRow("dots") << 60 << "Annuller rektangel" << true;
    QTest::newRow("curves") << 65 << "Annuller rektangel" << true;
    QTest::newRow("ellipses") << 70 << "Annuller ellipse" << true;
    QTest::newRow("circle-fan") << 80 << "Annuller ellipse" << true;
    QTest::newRow("colour-line-has-none") << 50 << "Annuller sidste forandring" << false;
}

// MakeTool runs the pattern on the selected focus behind its own undo point.
void ProduTest::autoPerformOnTheFocus() {
    QFETCH(int, toolNr);
    QFETCH(bool, draws);
    PaintProbe p;
    prepare(p, 20, 20);
    const QImage before = p.Picture().Image();
    p.SelectAlt();
    p.MakeTool(toolNr, true);
    QTEST(p.InfoString(), "caption");
    QCOMPARE(p.Picture().Image() != before, draws);
    if (draws) {
        p.Undo();
        QCOMPARE(p.Picture().Image(), before);
    }
}

void ProduTest::mouseStrokeMatchesDirectCall_data() {
    QTest::addColumn<int>("toolNr");
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<QString>("caption");
    const QPoint a(2, 3), b(25, 18);
    QTest::newRow("colour-line-right-to-left") << 50 << b << a << "Annuller farvestreg";
    QTest::newRow("dots") << 60 << a << b << "Annuller rektangel";
    QTest::newRow("lines") << 61 << a << b << "Annuller rektangel";
    QTest::newRow("rectangles") << 62 << b << a << "Annuller rektangel";
    QTest::newRow("zooming-rectangles") << 63 << a << b << "Annuller rektangel";
    QTest::newRow("rectangle-fan") << 64 << a << b << "Annuller rektangel";
    QTest::newRow("function-curves") << 65 << a << b << "Annuller rektangel";
    QTest::newRow("ellipses") << 70 << a << b << "Annuller ellipse";
    QTest::newRow("zooming-ellipses") << 71 << a << b << "Annuller ellipse";
    QTest::newRow("circle-fan-square") << 80 << a << QPoint(17, 18) << "Annuller ellipse";
}

// A stroke with the mouse shows the band, takes it away and leaves the same
// pixels as the pattern called directly on the same corners, behind one undo
// point with the tool's caption.
void ProduTest::mouseStrokeMatchesDirectCall() {
    QFETCH(int, toolNr);
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    static const std::map<int, void (TImageProduTool::*)()> direct{
        {50, &TImageProduTool::FadeStreg},   {60, &TImageProduTool::Prikker},
        {61, &TImageProduTool::Linier},      {62, &TImageProduTool::Rektangler},
        {63, &TImageProduTool::ZoomRekter},  {64, &TImageProduTool::RektangelVifte},
        {65, &TImageProduTool::Funktioner},  {70, &TImageProduTool::Elipser},
        {71, &TImageProduTool::ZoomElipser}, {80, &TImageProduTool::CirkelVifte}};
    PaintProbe mouse, call;
    for (PaintProbe* p : {&mouse, &call}) {
        prepare(*p, 30, 22);
        p->SetFarveMetode(fmRandom);
        p->SetProduAntal(3);
        p->SetRandomSource(std::make_unique<RandomSource>(7));
        p->SetToolNr(toolNr);
    }
    const QImage before = mouse.Picture().Image();
    mouse.MouseDown(Qt::LeftButton, Qt::NoModifier, from.x(), from.y());
    mouse.MouseMove(Qt::NoModifier, (from.x() + to.x()) / 2, to.y());
    QVERIFY(mouse.Surface() != before); // the band shows
    mouse.MouseMove(Qt::NoModifier, to.x(), to.y());
    mouse.MouseUp(Qt::LeftButton, Qt::NoModifier, to.x(), to.y());

    call.NewFocus(from.x(), from.y(), to.x(), to.y());
    (call.*direct.at(toolNr))();

    QVERIFY(mouse.Picture().Image() != before);
    QCOMPARE(ascii::Rows(mouse.Picture().Image(), before.rect()),
             ascii::Rows(call.Picture().Image(), before.rect()));
    QCOMPARE(mouse.Surface(), mouse.Picture().Image()); // no band left behind
    QTEST(mouse.InfoString(), "caption");
    mouse.Undo();
    QCOMPARE(mouse.Picture().Image(), before);
}

ZK_TEST(ProduTest)
