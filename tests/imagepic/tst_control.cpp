/*
 * Qt Test cases that drive a PaintProbe through its setters, mouse calls, timer ticks and event
 * callbacks, then compare its state, the screen surface and the reported values with expected
 * ones. Most tests call show() with a generated image, copy the surface, act by dragging,
 * clicking, NewFocusRect or MakeTool, and then check the focus fields and whether the surface
 * matches the copy. Callbacks such as OnFocusEnd, OnAutoPerform and OnObjekt are lambdas that
 * write into local counters or lists, so each test sees exactly the events its own actions fire.
 * Data-driven cases pair a _data slot that fills a table with a slot that fetches one row per run.
 */
#include "imagepic/cursortable.h"
#include "paintprobe.h"
#include "testprogram.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTest>

// Registers the enum with QMetaType so QTest::addColumn<TFocusType> and QFETCH can carry it in
// data tables.
Q_DECLARE_METATYPE(TFocusType)

class ControlTest : public QObject {
    Q_OBJECT
private slots:
    void startsWithItsDefaults();
    void cursorsAreRegistered();
    void toolNumberSetsTheCursor();
    void dragReportsOrderedFocus();
    void rightButtonWithFocusToolDoesNothing();
    void removingFocusRestoresSurface_data();
    void removingFocusRestoresSurface();
    void animationAlternatesAndReports();
    void focusTypeChangeWaitsForNextFocus_data();
    void focusTypeChangeWaitsForNextFocus();
    void repaintKeepsModifiedAndFocus();
    void newFocusRectKeepsCornerOrder();
    void newFocusDoesNotReportEnd();
    void focusBeyond32BitsIsAnError_data();
    void focusBeyond32BitsIsAnError();
    void clickWithoutDragDropsFocus();
    void makeToolWithBorderFocus();
    void makeToolSprayMovesFirstCorner();
    void makeToolWithoutAutoperformRemovesFocus();
    void toolRowsKeepStrokeAndFocusCaptions_data();
    void toolRowsKeepStrokeAndFocusCaptions();
    void randomSourceIsSeedableAndReplaceable();
    void rightStrokeSwapsColoursForItsDuration();
    void pixelInfoReportsScreenColour();
    void fillToolReportsPositionAtRelease();
    void selectAltSelectsWholePicture();
    void polyXYWithoutPoints();
    void polyIndexIsRangeChecked();
    void freeFormCopiesInsideOutline();
    void freeFormClickCopiesEmptyArea();
    void freeFormStopsAt990Points();
    void setNytRCopiesStretched();
    void setPictureNullEmpties();
};

// A fresh probe, with no picture shown, must expose every default the control starts with: Danish
// as the language, so captions start in Danish, and an empty picture with no undo, redo, scaling
// or editing.
void ControlTest::startsWithItsDefaults() {
    PaintProbe p;
    QCOMPARE(p.Width(), 100);
    QCOMPARE(p.Height(), 100);
    QCOMPARE(p.ToolNr(), 0);
    QCOMPARE(p.Sprog(), stDansk);
    QCOMPARE(p.JpgKvalitet(), 100);
    QCOMPARE(p.Papirfarve(), kWhite);
    QCOMPARE(p.PenColor(), kBlack);
    QCOMPARE(p.BrushColor(), kWhite);
    QCOMPARE(p.RamFarveSkygge(), TColor(0x808080));
    QCOMPARE(p.RamFarveLys(), TColor(0xC0C0C0));
    QCOMPARE(p.FocusType(), ftMove);
    QCOMPARE(p.FocusLine(), PenStyle::Dot);
    QCOMPARE(p.InfoString(), QString("Annuller sidste forandring"));
    QVERIFY(p.PasteToFocus());
    QVERIFY(!p.CanUndo() && !p.CanRedo() && !p.CanScale() && !p.CanEdit());
    QVERIFY(p.Picture().Empty());
    QCOMPARE(p.Cursor(), 0); // untouched until ToolNr is assigned
}

// Cursor numbers 4 through 39 must all be in the table, each 32 by 32 pixels and drawn only in
// black and white.
void ControlTest::cursorsAreRegistered() {
    PaintProbe p;
    int count = 0;
    for (int n = 4; n <= 39; ++n) {
        const CursorPicture* c = cursortable::Find(n);
        QVERIFY2(c, qPrintable(QString::number(n)));
        QCOMPARE(c->Picture.size(), QSize(32, 32));
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) {
                const QRgb px = c->Picture.pixel(x, y);
                // Each pixel is either fully transparent or has RGB that is pure black or pure
                // white.
                QVERIFY(qAlpha(px) == 0 || (px & 0xFFFFFF) == 0 || (px & 0xFFFFFF) == 0xFFFFFF);
            }
        ++count;
    }
    // 39 - 4 + 1 gives 36 entries, so no number in the range is skipped.
    QCOMPARE(count, 36);
    QCOMPARE(cursortable::Find(4)->Hotspot, QPoint(15, 15));
    QCOMPARE(cursortable::Find(13)->Hotspot, QPoint(4, 24));
    QCOMPARE(cursortable::Find(15)->Hotspot, QPoint(15, 6));
    QCOMPARE(cursortable::Find(37)->Hotspot, QPoint(15, 13));
    QCOMPARE(cursortable::Find(38)->Hotspot, QPoint(3, 3));
    QCOMPARE(cursortable::Find(5)->Hotspot, QPoint(0, 0));
    // A lookup by name must reach the same table as a lookup by number.
    QCOMPARE(cursortable::FindByName("cuellipse")->Number, 19);
}

// SetToolNr maps the tool number to a cursor number and fires OnCursor on every call, even when
// the cursor does not change. Tool 0 gives cursor 4 and tool 101 gives cursor 38.
void ControlTest::toolNumberSetsTheCursor() {
    PaintProbe p;
    QList<int> reported;
    p.OnCursor = [&](QObject*, int c) { reported << c; };
    p.SetToolNr(0);
    QCOMPARE(p.Cursor(), 4);
    p.SetToolNr(55); // outside the table: cursor stays, event still fires
    QCOMPARE(p.Cursor(), 4);
    p.SetToolNr(101);
    QCOMPARE(p.Cursor(), 38);
    // Three calls give three reports, including the unchanged 4 for tool 55.
    QCOMPARE(reported, QList<int>({4, 4, 38}));
}

// The drag runs from bottom right (50,40) to top left (10,20). Both the reported rectangle and the
// focus fields come out with sorted corners, with Bredde 50 - 10 = 40 and Hojde 40 - 20 = 20. NytR
// is that size placed at the origin.
void ControlTest::dragReportsOrderedFocus() {
    PaintProbe p;
    p.show(patterned(100, 80));
    p.SetFocusType(ftNormal);
    TRect ended;
    int ends = 0;
    p.OnFocusEnd = [&](QObject*, const TRect& r) { ended = r, ++ends; };
    p.drag({50, 40}, {10, 20});
    QCOMPARE(ends, 1);
    QCOMPARE(ended, Rect(10, 20, 50, 40));
    const FocusFields f = p.Focus();
    QCOMPARE(QList<int>({f.X1, f.Y1, f.X2, f.Y2, f.Bredde, f.Hojde}),
             QList<int>({10, 20, 50, 40, 40, 20}));
    QCOMPARE(f.NytR, Rect(0, 0, 40, 20));
    QVERIFY(p.Selected());
}

// A right-button drag with the default tool 0 must not create a focus, fire OnFocusEnd or change
// the surface.
void ControlTest::rightButtonWithFocusToolDoesNothing() {
    PaintProbe p;
    p.show(patterned(100, 80));
    const QImage before = p.Surface().copy();
    int ends = 0;
    p.OnFocusEnd = [&](QObject*, const TRect&) { ++ends; };
    p.drag({10, 10}, {60, 50}, Qt::RightButton);
    QCOMPARE(ends, 0);
    QVERIFY(!p.Selected());
    QCOMPARE(p.Surface(), before);
}

// Each row gives a focus style, a number of timer ticks before the focus is removed, and whether
// the focus comes from SelectAlt rather than a drag. Two ticks bring a moving outline back to its
// first phase, so 0 and 1 ticks end in different phases, and 5 ticks end in the same phase as 1.
void ControlTest::removingFocusRestoresSurface_data() {
    QTest::addColumn<TFocusType>("type");
    QTest::addColumn<int>("ticks");
    QTest::addColumn<bool>("selectAlt");
    QTest::newRow("normal") << ftNormal << 0 << false;
    QTest::newRow("invers") << ftInvers << 0 << false;
    QTest::newRow("move-phase-D+S") << ftMove << 0 << false;
    QTest::newRow("move-phase-D") << ftMove << 1 << false;
    QTest::newRow("move-after-many-ticks") << ftMove << 5 << false;
    QTest::newRow("move-selectalt-not-animated") << ftMove << 0 << true;
    QTest::newRow("normal-selectalt") << ftNormal << 0 << true;
}

// Whatever the style and the animation phase, FjernFocus must restore exactly the surface that was
// there before the focus was drawn.
void ControlTest::removingFocusRestoresSurface() {
    QFETCH(TFocusType, type);
    QFETCH(int, ticks);
    QFETCH(bool, selectAlt);
    PaintProbe p;
    p.show(patterned(90, 70));
    p.SetFocusType(type);
    const QImage before = p.Surface().copy();
    if (selectAlt)
        p.SelectAlt();
    else
        p.drag({60, 50}, {12, 8});
    QVERIFY(p.Selected());
    // The outline must really be on screen, or the restore check would prove nothing.
    QVERIFY(p.Surface() != before);
    for (int i = 0; i < ticks; ++i)
        p.OnTimer();
    p.FjernFocus();
    QVERIFY(!p.Selected());
    QCOMPARE(p.Surface(), before);
    // The picture itself never carries the outline.
    QCOMPARE(p.Picture().Image(), patterned(90, 70));
}

// A drag with the default ftMove style gives an animated focus. Each OnTimer call switches the
// outline's phase and fires OnAutoPerform with newPicture false, and two calls bring back the
// first image.
void ControlTest::animationAlternatesAndReports() {
    PaintProbe p;
    p.show(patterned(90, 70));
    p.drag({10, 10}, {60, 50});
    QVERIFY(p.FocusAnimating());
    int performed = 0;
    bool anyNew = false;
    p.OnAutoPerform = [&](QObject*, bool newPicture) {
        anyNew = anyNew || newPicture;
        ++performed;
    };
    const QImage phase1 = p.Surface().copy();
    p.OnTimer();
    const QImage phase2 = p.Surface().copy();
    QVERIFY(phase1 != phase2);
    p.OnTimer();
    QCOMPARE(p.Surface(), phase1);
    QCOMPARE(performed, 2);
    // This waits up to 2000 ms in the event loop, so the control's own timer must fire at least
    // once more.
    QTRY_VERIFY_WITH_TIMEOUT(performed >= 3, 2000); // the real timer ticks too
    QVERIFY(!anyNew);
    // Any mouse press ends the animation.
    p.MouseDown(Qt::LeftButton, Qt::NoModifier, 5, 5); // every press stops it
    QVERIFY(!p.FocusAnimating());
}

// Each row gives the style the first focus is drawn in and the style set while that focus is still
// on screen.
void ControlTest::focusTypeChangeWaitsForNextFocus_data() {
    QTest::addColumn<TFocusType>("from");
    QTest::addColumn<TFocusType>("to");
    QTest::newRow("move-to-normal") << ftMove << ftNormal;
    QTest::newRow("normal-to-move") << ftNormal << ftMove;
    QTest::newRow("invers-to-normal") << ftInvers << ftNormal;
}

// A new style applies from the next focus on: the one on screen is still
// animated and removed in the style it was drawn in.
void ControlTest::focusTypeChangeWaitsForNextFocus() {
    QFETCH(TFocusType, from);
    QFETCH(TFocusType, to);
    PaintProbe p;
    p.show(patterned(90, 70));
    const QImage before = p.Surface().copy();
    p.SetFocusType(from);
    p.drag({10, 10}, {60, 50});
    // Only an animated focus gets a tick, so that its removal happens in a later phase than the
    // one it was drawn in.
    const bool animated = p.FocusAnimating();
    if (animated)
        p.OnTimer();
    p.SetFocusType(to);
    // Setting the style must neither start nor stop the animation of the focus already on screen.
    QCOMPARE(p.FocusAnimating(), animated);
    p.FjernFocus();
    QVERIFY(!p.FocusAnimating());
    QCOMPARE(p.Surface(), before);
    p.drag({10, 10}, {60, 50});
    // The second focus uses the new style and animates only if that style is ftMove.
    QCOMPARE(p.FocusAnimating(), to == ftMove);
    p.FjernFocus();
    QCOMPARE(p.Surface(), before);
}

// Invalidate and Update redraw the surface without clearing Modified, without dropping the focus
// and without stopping its animation. The redrawn surface, outline included, must equal the one
// shown before.
void ControlTest::repaintKeepsModifiedAndFocus() {
    PaintProbe p;
    p.show(patterned(90, 70));
    p.drag({10, 10}, {60, 50});
    p.SetModified(false);
    const QImage shown = p.Surface().copy();
    p.Invalidate();
    p.Update();
    QVERIFY(!p.Modified());
    QVERIFY(p.Selected());
    QVERIFY(p.FocusAnimating());
    QCOMPARE(p.Surface(), shown);
}

// The corners are passed in reverse order. OnFocusEnd reports them as given, and Bredde and Hojde
// become 10 - 30 = -20. OnAutoPerform fires once, and GetFocusXY still returns the sorted corners
// 10,10,30,30.
void ControlTest::newFocusRectKeepsCornerOrder() {
    PaintProbe p;
    p.show(patterned(90, 70));
    TRect ended;
    int performed = 0;
    p.OnFocusEnd = [&](QObject*, const TRect& r) { ended = r; };
    p.OnAutoPerform = [&](QObject*, bool) { ++performed; };
    p.NewFocusRect(30, 30, 10, 10);
    QCOMPARE(ended, Rect(30, 30, 10, 10));
    QCOMPARE(p.Focus().Bredde, -20);
    QCOMPARE(p.Focus().Hojde, -20);
    QCOMPARE(performed, 1);
    int x1, y1, x2, y2;
    p.GetFocusXY(x1, y1, x2, y2);
    QCOMPARE(QList<int>({x1, y1, x2, y2}), QList<int>({10, 10, 30, 30}));
}

// NewFocus selects without firing OnFocusEnd. NytR is 25 - 5 = 20 wide and 36 - 6 = 30 high.
void ControlTest::newFocusDoesNotReportEnd() {
    PaintProbe p;
    p.show(patterned(90, 70));
    int ends = 0;
    p.OnFocusEnd = [&](QObject*, const TRect&) { ++ends; };
    p.NewFocus(5, 6, 25, 36);
    QCOMPARE(ends, 0);
    QVERIFY(p.Selected());
    QCOMPARE(p.Focus().NytR, Rect(0, 0, 20, 30));
    p.FjernFocus();
    p.DefFocusRect(1, 2, 3, 4); // sets only
    QVERIFY(!p.Selected());
    QCOMPARE(p.GetFocusRect(), Rect(0, 0, 90, 70)); // whole picture without a focus
}

// Both an unanimated style and the animated ftMove style must reject the oversized corners.
void ControlTest::focusBeyond32BitsIsAnError_data() {
    QTest::addColumn<TFocusType>("type");
    QTest::newRow("normal") << ftNormal;
    QTest::newRow("move") << ftMove;
}

// Corners whose distance does not fit in 32 bits end the call with an error
// before anything is drawn, instead of drawing with a wrapped size.
void ControlTest::focusBeyond32BitsIsAnError() {
    QFETCH(TFocusType, type);
    // 2147483000 - (-2147483000) = 4294966000 does not fit in a 32-bit int, so converting the
    // rectangle throws PaintError.
    QVERIFY_THROWS_EXCEPTION(PaintError, Rect(-2147483000, 0, 2147483000, 10).toQRect());
    PaintProbe p;
    p.show(patterned(60, 40));
    p.SetFocusType(type);
    const QImage before = p.Surface().copy();
    QVERIFY_THROWS_EXCEPTION(PaintError, p.NewFocusRect(-2147483000, 0, 2147483000, 10));
    // The same overflow on the vertical axis, with the corners in reverse order.
    QVERIFY_THROWS_EXCEPTION(PaintError, p.NewFocus(0, 2147483000, 10, -2147483000));
    // After the exceptions there is no focus, the surface is untouched and the screen pen is left
    // in Copy mode.
    QVERIFY(!p.Selected());
    QCOMPARE(p.Surface(), before);
    QCOMPARE(p.ScreenCanvas().Pen.Mode, PenMode::Copy);
}

// A press and release on the same point must not make a focus or fire OnFocusEnd. OnObjekt fires
// twice, first with -2 and then with -1.
void ControlTest::clickWithoutDragDropsFocus() {
    PaintProbe p;
    p.show(patterned(90, 70));
    const QImage before = p.Surface().copy();
    int ends = 0;
    QList<int> objects;
    p.OnFocusEnd = [&](QObject*, const TRect&) { ++ends; };
    p.OnObjekt = [&](QObject*, bool, int nr) { objects << nr; };
    p.MouseDown(Qt::LeftButton, Qt::NoModifier, 20, 20);
    p.MouseUp(Qt::LeftButton, Qt::NoModifier, 20, 20);
    QCOMPARE(ends, 0);
    QCOMPARE(objects, QList<int>({-2, -1}));
    QVERIFY(!p.Selected());
    QCOMPARE(p.Surface(), before);
}

// Without a focus, MakeTool(-1, true) keeps the current tool 3 and draws it on a rectangle inset
// from the 200x150 picture: 5 px on the left, right and bottom and 10 px at the top, which gives
// (5,10)-(195,145). The undo caption comes from the tool's row in the current language.
void ControlTest::makeToolWithBorderFocus() {
    PaintProbe p;
    p.SetSize(200, 150);
    p.NewBitmap(200, 150);
    p.SetToolNr(3);
    TRect ended;
    p.OnFocusEnd = [&](QObject*, const TRect& r) { ended = r; };
    p.MakeTool(-1, true);
    QCOMPARE(ended, Rect(5, 10, 195, 145));
    QCOMPARE(p.ToolNr(), 3);
    QCOMPARE(p.InfoString(), QString("Annuller rektangel"));
    QVERIFY(p.CanUndo());
    p.SetSprog(stEngelsk);
    p.MakeTool(-1, true);
    QCOMPARE(p.InfoString(), QString("Undo rectangle"));
}

// The spray tool moves the first corner of the (10,10)-(21,31) focus to its centre, using integer
// halves: (10+21)/2 = 15 and (10+31)/2 = 20.
void ControlTest::makeToolSprayMovesFirstCorner() {
    PaintProbe p;
    p.show(patterned(60, 60));
    p.NewFocusRect(10, 10, 21, 31);
    p.MakeTool(22, true);
    QCOMPARE(p.Focus().X1, 15);
    QCOMPARE(p.Focus().Y1, 20);
    QCOMPARE(p.InfoString(), QString("Annuller spray"));
    p.NewFocusRect(10, 10, 50, 31);
    p.MakeTool(33, true); // arrows run through the vertical middle
    // The vertical middle of 10..31 is row 20, so the arrow's shaft passes through pixel (11,20).
    QCOMPARE(p.Picture().canvas().Pixel(11, 20), kBlack);
    // The drawn arrow leaves its rectangle: grown by half the head and the pen.
    QCOMPARE(p.Focus().FR, Rect(5, 15, 55, 25));
}

// Each row gives a tool number and its Danish stroke and on-focus captions. An empty string means
// the row has no caption of that kind.
void ControlTest::toolRowsKeepStrokeAndFocusCaptions_data() {
    QTest::addColumn<int>("tool");
    QTest::addColumn<QString>("stroke");
    QTest::addColumn<QString>("onFocus");
    QTest::newRow("filled-arrow") << 34 << "Annuller fyldt pil"
                                  << "Annuller pil";
    QTest::newRow("special-frame") << 31 << "Annuller specialramme"
                                   << "Annuller special ramme";
    QTest::newRow("line-only-strokes") << 2 << "Annuller streg"
                                       << "";
    QTest::newRow("focus-none") << 0 << ""
                                << "";
}

void ControlTest::toolRowsKeepStrokeAndFocusCaptions() {
    QFETCH(int, tool);
    QFETCH(QString, stroke);
    QFETCH(QString, onFocus);
    const ToolRow* row = FindTool(tool);
    QVERIFY(row);
    QCOMPARE(QString::fromUtf8(row->Stroke.Dansk), stroke);
    QCOMPARE(QString::fromUtf8(row->OnFocus.Dansk), onFocus);
    // 55 has no row in the tool table, just as it has no cursor.
    QVERIFY(!FindTool(55));
}

// Seeding with the same value repeats the sequence, and Random(0) returns 0. SetRandomSource swaps
// in a subclass, here one that returns range - 1, so 255 gives 254.
void ControlTest::randomSourceIsSeedableAndReplaceable() {
    PaintProbe p;
    p.Random().Seed(7);
    const int first = p.Random().Random(1000), second = p.Random().Random(1000);
    p.Random().Seed(7);
    QCOMPARE(p.Random().Random(1000), first);
    QCOMPARE(p.Random().Random(1000), second);
    QCOMPARE(p.Random().Random(0), 0);
    struct Fixed : RandomSource {
        int Random(int range) override { return range - 1; }
    };
    p.SetRandomSource(std::make_unique<Fixed>());
    QCOMPARE(p.Random().Random(255), 254);
}

// With autoperform false, MakeTool removes the focus without drawing, so there is nothing to undo
// and the surface is restored.
void ControlTest::makeToolWithoutAutoperformRemovesFocus() {
    PaintProbe p;
    p.show(patterned(60, 60));
    const QImage before = p.Surface().copy();
    p.NewFocusRect(10, 10, 40, 40);
    p.MakeTool(3, false);
    QVERIFY(!p.Selected());
    QVERIFY(!p.CanUndo());
    QCOMPARE(p.Surface(), before);
    p.MakeTool(7, true); // no focus: only the tool changes
    QCOMPARE(p.ToolNr(), 7);
    QVERIFY(!p.CanUndo());
}

// With tool 4, a right-button stroke swaps pen and brush colours while the button is held. The
// probe's pen and the screen canvas pen become green and the picture's brush becomes blue, and the
// release swaps them back.
void ControlTest::rightStrokeSwapsColoursForItsDuration() {
    PaintProbe p;
    p.show(patterned(60, 60));
    p.SetPenColor(0x0000FF);
    p.SetBrushColor(0x00FF00);
    p.SetToolNr(4);
    p.MouseDown(Qt::RightButton, Qt::NoModifier, 5, 5);
    QCOMPARE(p.PenColor(), TColor(0x00FF00));
    QCOMPARE(p.ScreenCanvas().Pen.Color, TColor(0x00FF00));
    QCOMPARE(p.Picture().canvas().Brush.Color, TColor(0x0000FF));
    p.MouseUp(Qt::RightButton, Qt::NoModifier, 20, 20);
    QCOMPARE(p.PenColor(), TColor(0x0000FF));
    QCOMPARE(p.BrushColor(), TColor(0x00FF00));
}

// Tool 100 reports the clicked pixel's position, its screen RGB bytes and a TColor. That TColor
// keeps red in its low byte, so 10,20,30 becomes 0x1E140A. The pen colour stays the same and no
// stroke starts.
void ControlTest::pixelInfoReportsScreenColour() {
    PaintProbe p;
    QImage img(20, 20, QImage::Format_RGB32);
    img.fill(qRgb(10, 20, 30));
    p.show(img);
    p.SetToolNr(100);
    p.SetPenColor(0x0000FF);
    QList<QVariant> got;
    p.OnPixelInfo = [&](QObject*, int x, int y, quint8 r, quint8 g, quint8 b, TColor f,
                        Qt::MouseButton button) { got = {x, y, r, g, b, f, int(button)}; };
    p.MouseDown(Qt::RightButton, Qt::NoModifier, 3, 4);
    QCOMPARE(got, QList<QVariant>({3, 4, quint8(10), quint8(20), quint8(30), TColor(0x1E140A),
                                   int(Qt::RightButton)}));
    QCOMPARE(p.PenColor(), TColor(0x0000FF));
    QCOMPARE(p.stroke(), 0);
}

// The fill tool 20 reports OnPosition once, at the release and not at the press.
void ControlTest::fillToolReportsPositionAtRelease() {
    PaintProbe p;
    p.show(patterned(60, 60));
    p.SetToolNr(20);
    QList<QPoint> positions;
    p.OnPosition = [&](QObject*, int x, int y) { positions << QPoint(x, y); };
    p.MouseDown(Qt::LeftButton, Qt::NoModifier, 7, 8);
    QVERIFY(positions.isEmpty());
    p.MouseUp(Qt::LeftButton, Qt::NoModifier, 7, 8);
    QCOMPARE(positions.size(), 1);
}

// SelectAlt selects the whole 64x48 picture and reports it through OnFocusEnd. The focus is not
// animated, and OnObjekt fires once with -2.
void ControlTest::selectAltSelectsWholePicture() {
    PaintProbe p;
    p.show(patterned(64, 48));
    TRect ended;
    QList<int> objects;
    p.OnFocusEnd = [&](QObject*, const TRect& r) { ended = r; };
    p.OnObjekt = [&](QObject*, bool, int nr) { objects << nr; };
    p.SelectAlt();
    QCOMPARE(ended, Rect(0, 0, 64, 48));
    QVERIFY(p.Selected());
    QVERIFY(!p.FocusAnimating());
    QCOMPARE(objects, QList<int>({-2}));
}

// With no points, PolyXY leaves X1 and Y1 at -10000 and X2 and Y2 at 10000. The points used start
// at index 1. With two of them the focus is their bounding box: x from 2 to 7 and y from 3 to 9.
void ControlTest::polyXYWithoutPoints() {
    PaintProbe p;
    p.SetPolyCount(0);
    p.PolyXY();
    const FocusFields f = p.Focus();
    QCOMPARE(QList<int>({f.X1, f.X2, f.Y1, f.Y2}), QList<int>({-10000, 10000, -10000, 10000}));
    p.points()[1] = QPoint(7, 3);
    p.points()[2] = QPoint(2, 9);
    p.SetPolyCount(2);
    p.PolyXY();
    QCOMPARE(QList<int>({p.Focus().X1, p.Focus().Y1, p.Focus().X2, p.Focus().Y2}),
             QList<int>({2, 3, 7, 9}));
}

// Point indices 0 through 1000 are valid, and anything outside throws PaintError.
void ControlTest::polyIndexIsRangeChecked() {
    PaintProbe p;
    p.points()[1000] = QPoint(1, 1);
    QVERIFY_THROWS_EXCEPTION(PaintError, p.points()[1001]);
    QVERIFY_THROWS_EXCEPTION(PaintError, p.points()[-1]);
}

// The free-form tool 101 outlines a quadrilateral on solid blue. The outline shows while drawing,
// and the release restores the surface and fires OnCopy once. The clipboard image spans the
// outline's bounds, 10..40 by 10..41, which gives 30x31. Pixels outside the outline take
// TransFarve, and the point count drops back to 0.
void ControlTest::freeFormCopiesInsideOutline() {
    PaintProbe p;
    QImage img(60, 60, QImage::Format_RGB32);
    img.fill(qRgb(0, 0, 200));
    p.show(img);
    p.SetToolNr(101);
    p.SetTransFarve(kWhite);
    const QImage before = p.Surface().copy();
    int copies = 0;
    p.OnCopy = [&](QObject*, const Bitmap&) { ++copies; };
    p.MouseDown(Qt::LeftButton, Qt::NoModifier, 10, 10);
    p.MouseMove(Qt::NoModifier, 40, 12);
    p.MouseMove(Qt::NoModifier, 38, 41);
    p.MouseMove(Qt::NoModifier, 12, 40);
    QVERIFY(p.Surface() != before); // the outline shows while drawing
    p.MouseUp(Qt::LeftButton, Qt::NoModifier, 12, 40);
    QCOMPARE(p.Surface(), before);
    QCOMPARE(copies, 1);
    const QImage copied =
        QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(copied.size(), QSize(30, 31));
    QCOMPARE(copied.pixel(15, 15), qRgb(0, 0, 200));    // inside: the screen's pixels
    QCOMPARE(copied.pixel(29, 0), qRgb(255, 255, 255)); // outside the outline: TransFarve
    QCOMPARE(p.PolyCount(), 0);
}

// A click with the free-form tool gives a zero-size focus and an empty edit bitmap.
void ControlTest::freeFormClickCopiesEmptyArea() {
    PaintProbe p;
    p.show(patterned(40, 40));
    p.SetToolNr(101);
    p.MouseDown(Qt::LeftButton, Qt::NoModifier, 10, 10);
    p.MouseUp(Qt::LeftButton, Qt::NoModifier, 10, 10);
    QCOMPARE(p.Focus().Bredde, 0);
    QCOMPARE(p.Focus().Hojde, 0);
    QVERIFY(p.GetEditBitmap().Empty());
}

// A first move along the starting row adds no point. The 995 diagonal moves then run into the
// point limit: OnFriFocus fires once with noNew set to true, one copy is made, the stroke ends,
// the free-form tool switches off and the surface is restored. Neither the later release nor a
// fresh stroke copies anything more.
void ControlTest::freeFormStopsAt990Points() {
    PaintProbe p;
    p.SetSize(1000, 1000);
    p.NewBitmap(1000, 1000);
    p.SetToolNr(101);
    const QImage before = p.Surface().copy();
    int stops = 0, copies = 0;
    bool passedOn = false;
    p.OnFriFocus = [&](QObject*, bool& noNew) {
        ++stops;
        passedOn = noNew;
    };
    p.OnCopy = [&](QObject*, const Bitmap&) { ++copies; };
    p.MouseDown(Qt::LeftButton, Qt::NoModifier, 0, 0);
    p.MouseMove(Qt::NoModifier, 500, 0); // along a row: stretches the last segment
    QCOMPARE(p.PolyCount(), 0);
    for (int i = 1; i <= 995; ++i)
        p.MouseMove(Qt::NoModifier, i, i);
    QCOMPARE(stops, 1);
    QVERIFY(passedOn);
    QCOMPARE(copies, 1);
    QCOMPARE(p.stroke(), 0);
    QVERIFY(p.friFocusOff());
    QCOMPARE(p.Surface(), before);
    p.MouseUp(Qt::LeftButton, Qt::NoModifier, 995, 995);
    QCOMPARE(copies, 1);
    p.MouseDown(Qt::LeftButton, Qt::NoModifier, 5, 5); // switched off for good
    p.MouseMove(Qt::NoModifier, 50, 60);
    p.MouseUp(Qt::LeftButton, Qt::NoModifier, 50, 60);
    QCOMPARE(copies, 1);
    QCOMPARE(p.Surface(), before);
}

// After a (0,0)-(40,40) focus on a red picture, setNytR(20,30) copies a 70x100 image to the
// clipboard. It is red up to (19,29) and white from (20,30) on.
void ControlTest::setNytRCopiesStretched() {
    PaintProbe p;
    QImage img(80, 80, QImage::Format_RGB32);
    img.fill(qRgb(200, 0, 0));
    p.show(img);
    p.NewFocusRect(0, 0, 40, 40);
    p.setNytR(20, 30);
    const QImage copied =
        QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(copied.size(), QSize(70, 100));
    QCOMPARE(copied.pixel(19, 29), qRgb(200, 0, 0));
    QCOMPARE(copied.pixel(20, 30), qRgb(255, 255, 255));
}

// SetPicture with a null Bitmap pointer empties the picture, so Width and Height drop to 0. The
// cast picks the Bitmap pointer overload.
void ControlTest::setPictureNullEmpties() {
    PaintProbe p;
    p.show(patterned(30, 20));
    QCOMPARE(p.Width(), 30);
    p.SetPicture(static_cast<const Bitmap*>(nullptr));
    QVERIFY(p.Picture().Empty());
    QCOMPARE(p.Width(), 0);
    QCOMPARE(p.Height(), 0);
}

ZK_TEST(ControlTest)
#include "tst_control.moc"
