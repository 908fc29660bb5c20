/*
 * Tests drive a PictureEditor through its toolbar, colour bar, settings panel, named actions and
 * view, then compare its picture with a TImagePic given the same tool, colours, setting and
 * picture points directly. Helpers turn picture points into view points at a zoom, send a press,
 * two moves and a release, set panel controls by object name, and refresh an action's state before
 * triggering it. File and parameter dialogs are answered by ScriptedEditorDialogs, whose fields a
 * test sets before the command that asks; other messages go through ScriptedDialogs. Both dialog
 * objects are members of the test class, so a value one test sets stays until another test sets it
 * again.
 */
#include "actionupdates.h"
#include "dialogdriver.h"
#include "imagepic/imagepic.h"
#include "imagepic/imagepicscroller.h"
#include "imagepic/imagepicview.h"
#include "imagepic/text/tekstx.h"
#include "imagepic/tools/tooltable.h"
#include "info/infoform.h"
#include "pictureeditor/colourbar.h"
#include "pictureeditor/colourbutton.h"
#include "pictureeditor/editordialogs.h"
#include "pictureeditor/editormenus.h"
#include "pictureeditor/editortoolbar.h"
#include "pictureeditor/editortools.h"
#include "pictureeditor/pictureeditor.h"
#include "pictureeditor/settingsform.h"
#include "pictureeditor/settingspanel.h"
#include "pictures.h"
#include "scripteddialogs.h"
#include "testprogram.h"
#include "toolkit/action.h"

#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <cmath>

using pictureeditor::PictureEditor;

namespace {

// One setting of the side panel: the control named after its property and
// the value to give it.
struct Setting {
    // The default leaves the name empty, which makes apply do nothing; QTest data columns also
    // need a default-constructible type.
    Setting() = default;
    // The text is used only by a lines-of-text control; the other controls use the value.
    Setting(const char* n, int v, const char* t = "")
        : name(QString::fromUtf8(n)), value(v), text(QString::fromUtf8(t)) {}
    QString name;
    int value = 0;
    QString text; // for the lines of text
};

// The view point that stands for picture point `p` at zoom `z`: the middle of
// the pixel when it is enlarged, the pixel itself when it is reduced (then
// only points the view can reach are used).
QPoint viewPoint(QPoint p, double z) {
    // Enlarged example at zoom 2: picture point (6, 8) gives floor(6.5 × 2) = 13 and floor(8.5 ×
    // 2) = 17, so view point (13, 17). Reduced example at zoom 0.5: (4, 6) gives lround(2) = 2 and
    // lround(3) = 3, so (2, 3).
    if (z >= 1)
        return QPoint(int(std::floor((p.x() + 0.5) * z)), int(std::floor((p.y() + 0.5) * z)));
    return QPoint(int(std::lround(p.x() * z)), int(std::lround(p.y() * z)));
}

// A press at `from`, moves to the middle and to `to`, and the release there:
// picture points, shown at zoom `z`.
void drag(QWidget* view, Qt::MouseButton button, QPoint from, QPoint to, double z = 1) {
    // The middle is taken from the picture points before from and to are turned into view points.
    // QPoint division rounds, so (5, 5) and (30, 20) give the middle (18, 13).
    const QPoint mid = viewPoint((from + to) / 2, z);
    from = viewPoint(from, z);
    to = viewPoint(to, z);
    QTest::mousePress(view, button, Qt::NoModifier, from);
    // The moves are built by hand so that each one reports the pressed button among the held
    // buttons, with no button of its own, as a move during a real drag does.
    for (const QPoint& p : {mid, to}) {
        QMouseEvent move(QEvent::MouseMove, QPointF(p), view->mapToGlobal(QPointF(p)), Qt::NoButton,
                         button, Qt::NoModifier);
        QCoreApplication::sendEvent(view, &move);
    }
    QTest::mouseRelease(view, button, Qt::NoModifier, to);
}

// Controls are looked up by object name, first as a spin box (value), then as a combo box (value
// as index), then as a plain text edit (text). An empty name does nothing. An unknown name records
// a failure, and QFAIL returns from this helper only.
void apply(QWidget* panel, const Setting& s) {
    if (s.name.isEmpty())
        return;
    if (auto* spin = panel->findChild<QSpinBox*>(s.name))
        spin->setValue(s.value);
    else if (auto* combo = panel->findChild<QComboBox*>(s.name))
        combo->setCurrentIndex(s.value);
    else if (auto* lines = panel->findChild<QPlainTextEdit*>(s.name))
        lines->setPlainText(s.text);
    else
        QFAIL(qPrintable("no setting " + s.name));
}

// Returns null when no action has that name, and then nothing is triggered;
// menuOperationsMatchTheComponent checks the returned pointer to catch a missing action.
QAction* command(PictureEditor& e, const char* name) {
    auto* a = e.findChild<toolkit::Action*>(QString::fromLatin1(name));
    if (a) {
        a->runUpdate(); // as when the program is next idle
        a->trigger();
    }
    return a;
}

// The answers a parameter dialog gets, by the name of its row: numbers and
// choices by value, colours as chosen in the colour dialog.
struct Answers {
    // Keyed by the object name of a form row; each value goes through apply, so it is a spin box
    // value or a combo box index.
    QMap<QString, int> numbers;
    // Keyed by the object name of a ColourButton in the form.
    QMap<QString, TColor> colours;
};

// The editor's own dialogs answered from a script: every file question gets
// `fileName`; every parameter dialog is filled in with `params` and gets
// "OK", and a colour dialog opened from one of its rows gets that row's colour.
class ScriptedEditorDialogs : public pictureeditor::EditorDialogs {
public:
    // The same name answers every file question, for opening and for saving alike.
    QString fileName;
    Answers params;

    QString askFileName(QWidget*, bool) override { return fileName; }

    // Builds a real form, lets the caller's fill add its rows, refreshes it, applies every number
    // and then clicks each colour button. It always answers OK. QMap walks its keys in sorted
    // order, so rows are set in that order rather than in the order they were written.
    bool askParams(QWidget*, const QString&,
                   const std::function<void(pictureeditor::SettingsForm&)>& fill) override {
        // The form gets this object as its dialogs, which is how a clicked colour button reaches
        // askColour below.
        pictureeditor::SettingsForm form(*this);
        fill(form);
        form.refresh();
        for (auto it = params.numbers.begin(); it != params.numbers.end(); ++it) {
            Setting s(qPrintable(it.key()), it.value());
            apply(&form, s);
        }
        for (auto it = params.colours.begin(); it != params.colours.end(); ++it) {
            // colour_ holds this row's colour only while its button is clicked, so askColour
            // returns exactly that colour.
            colour_ = it.value();
            form.findChild<pictureeditor::ColourButton*>(it.key())->click();
        }
        // Cleared, so any colour question after the dialog gets no colour.
        colour_.reset();
        return true;
    }

    // Outside a parameter dialog nobody chooses a colour: cancelled.
    std::optional<TColor> askColour(TColor, const QString&) override { return colour_; }

private:
    // Holds a value only inside the colour loop of askParams.
    std::optional<TColor> colour_;
};

// "1:1" leaves the fitted zoom; from there the zoom of Ctrl + wheel.
void zoomTo(PictureEditor& e, double zoom) {
    command(e, "aEnTilEn");
    // Tests pass the same zoom to drag and viewPoint, which turn picture points into view points
    // with it.
    e.view()->setZoom(zoom);
}

} // namespace

// Lets QTest::addColumn and QFETCH carry Setting values in the data table.
Q_DECLARE_METATYPE(Setting)

class EditorTest : public QObject {
    Q_OBJECT
private slots:
    void everyToolOfTheTableIsOffered();
    void strokeMatchesTheComponent_data();
    void strokeMatchesTheComponent();
    void undoAndRedoFromTheMenuWithCaptions();
    void coloursFromThePaletteAndTheExchange();
    void statusShowsPositionColourAndSize();
    void okAndCancel();
    void menuOperationsMatchTheComponent();
    void arrowKeysMoveTheSelectionEnterPlacesIt();
    void clearingCanBeUndone();
    void deleteEmptiesTheSelectionAndKeepsTheClipboard();
    void openAndSaveThroughTheFileMenu();
    void helpOpensTheEditorsPage();

private:
    // Shared by every test in this class; an answer primed by one test is used by the next message
    // that appears.
    ScriptedDialogs dialogs_;
    // Its fileName and params stay as the last test left them.
    ScriptedEditorDialogs editorDialogs_;
};

// Every tool number with a row in the component's table and a cursor has a
// button, and every button has a tool the component knows.
void EditorTest::everyToolOfTheTableIsOffered() {
    PictureEditor e(patterned(20, 20), dialogs_, editorDialogs_);
    // Each row of the table needs a toolbar action with a tooltip, and FindTool must find that
    // tool number.
    for (const ToolRow& tool : AllTools()) {
        const int nr = tool.ToolNr;
        QVERIFY2(e.toolBar()->toolAction(nr), qPrintable(QString::number(nr)));
        QVERIFY(!e.toolBar()->toolAction(nr)->toolTip().isEmpty());
        QVERIFY(FindTool(nr));
    }
    // One tool is chosen as an example: its action sets the component's tool number and the cursor
    // from its table row, and the view shows a bitmap cursor.
    e.toolBar()->toolAction(8)->trigger();
    QCOMPARE(e.pic().ToolNr(), 8);
    QCOMPARE(e.pic().Cursor(), FindTool(8)->CursorNr);
    QCOMPARE(e.view()->cursor().shape(), Qt::BitmapCursor);
}

// Each row gives a tool number, one panel setting, a zoom (2:1 is 2, 1:2 is 0.5), the drag's ends
// in picture coordinates inside the 48 × 38 start picture, and the button.
void EditorTest::strokeMatchesTheComponent_data() {
    QTest::addColumn<int>("tool");
    QTest::addColumn<Setting>("setting");
    QTest::addColumn<double>("zoom");
    QTest::addColumn<QPoint>("from"); // picture coordinates
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<Qt::MouseButton>("button");

    // The button defaults to the left one, which all rows except one use.
    const auto row = [](const char* name, int tool, Setting s, double z, QPoint a, QPoint b,
                        Qt::MouseButton button = Qt::LeftButton) {
        QTest::newRow(name) << tool << s << z << a << b << button;
    };
    row("filled-rectangle-wide-pen-1:1", 4, {"PenWidth", 3}, 1, {6, 8}, {40, 30});
    row("filled-rectangle-wide-pen-2:1", 4, {"PenWidth", 3}, 2, {6, 8}, {40, 30});
    // At zoom 0.5 every end point is even, so the reduced view reaches it: (4, 6) becomes view
    // point (2, 3), and (44, 32) becomes (22, 16).
    row("ellipse-hatched-right-button-1:2", 8, {"BrushStyle", 6}, 0.5, {4, 6}, {44, 32},
        Qt::RightButton);
    row("line-dotted-2:1", 2, {"PenStyle", 2}, 2, {3, 40}, {45, 2});
    row("round-rectangle-corners-1:1", 6, {"RoundB", 4}, 1, {5, 5}, {43, 33});
    row("arrow-long-head-2:1", 34, {"PilHojde", 10}, 2, {4, 20}, {44, 22});
    row("line-frame-three-lines-1:1", 30, {"BorderCount", 3}, 1, {2, 2}, {46, 36});
    row("special-frame-wide-1:2", 32, {"RamBredde", 5}, 0.5, {2, 2}, {46, 36});
    // The value 0 is unused here; on the direct side the text is split at the newline into two
    // lines.
    row("text-two-lines-2:1", 40, {"TekstListe", 0, "Ida\nBo"}, 2, {2, 2}, {46, 36});
    // An empty setting: apply skips it and the direct side changes none of its defaults. Both ends
    // are the same point, so the middle is that point too.
    row("fill-1:1", 20, {}, 1, {1, 1}, {1, 1});
    row("pencil-wide-2:1", 1, {"PenWidth", 2}, 2, {5, 5}, {30, 20});
    row("spray-wide-1:1", 22, {"SprayRadius", 6}, 1, {20, 15}, {30, 20});
    row("fading-line-2:1", 50, {"PenWidth", 4}, 2, {3, 30}, {44, 6});
    row("dots-pattern-2:1", 60, {"Frekvens", 3}, 2, {2, 2}, {40, 30});
    row("zooming-ellipses-even-colours-1:2", 71, {"FarveMetode", 1}, 0.5, {2, 2}, {46, 36});
}

// A stroke in the editor's view at a zoom gives the picture the same stroke
// gives the component directly in picture coordinates.
void EditorTest::strokeMatchesTheComponent() {
    QFETCH(int, tool);
    QFETCH(Setting, setting);
    QFETCH(double, zoom);
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    QFETCH(Qt::MouseButton, button);
    // The same white image starts both sides and is also used to check that the stroke changed
    // something.
    QImage start(48, 38, QImage::Format_RGB32);
    start.fill(Qt::white);

    PictureEditor e(start, dialogs_, editorDialogs_);
    // The window must be shown and exposed before mouse events are sent, so the view is laid out
    // for mapping points.
    e.show();
    QVERIFY(QTest::qWaitForWindowExposed(&e));
    e.toolBar()->toolAction(tool)->trigger();
    e.colourBar()->setPenColour(rgbColor(200, 30, 30));
    e.colourBar()->setBrushColour(rgbColor(20, 90, 200));
    apply(e.settings(), setting);
    zoomTo(e, zoom);
    // The spray and the patterns draw from the same chance on both sides.
    e.pic().Random().Seed(7);
    drag(e.view(), button, from, to, zoom);

    // The direct component is set up by hand with the same picture, tool and colours that the
    // toolbar and colour bar gave the editor.
    TImagePic direct;
    TTekstX tekst;
    direct.SetTekstBog(&tekst);
    direct.SetAutoDim(true);
    direct.SetPicture(start);
    direct.SetToolNr(tool);
    direct.SetPenColor(rgbColor(200, 30, 30));
    direct.SetBrushColor(rgbColor(20, 90, 200));
    // Each setting name used in the data rows is turned into the component's own setter or Drawing
    // field. A name missing from this chain would leave the direct side on its defaults, and the
    // pictures would differ.
    if (setting.name == "PenWidth")
        direct.SetPenWidth(setting.value);
    else if (setting.name == "PenStyle")
        direct.SetPenStyle(PenStyle(setting.value));
    else if (setting.name == "BrushStyle")
        direct.SetBrushStyle(BrushStyle(setting.value));
    else if (setting.name == "RoundB")
        direct.Drawing().RoundB = setting.value;
    else if (setting.name == "PilHojde")
        direct.Drawing().PilHojde = setting.value;
    else if (setting.name == "BorderCount")
        direct.Drawing().BorderCount = setting.value;
    else if (setting.name == "RamBredde")
        direct.Drawing().RamBredde = setting.value;
    else if (setting.name == "SprayRadius")
        direct.Drawing().SprayRadius = setting.value;
    else if (setting.name == "Frekvens")
        direct.SetFrekvens(setting.value);
    else if (setting.name == "FarveMetode")
        direct.SetFarveMetode(TFarveMet(setting.value));
    else if (setting.name == "TekstListe")
        direct.SetTekstListe(setting.text.split('\n'));
    direct.Random().Seed(7);
    // The direct side gets picture coordinates with no view in between, and the same two moves as
    // the view: the middle, then the end.
    direct.MouseDown(button, Qt::NoModifier, from.x(), from.y());
    // The middle of the drag as the view passes it on (a reduced view
    // reaches every other picture point only).
    const QPoint mid = e.view()->toPicture(viewPoint((from + to) / 2, zoom));
    direct.MouseMove(Qt::NoModifier, mid.x(), mid.y());
    direct.MouseMove(Qt::NoModifier, to.x(), to.y());
    direct.MouseUp(button, Qt::NoModifier, to.x(), to.y());

    // Checked first, so an editor that drew nothing cannot pass by matching a direct side that
    // also drew nothing.
    QVERIFY(e.picture() != start);
    QCOMPARE(e.picture(), direct.Picture().Image());
}

void EditorTest::undoAndRedoFromTheMenuWithCaptions() {
    QImage start = patterned(40, 30);
    PictureEditor e(start, dialogs_, editorDialogs_);
    e.show();
    QVERIFY(QTest::qWaitForWindowExposed(&e));
    auto* undo = e.findChild<toolkit::Action*>("aFortryd");
    auto* redo = e.findChild<toolkit::Action*>("aGendan");
    // An action's enabled state and text change only when its update runs, so each check below
    // comes after an update.
    undo->runUpdate();
    QVERIFY(!undo->isEnabled());
    QCOMPARE(undo->text(), QStringLiteral("Fortryd"));

    // Tool 3 gives a step whose caption is the one the later checks expect.
    e.toolBar()->toolAction(3)->trigger();
    drag(e.view(), Qt::LeftButton, {3, 3}, {30, 20});
    const QImage drawn = e.picture();
    QVERIFY(drawn != start);
    // Refreshes every action of the editor at once, undo and redo included.
    runActionUpdates(&e);
    QVERIFY(undo->isEnabled());
    QCOMPARE(undo->text(), QStringLiteral("Fortryd: Annuller rektangel"));
    QVERIFY(!redo->isEnabled());

    undo->trigger();
    QCOMPARE(e.picture(), start);
    runActionUpdates(&e);
    QVERIFY(redo->isEnabled());
    QCOMPARE(redo->text(), QStringLiteral("Gendan: rektangel"));
    QVERIFY(!undo->isEnabled());

    redo->trigger();
    QCOMPARE(e.picture(), drawn);
    runActionUpdates(&e);
    QVERIFY(undo->isEnabled());
    QVERIFY(!redo->isEnabled());

    // After undo and a new stroke, a redo would throw the new stroke away.
    undo->trigger();
    // A stroke after an undo removes the step that could have been redone, so redo becomes
    // disabled.
    drag(e.view(), Qt::LeftButton, {5, 5}, {10, 10});
    redo->runUpdate();
    QVERIFY(!redo->isEnabled());
}

void EditorTest::coloursFromThePaletteAndTheExchange() {
    PictureEditor e(patterned(10, 10), dialogs_, editorDialogs_);
    pictureeditor::ColourBar* bar = e.colourBar();
    bar->setPenColour(rgbColor(1, 2, 3));
    bar->setBrushColour(rgbColor(4, 5, 6));
    // Exchanging in the bar swaps the component's pen and brush colours too.
    bar->exchange();
    QCOMPARE(e.pic().PenColor(), rgbColor(4, 5, 6));
    QCOMPARE(e.pic().BrushColor(), rgbColor(1, 2, 3));

    // Tool 100: the left button takes the colour under the mouse for the pen,
    // the right button for the brush.
    e.show();
    QVERIFY(QTest::qWaitForWindowExposed(&e));
    // At zoom 1 the clicks below treat view point (7, 2) as picture pixel (7, 2).
    zoomTo(e, 1);
    e.toolBar()->toolAction(100)->trigger();
    // patterned gives the same pixels on every call, which is what lets every test in these files
    // compare against a fresh copy.
    const QImage pic = patterned(10, 10);
    QTest::mouseClick(e.view(), Qt::LeftButton, Qt::NoModifier, QPoint(7, 2));
    QCOMPARE(e.pic().PenColor(), fromQRgb(pic.pixel(7, 2)));
    QTest::mouseClick(e.view(), Qt::RightButton, Qt::NoModifier, QPoint(3, 8));
    QCOMPARE(e.pic().BrushColor(), fromQRgb(pic.pixel(3, 8)));
    // The right click changed only the brush; the pen keeps the colour from the left click.
    QCOMPARE(e.pic().PenColor(), fromQRgb(pic.pixel(7, 2)));
}

void EditorTest::statusShowsPositionColourAndSize() {
    PictureEditor e(patterned(30, 20), dialogs_, editorDialogs_);
    e.show();
    QVERIFY(QTest::qWaitForWindowExposed(&e));
    // At zoom 2 view point (21, 11) is picture pixel (10, 5): 21 / 2 = 10.5 and 11 / 2 = 5.5, each
    // taken down.
    zoomTo(e, 2);
    // A move with no button held, so only the status labels react.
    QMouseEvent move(QEvent::MouseMove, QPointF(21, 11), e.view()->mapToGlobal(QPointF(21, 11)),
                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(e.view(), &move);
    const QRgb px = patterned(30, 20).pixel(10, 5);
    QCOMPARE(e.findChild<QLabel*>("positionLabel")->text(), QStringLiteral("X: 10  Y: 5"));
    QCOMPARE(e.findChild<QLabel*>("colourLabel")->text(),
             QStringLiteral("Farve: %1, %2, %3").arg(qRed(px)).arg(qGreen(px)).arg(qBlue(px)));
    QCOMPARE(e.findChild<QLabel*>("sizeLabel")->text(), QStringLiteral("Størrelse: 30 × 20"));
}

void EditorTest::okAndCancel() {
    for (bool ok : {true, false}) {
        PictureEditor e(patterned(16, 16), dialogs_, editorDialogs_);
        // Starts at the opposite of the expected result, so the later check proves that finished
        // was emitted with the right value.
        bool reported = !ok;
        connect(&e, &PictureEditor::finished, [&](bool result) { reported = result; });
        // Runs once exec's event loop is going. The picture is cleared first so there is a change
        // to keep or drop, and then OK or cancel is triggered.
        QTimer::singleShot(0, &e, [&e, ok] {
            e.pic().ClearAll(kBlack);
            command(e, ok ? "aOK" : "aAnnuller");
        });
        QCOMPARE(e.exec(), ok);
        QCOMPARE(reported, ok);
        // Both ways out close the editor.
        QVERIFY(!e.isVisible());
    }
}

// Each picture and colour command of the menus, with its parameters from the
// dialog, on the selection or the whole picture, gives what the component's
// own operation gives.
void EditorTest::menuOperationsMatchTheComponent() {
    // what names the case in failure messages, action is the object name, answers fill the
    // parameter dialog, direct does the same operation on the component, and selection says
    // whether a focus rectangle is set first.
    struct Op {
        const char* what;
        const char* action;
        Answers answers;
        std::function<void(TImagePic&)> direct;
        bool selection;
    };
    // The colour of pixel (5, 5) in the pattern, used as the colour to replace on both sides.
    const TColor from = fromQRgb(patterned(40, 30).pixel(5, 5));
    // In each Answers the first braces are numbers by row name and the second are colours by row
    // name.
    const QList<Op> ops = {
        {"mirror-selection",
         "aSpejlVandret",
         {},
         [](TImagePic& p) { p.Spejlvend(true, false, false); },
         true},
        {"turn-left", "aDrejVenstre", {}, [](TImagePic& p) { p.Drej(1); }, false},
        {"turn-right", "aDrejHoejre", {}, [](TImagePic& p) { p.Drej(3); }, false},
        {"scale-width",
         "aSkaler",
         {{{"by", 0}, {"value", 25}}, {}},
         [](TImagePic& p) { p.ScaleHeight(25); },
         false},
        {"scale-percent",
         "aSkaler",
         {{{"by", 2}, {"value", 150}}, {}},
         [](TImagePic& p) { p.ScalePicture(150); },
         false},
        {"crop", "aBeskaer", {}, [](TImagePic& p) { p.CutToFocus(); }, true},
        {"replace-xor",
         "aUdskift",
         {{{"metode", 1}}, {{"from", from}, {"to", 0x00FF00}}},
         [from](TImagePic& p) { p.UdskiftPixels(from, 0x00FF00, 1); },
         false},
        {"invert-selection", "aInverter", {}, [](TImagePic& p) { p.Inverter(); }, true},
        {"gray", "aGraa", {}, [](TImagePic& p) { p.MakeGray(); }, false},
        {"reduce",
         "aReducer",
         {{{"red", 2}, {"green", 0}, {"blue", 5}}, {}},
         [](TImagePic& p) { p.ReducerFarver(2, 0, 5); },
         false},
        {"clamp",
         "aBegraens",
         {{{"minRed", 50}, {"maxBlue", 100}}, {}},
         [](TImagePic& p) { p.JusterFarver(50, 0, 0, 255, 255, 100); },
         false},
        {"lighter",
         "aLysere",
         {{{"interval", 40}}, {}},
         [](TImagePic& p) { p.Toning(40, true); },
         false},
        {"darker-selection",
         "aMoerkere",
         {{{"interval", 70}}, {}},
         [](TImagePic& p) { p.Toning(70, false); },
         true},
        {"fade", "aFadeLodret", {}, [](TImagePic& p) { p.IntFade(false); }, false},
        {"outline", "aOmrids", {}, [](TImagePic& p) { p.DrawOmrids(); }, false},
        {"tool-on-selection",
         "aUdfoerVaerktoej",
         {},
         [](TImagePic& p) { p.MakeTool(30, true); },
         true},
    };
    // Each case starts a new editor and a new component from the same pattern, both with tool 30,
    // which the direct side of the tool-on-selection case also uses.
    for (const Op& op : ops) {
        PictureEditor e(patterned(40, 30), dialogs_, editorDialogs_);
        e.chooseTool(30);
        TImagePic direct;
        direct.SetAutoDim(true);
        direct.SetPicture(patterned(40, 30));
        direct.SetToolNr(30);
        if (op.selection) {
            // Cases marked for the selection get the same focus rectangle on both sides.
            e.pic().NewFocusRect(4, 6, 25, 21);
            direct.NewFocusRect(4, 6, 25, 21);
        }
        // Set before the command so that askParams, called during it, finds these answers; cases
        // with no answers set empty maps, so nothing is left over from the case before.
        editorDialogs_.params = op.answers;
        // Fails the case when no action has this name.
        QVERIFY2(command(e, op.action), op.what);
        op.direct(direct);
        // Each operation must change the pattern; without this, an operation that did nothing
        // would still match its direct side when that also did nothing.
        QVERIFY2(e.picture() != patterned(40, 30), op.what);
        QVERIFY2(e.picture() == direct.Picture().Image(), op.what);
    }
}

void EditorTest::arrowKeysMoveTheSelectionEnterPlacesIt() {
    PictureEditor e(patterned(40, 30), dialogs_, editorDialogs_);
    e.show();
    QVERIFY(QTest::qWaitForWindowExposed(&e));
    // Each arrow key moves the selection by this many pixels.
    e.settings()->findChild<QSpinBox*>("MoveStep")->setValue(5);
    e.chooseTool(0);
    zoomTo(e, 2);
    // The drag is given the zoom, so its ends reach the view as picture points (10, 10) and (30,
    // 20).
    drag(e.view(), Qt::LeftButton, {10, 10}, {30, 20}, 2);
    QVERIFY(e.pic().Selected());
    // Key clicks go to the widget with focus, so the view must have it.
    e.view()->setFocus();
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(e.view(), Qt::Key_Right);
    QTest::keyClick(e.view(), Qt::Key_Return);

    TImagePic direct;
    direct.SetAutoDim(true);
    direct.SetPicture(patterned(40, 30));
    direct.NewFocusRect(10, 10, 30, 20);
    direct.SetMoveStep(5);
    // The direct side only moves three times; the Return key in the editor places the selection
    // without changing the pixels.
    for (int i = 0; i < 3; ++i)
        direct.Flyt(frRight);
    QCOMPARE(e.picture(), direct.Picture().Image());
    // Placed: the next step is a new series, moving the copy where it lies.
    QCOMPARE(e.pic().Focus().X1, 25);
}

void EditorTest::clearingCanBeUndone() {
    PictureEditor e(patterned(20, 20), dialogs_, editorDialogs_);
    e.colourBar()->setBrushColour(rgbColor(0, 0, 255));
    // Clearing fills the whole picture with the brush colour, as the all-blue image shows.
    command(e, "aRyd");
    QImage blue(20, 20, QImage::Format_RGB32);
    blue.fill(qRgb(0, 0, 255));
    QCOMPARE(e.picture(), blue);
    command(e, "aFortryd");
    QCOMPARE(e.picture(), patterned(20, 20));
}

void EditorTest::deleteEmptiesTheSelectionAndKeepsTheClipboard() {
    // Set before the delete, so the last check shows that deleting did not put anything on the
    // clipboard.
    QGuiApplication::clipboard()->setText(QStringLiteral("behold mig"));
    PictureEditor e(patterned(20, 20), dialogs_, editorDialogs_);
    e.pic().NewFocusRect(2, 3, 12, 9);
    command(e, "aSlet");
    QImage expected = patterned(20, 20);
    // The loops stop before 12 and 9, so focus rectangle (2, 3, 12, 9) covers 10 × 6 pixels, with
    // its right and bottom edges left out.
    for (int y = 3; y < 9; ++y)
        for (int x = 2; x < 12; ++x)
            expected.setPixel(x, y, qRgb(255, 255, 255));
    QCOMPARE(e.picture(), expected);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("behold mig"));
    command(e, "aFortryd");
    QCOMPARE(e.picture(), patterned(20, 20));
}

// Saving writes the picture with the component's type rules; a file that
// cannot be read leaves the picture as it was.
void EditorTest::openAndSaveThroughTheFileMenu() {
    // The folder and the files in it are removed when the test ends.
    QTemporaryDir dir;
    const QString saved = dir.path() + "/kopi.bmp";
    PictureEditor e(patterned(12, 9), dialogs_, editorDialogs_);
    editorDialogs_.fileName = saved;
    // Saving and then opening in a second editor must give back the 12 × 9 pattern pixel for
    // pixel.
    command(e, "aGemSom");
    PictureEditor other(patterned(4, 4), dialogs_, editorDialogs_);
    command(other, "aAabn");
    QCOMPARE(other.picture(), patterned(12, 9));

    QFile bad(dir.path() + "/ikke.bmp");
    QVERIFY(bad.open(QIODevice::WriteOnly));
    bad.write("ikke et billede");
    bad.close();
    editorDialogs_.fileName = bad.fileName();
    QString told;
    // Primes the shared dialogs for the next message and has its text written to told.
    dialogs_.answerNext(1, false, &told);
    command(other, "aAabn");
    // A file that cannot be read leaves the second editor on the picture it already had.
    QCOMPARE(other.picture(), patterned(12, 9));
    QVERIFY2(told.startsWith(QStringLiteral("Billedet kunne ikke hentes.")), qPrintable(told));
}

void EditorTest::helpOpensTheEditorsPage() {
    QTemporaryDir opt;
    // A help window built on the shipped program folder, with a temporary folder as its second
    // path.
    info::Tinfoform help(QStringLiteral(ZK_SHIPPED_PROGRAM "/"), opt.path() + "/", dialogs_);
    PictureEditor e(patterned(10, 10), dialogs_, editorDialogs_);
    command(e, "aHjaelp"); // no help window: nothing
    e.setHelpWindow(&help);
    command(e, "aHjaelp");
    QVERIFY(help.isVisible());
    // The page opened is the editor's own, and its text contains the undo caption from the menu
    // test.
    QCOMPARE(help.Web->source().fileName(), QStringLiteral("Rediger billede.html"));
    QVERIFY(help.Web->toPlainText().contains(QStringLiteral("Fortryd: Annuller rektangel")));
}

ZK_TEST(EditorTest)
#include "tst_editor.moc"
