#include "actionupdates.h"
#include "dialogdriver.h"
#include "iconcontrast.h"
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
#include "pictureeditor/toolicons.h"
#include "pictures.h"
#include "scripteddialogs.h"
#include "testprogram.h"
#include "toolkit/action.h"
#include "toolkit/styles.h"

#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <cmath>

using pictureeditor::PictureEditor;

namespace {

// One setting of the side panel: the control named after its property and
// the value to give it.
struct Setting {
    Setting() = default;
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
    if (z >= 1)
        return QPoint(int(std::floor((p.x() + 0.5) * z)), int(std::floor((p.y() + 0.5) * z)));
    return QPoint(int(std::lround(p.x() * z)), int(std::lround(p.y() * z)));
}

// A press at `from`, moves to the middle and to `to`, and the release there:
// picture points, shown at zoom `z`.
void drag(QWidget* view, Qt::MouseButton button, QPoint from, QPoint to, double z = 1) {
    const QPoint mid = viewPoint((from + to) / 2, z);
    from = viewPoint(from, z);
    to = viewPoint(to, z);
    QTest::mousePress(view, button, Qt::NoModifier, from);
    for (const QPoint& p : {mid, to}) {
        QMouseEvent move(QEvent::MouseMove, QPointF(p), view->mapToGlobal(QPointF(p)), Qt::NoButton,
                         button, Qt::NoModifier);
        QCoreApplication::sendEvent(view, &move);
    }
    QTest::mouseRelease(view, button, Qt::NoModifier, to);
}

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
    QMap<QString, int> numbers;
    QMap<QString, TColor> colours;
};

// The editor's own dialogs answered from a script: every file question gets
// `fileName`; every parameter dialog is filled in with `params` and gets
// "OK", and a colour dialog opened from one of its rows gets that row's colour.
class ScriptedEditorDialogs : public pictureeditor::EditorDialogs {
public:
    QString fileName;
    Answers params;

    QString askFileName(QWidget*, bool) override { return fileName; }

    bool askParams(QWidget*, const QString&,
                   const std::function<void(pictureeditor::SettingsForm&)>& fill) override {
        pictureeditor::SettingsForm form(*this);
        fill(form);
        form.refresh();
        for (auto it = params.numbers.begin(); it != params.numbers.end(); ++it) {
            Setting s(qPrintable(it.key()), it.value());
            apply(&form, s);
        }
        for (auto it = params.colours.begin(); it != params.colours.end(); ++it) {
            colour_ = it.value();
            form.findChild<pictureeditor::ColourButton*>(it.key())->click();
        }
        colour_.reset();
        return true;
    }

    // Outside a parameter dialog nobody chooses a colour: cancelled.
    std::optional<TColor> askColour(TColor, const QString&) override { return colour_; }

private:
    std::optional<TColor> colour_;
};

// "1:1" leaves the fitted zoom; from there the zoom of Ctrl + wheel.
void zoomTo(PictureEditor& e, double zoom) {
    command(e, "aEnTilEn");
    e.view()->setZoom(zoom);
}

} // namespace

Q_DECLARE_METATYPE(Setting)

class EditorTest : public QObject {
    Q_OBJECT
private slots:
    void everyToolOfTheTableIsOffered();
    void strokeMatchesTheComponent_data();
    void strokeMatchesTheComponent();
    void undoAndRedoFromTheMenuWithCaptions();
    void undoWalksBackManyStrokes();
    void discardingChangesIsAsked_data();
    void discardingChangesIsAsked();
    void coloursFromThePaletteAndTheExchange();
    void rightClickOnAPaletteColourOpensNoMenu();
    void colourBarMarksTheToolsColours_data();
    void colourBarMarksTheToolsColours();
    void settingsShowWhatTheToolUses_data();
    void settingsShowWhatTheToolUses();
    void tooSmallTextBoxSaysWhy();
    void toolIconsStandOutInEveryStyle();
    void statusShowsPositionColourAndSize();
    void okAndCancel();
    void menuOperationsMatchTheComponent();
    void arrowKeysMoveTheSelectionEnterPlacesIt();
    void clearingCanBeUndone();
    void deleteEmptiesTheSelectionAndKeepsTheClipboard();
    void openAndSaveThroughTheFileMenu();
    void helpOpensTheEditorsPage();

private:
    ScriptedDialogs dialogs_;
    ScriptedEditorDialogs editorDialogs_;
};

// Every tool number with a row in the component's table and a cursor has a
// button, and every button has a tool the component knows.
void EditorTest::everyToolOfTheTableIsOffered() {
    PictureEditor e(patterned(20, 20), dialogs_, editorDialogs_);
    for (const ToolRow& tool : AllTools()) {
        const int nr = tool.ToolNr;
        QVERIFY2(e.toolBar()->toolAction(nr), qPrintable(QString::number(nr)));
        QVERIFY(!e.toolBar()->toolAction(nr)->toolTip().isEmpty());
        QVERIFY(FindTool(nr));
    }
    e.toolBar()->toolAction(8)->trigger();
    QCOMPARE(e.pic().ToolNr(), 8);
    QCOMPARE(e.pic().Cursor(), FindTool(8)->CursorNr);
    QCOMPARE(e.view()->cursor().shape(), Qt::BitmapCursor);
}

void EditorTest::strokeMatchesTheComponent_data() {
    QTest::addColumn<int>("tool");
    QTest::addColumn<Setting>("setting");
    QTest::addColumn<double>("zoom");
    QTest::addColumn<QPoint>("from"); // picture coordinates
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<Qt::MouseButton>("button");

    const auto row = [](const char* name, int tool, Setting s, double z, QPoint a, QPoint b,
                        Qt::MouseButton button = Qt::LeftButton) {
        QTest::newRow(name) << tool << s << z << a << b << button;
    };
    row("filled-rectangle-wide-pen-1:1", 4, {"PenWidth", 3}, 1, {6, 8}, {40, 30});
    row("filled-rectangle-wide-pen-2:1", 4, {"PenWidth", 3}, 2, {6, 8}, {40, 30});
    row("ellipse-hatched-right-button-1:2", 8, {"BrushStyle", 6}, 0.5, {4, 6}, {44, 32},
        Qt::RightButton);
    row("line-dotted-2:1", 2, {"PenStyle", 2}, 2, {3, 40}, {45, 2});
    row("round-rectangle-corners-1:1", 6, {"RoundB", 4}, 1, {5, 5}, {43, 33});
    row("arrow-long-head-2:1", 34, {"PilHojde", 10}, 2, {4, 20}, {44, 22});
    row("line-frame-three-lines-1:1", 30, {"BorderCount", 3}, 1, {2, 2}, {46, 36});
    row("special-frame-wide-1:2", 32, {"RamBredde", 5}, 0.5, {2, 2}, {46, 36});
    row("text-two-lines-2:1", 40, {"TekstListe", 0, "Ida\nBo"}, 2, {2, 2}, {46, 36});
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
    QImage start(48, 38, QImage::Format_RGB32);
    start.fill(Qt::white);

    PictureEditor e(start, dialogs_, editorDialogs_);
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

    TImagePic direct;
    TTekstX tekst;
    direct.SetTekstBog(&tekst);
    direct.SetAutoDim(true);
    direct.SetPicture(start);
    direct.SetToolNr(tool);
    direct.SetPenColor(rgbColor(200, 30, 30));
    direct.SetBrushColor(rgbColor(20, 90, 200));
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
    direct.MouseDown(button, Qt::NoModifier, from.x(), from.y());
    // The middle of the drag as the view passes it on (a reduced view
    // reaches every other picture point only).
    const QPoint mid = e.view()->toPicture(viewPoint((from + to) / 2, zoom));
    direct.MouseMove(Qt::NoModifier, mid.x(), mid.y());
    direct.MouseMove(Qt::NoModifier, to.x(), to.y());
    direct.MouseUp(button, Qt::NoModifier, to.x(), to.y());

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
    undo->runUpdate();
    QVERIFY(!undo->isEnabled());
    QCOMPARE(undo->text(), QStringLiteral("Fortryd"));

    e.toolBar()->toolAction(3)->trigger();
    drag(e.view(), Qt::LeftButton, {3, 3}, {30, 20});
    const QImage drawn = e.picture();
    QVERIFY(drawn != start);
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
    drag(e.view(), Qt::LeftButton, {5, 5}, {10, 10});
    redo->runUpdate();
    QVERIFY(!redo->isEnabled());
}

// More strokes than a person would take back at once, each one a step with
// its caption, walked back to the start and forward again.
void EditorTest::undoWalksBackManyStrokes() {
    PictureEditor e(patterned(50, 40), dialogs_, editorDialogs_);
    e.show();
    QVERIFY(QTest::qWaitForWindowExposed(&e));
    auto* undo = e.findChild<toolkit::Action*>("aFortryd");
    auto* redo = e.findChild<toolkit::Action*>("aGendan");
    QList<QImage> states = {e.picture()};
    QStringList captions;
    for (int i = 0; i < 24; ++i) {
        const bool ellipse = i % 2;
        e.toolBar()->toolAction(ellipse ? 7 : 3)->trigger();
        drag(e.view(), Qt::LeftButton, {i, i % 10}, {i + 20, 30});
        states << e.picture();
        captions << (ellipse ? QStringLiteral("ellipse") : QStringLiteral("rektangel"));
    }
    for (int i = 23; i >= 0; --i) {
        undo->runUpdate();
        QCOMPARE(undo->text(), QStringLiteral("Fortryd: Annuller ") + captions[i]);
        command(e, "aFortryd");
        QCOMPARE(e.picture(), states[i]);
    }
    undo->runUpdate();
    QVERIFY(!undo->isEnabled());
    for (int i = 0; i < 24; ++i) {
        redo->runUpdate();
        QCOMPARE(redo->text(), QStringLiteral("Gendan: ") + captions[i]);
        command(e, "aGendan");
        QCOMPARE(e.picture(), states[i + 1]);
    }
}

void EditorTest::discardingChangesIsAsked_data() {
    QTest::addColumn<QString>("way");
    QTest::newRow("Annuller") << QStringLiteral("aAnnuller");
    QTest::newRow("Esc") << QStringLiteral("aFjernMarkering");
    QTest::newRow("close box") << QString();
}

// After a change each way out asks first, and "Nej" keeps the editor open;
// with nothing changed (or everything taken back) it closes at once.
void EditorTest::discardingChangesIsAsked() {
    QFETCH(QString, way);
    PictureEditor e(patterned(40, 30), dialogs_, editorDialogs_);
    e.show();
    QVERIFY(QTest::qWaitForWindowExposed(&e));
    bool cancelled = false;
    connect(&e, &PictureEditor::finished, [&](bool ok) { cancelled = !ok; });
    const auto leave = [&] {
        if (way.isEmpty())
            e.close();
        else
            command(e, qPrintable(way));
    };
    e.chooseTool(3);
    drag(e.view(), Qt::LeftButton, {3, 3}, {30, 20});
    QString asked;
    dialogs_.answerNext(2, false, &asked);
    leave();
    QCOMPARE(asked, QStringLiteral("Vil du kassere ændringerne i billedet?"));
    QVERIFY(e.isVisible());
    QVERIFY(!cancelled);

    command(e, "aFortryd");
    const int questions = dialogs_.shown.size();
    leave();
    QCOMPARE(dialogs_.shown.size(), questions);
    QVERIFY(cancelled);
    QVERIFY(!e.isVisible());

    PictureEditor again(patterned(40, 30), dialogs_, editorDialogs_);
    again.show();
    again.chooseTool(3);
    drag(again.view(), Qt::LeftButton, {3, 3}, {30, 20});
    dialogs_.answerNext(1);
    if (way.isEmpty())
        again.close();
    else
        command(again, qPrintable(way));
    QVERIFY(!again.isVisible());
    QCOMPARE(dialogs_.shown.size(), questions + 1);
}

void EditorTest::coloursFromThePaletteAndTheExchange() {
    PictureEditor e(patterned(10, 10), dialogs_, editorDialogs_);
    pictureeditor::ColourBar* bar = e.colourBar();
    bar->setPenColour(rgbColor(1, 2, 3));
    bar->setBrushColour(rgbColor(4, 5, 6));
    bar->exchange();
    QCOMPARE(e.pic().PenColor(), rgbColor(4, 5, 6));
    QCOMPARE(e.pic().BrushColor(), rgbColor(1, 2, 3));

    // Tool 100: the left button takes the colour under the mouse for the pen,
    // the right button for the brush.
    e.show();
    QVERIFY(QTest::qWaitForWindowExposed(&e));
    zoomTo(e, 1);
    e.toolBar()->toolAction(100)->trigger();
    const QImage pic = patterned(10, 10);
    QTest::mouseClick(e.view(), Qt::LeftButton, Qt::NoModifier, QPoint(7, 2));
    QCOMPARE(e.pic().PenColor(), fromQRgb(pic.pixel(7, 2)));
    QTest::mouseClick(e.view(), Qt::RightButton, Qt::NoModifier, QPoint(3, 8));
    QCOMPARE(e.pic().BrushColor(), fromQRgb(pic.pixel(3, 8)));
    QCOMPARE(e.pic().PenColor(), fromQRgb(pic.pixel(7, 2)));
}

// The right button on a palette colour chooses the brush colour and nothing
// else: no menu of the tool bar, which would swallow the next stroke.
void EditorTest::rightClickOnAPaletteColourOpensNoMenu() {
    PictureEditor e(patterned(10, 10), dialogs_, editorDialogs_);
    e.show();
    QVERIFY(QTest::qWaitForWindowExposed(&e));
    QWidget* swatch = e.colourBar()->findChild<QWidget*>("swatch14");
    QVERIFY(swatch);
    struct Menus : QObject {
        int asked = 0;
        bool eventFilter(QObject*, QEvent* ev) override {
            if (ev->type() != QEvent::ContextMenu)
                return false;
            ++asked;
            return true; // no real menu in a test
        }
    } menus;
    e.installEventFilter(&menus);
    e.colourBar()->parentWidget()->installEventFilter(&menus);
    QTest::mousePress(swatch, Qt::RightButton, Qt::NoModifier, QPoint(8, 8));
    QContextMenuEvent menu(QContextMenuEvent::Mouse, QPoint(8, 8),
                           swatch->mapToGlobal(QPoint(8, 8)));
    QCoreApplication::sendEvent(swatch, &menu);
    QTest::mouseRelease(swatch, Qt::RightButton, Qt::NoModifier, QPoint(8, 8));
    QCOMPARE(menus.asked, 0);
    QCOMPARE(e.pic().BrushColor(), pictureeditor::ColourBar::palette()[14]);
}

void EditorTest::colourBarMarksTheToolsColours_data() {
    QTest::addColumn<int>("tool");
    QTest::addColumn<bool>("pen");
    QTest::addColumn<bool>("brush");
    QTest::addColumn<QString>("says");
    QTest::newRow("pencil") << 1 << true << false << "penfarven";
    QTest::newRow("fill") << 20 << false << true << "penselfarven";
    QTest::newRow("spray") << 22 << false << true << "penselfarven";
    QTest::newRow("filled ellipse") << 8 << true << true << "penfarven og penselfarven";
    QTest::newRow("marking") << 0 << false << false << "ingen af farverne";
}

void EditorTest::colourBarMarksTheToolsColours() {
    QFETCH(int, tool);
    QFETCH(bool, pen);
    QFETCH(bool, brush);
    QFETCH(QString, says);
    PictureEditor e(patterned(10, 10), dialogs_, editorDialogs_);
    e.toolBar()->toolAction(tool)->trigger();
    pictureeditor::ColourBar* bar = e.colourBar();
    QCOMPARE(bar->penButton->font().bold(), pen);
    QCOMPARE(bar->brushButton->font().bold(), brush);
    QVERIFY2(bar->usesLabel->text().endsWith(says), qPrintable(bar->usesLabel->text()));
}

void EditorTest::settingsShowWhatTheToolUses_data() {
    QTest::addColumn<int>("tool");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QStringList>("hidden");
    QTest::newRow("pencil") << 1 << QStringList{"PenWidth", "PenStyle"}
                            << QStringList{"PilHojde", "PilBredde", "PilHak"};
    QTest::newRow("arrow") << 33 << QStringList{"PenWidth", "PilHojde", "PilHak"} << QStringList{};
    QTest::newRow("ellipse") << 7 << QStringList{"PenWidth"}
                             << QStringList{"RoundB", "RoundH", "PolyAntal", "BrushStyle"};
    QTest::newRow("filled round rectangle")
        << 6 << QStringList{"RoundB", "RoundH", "BrushStyle"} << QStringList{"PolyAntal"};
    QTest::newRow("spray") << 22 << QStringList{"SprayRadius"} << QStringList{"BrushStyle"};
    QTest::newRow("fill") << 20 << QStringList{"BrushStyle"}
                          << QStringList{"SprayRadius", "SprayProcent"};
    QTest::newRow("special frame")
        << 31 << QStringList{"RamBredde"} << QStringList{"BorderCount", "BorderTop"};
}

void EditorTest::settingsShowWhatTheToolUses() {
    QFETCH(int, tool);
    QFETCH(QStringList, shown);
    QFETCH(QStringList, hidden);
    PictureEditor e(patterned(10, 10), dialogs_, editorDialogs_);
    e.show();
    QVERIFY(QTest::qWaitForWindowExposed(&e));
    e.toolBar()->toolAction(tool)->trigger();
    QWidget* page = e.settings()->currentPage();
    for (const QString& name : shown)
        QVERIFY2(page->findChild<QWidget*>(name)->isVisible(), qPrintable(name));
    for (const QString& name : hidden)
        QVERIFY2(!page->findChild<QWidget*>(name)->isVisible(), qPrintable(name));
    // A heading goes with its rows.
    const auto heading = [page](const char* text) {
        for (auto* l : page->findChildren<QLabel*>())
            if (l->text().contains(QString::fromUtf8(text)))
                return l;
        return static_cast<QLabel*>(nullptr);
    };
    if (tool == 1)
        QVERIFY(!heading("Pile")->isVisible());
    if (tool == 33)
        QVERIFY(heading("Pile")->isVisible());
}

// A text box lower than a line of its text writes nothing; the status bar
// says why, and a box large enough writes without a word.
void EditorTest::tooSmallTextBoxSaysWhy() {
    QImage white(60, 40, QImage::Format_RGB32);
    white.fill(Qt::white);
    PictureEditor e(white, dialogs_, editorDialogs_);
    e.show();
    QVERIFY(QTest::qWaitForWindowExposed(&e));
    zoomTo(e, 1);
    e.toolBar()->toolAction(40)->trigger();
    apply(e.settings(), {"TekstListe", 0, "Ida"});
    e.statusBar()->clearMessage();
    drag(e.view(), Qt::LeftButton, {4, 4}, {50, 5});
    QCOMPARE(e.picture(), white);
    QVERIFY2(e.statusBar()->currentMessage().contains(QStringLiteral("for lille")),
             qPrintable(e.statusBar()->currentMessage()));
    e.statusBar()->clearMessage();
    drag(e.view(), Qt::LeftButton, {2, 2}, {58, 38});
    QVERIFY(e.picture() != white);
    QVERIFY(e.statusBar()->currentMessage().isEmpty());
}

// The tool bar's pictures stand out from the ground in every style, the dark
// one too.
void EditorTest::toolIconsStandOutInEveryStyle() {
    for (const QString& style : toolkit::styleNames()) {
        QVERIFY(toolkit::setActiveStyle(style));
        const QColor ground = qApp->palette().color(QPalette::Window);
        for (const pictureeditor::ToolGroup& g : pictureeditor::toolGroups())
            for (const pictureeditor::EditorTool& t : g.Tools) {
                const double share =
                    iconcontrast::outlineStandingOut(pictureeditor::toolIcon(t.Nr), 24, ground);
                QVERIFY2(
                    share >= 0.9,
                    qPrintable(QStringLiteral("%1, tool %2: %3").arg(style).arg(t.Nr).arg(share)));
            }
    }
    toolkit::setActiveStyle(QStringLiteral("Windows"));
}

void EditorTest::statusShowsPositionColourAndSize() {
    PictureEditor e(patterned(30, 20), dialogs_, editorDialogs_);
    e.show();
    QVERIFY(QTest::qWaitForWindowExposed(&e));
    zoomTo(e, 2);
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
        bool reported = !ok;
        connect(&e, &PictureEditor::finished, [&](bool result) { reported = result; });
        if (!ok)
            dialogs_.answerNext(1); // yes, discard the changes
        QTimer::singleShot(0, &e, [&e, ok] {
            e.pic().ClearAll(kBlack);
            command(e, ok ? "aOK" : "aAnnuller");
        });
        QCOMPARE(e.exec(), ok);
        QCOMPARE(reported, ok);
        QVERIFY(!e.isVisible());
    }
}

// Each picture and colour command of the menus, with its parameters from the
// dialog, on the selection or the whole picture, gives what the component's
// own operation gives.
void EditorTest::menuOperationsMatchTheComponent() {
    struct Op {
        const char* what;
        const char* action;
        Answers answers;
        std::function<void(TImagePic&)> direct;
        bool selection;
    };
    const TColor from = fromQRgb(patterned(40, 30).pixel(5, 5));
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
    for (const Op& op : ops) {
        PictureEditor e(patterned(40, 30), dialogs_, editorDialogs_);
        e.chooseTool(30);
        TImagePic direct;
        direct.SetAutoDim(true);
        direct.SetPicture(patterned(40, 30));
        direct.SetToolNr(30);
        if (op.selection) {
            e.pic().NewFocusRect(4, 6, 25, 21);
            direct.NewFocusRect(4, 6, 25, 21);
        }
        editorDialogs_.params = op.answers;
        QVERIFY2(command(e, op.action), op.what);
        op.direct(direct);
        QVERIFY2(e.picture() != patterned(40, 30), op.what);
        QVERIFY2(e.picture() == direct.Picture().Image(), op.what);
    }
}

void EditorTest::arrowKeysMoveTheSelectionEnterPlacesIt() {
    PictureEditor e(patterned(40, 30), dialogs_, editorDialogs_);
    e.show();
    QVERIFY(QTest::qWaitForWindowExposed(&e));
    e.settings()->findChild<QSpinBox*>("MoveStep")->setValue(5);
    e.chooseTool(0);
    zoomTo(e, 2);
    drag(e.view(), Qt::LeftButton, {10, 10}, {30, 20}, 2);
    QVERIFY(e.pic().Selected());
    e.view()->setFocus();
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(e.view(), Qt::Key_Right);
    QTest::keyClick(e.view(), Qt::Key_Return);

    TImagePic direct;
    direct.SetAutoDim(true);
    direct.SetPicture(patterned(40, 30));
    direct.NewFocusRect(10, 10, 30, 20);
    direct.SetMoveStep(5);
    for (int i = 0; i < 3; ++i)
        direct.Flyt(frRight);
    QCOMPARE(e.picture(), direct.Picture().Image());
    // Placed: the next step is a new series, moving the copy where it lies.
    QCOMPARE(e.pic().Focus().X1, 25);
}

void EditorTest::clearingCanBeUndone() {
    PictureEditor e(patterned(20, 20), dialogs_, editorDialogs_);
    e.colourBar()->setBrushColour(rgbColor(0, 0, 255));
    command(e, "aRyd");
    QImage blue(20, 20, QImage::Format_RGB32);
    blue.fill(qRgb(0, 0, 255));
    QCOMPARE(e.picture(), blue);
    command(e, "aFortryd");
    QCOMPARE(e.picture(), patterned(20, 20));
}

void EditorTest::deleteEmptiesTheSelectionAndKeepsTheClipboard() {
    QGuiApplication::clipboard()->setText(QStringLiteral("behold mig"));
    PictureEditor e(patterned(20, 20), dialogs_, editorDialogs_);
    e.pic().NewFocusRect(2, 3, 12, 9);
    command(e, "aSlet");
    QImage expected = patterned(20, 20);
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
    QTemporaryDir dir;
    const QString saved = dir.path() + "/kopi.bmp";
    PictureEditor e(patterned(12, 9), dialogs_, editorDialogs_);
    editorDialogs_.fileName = saved;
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
    dialogs_.answerNext(1, false, &told);
    command(other, "aAabn");
    QCOMPARE(other.picture(), patterned(12, 9));
    QVERIFY2(told.startsWith(QStringLiteral("Billedet kunne ikke hentes.")), qPrintable(told));
}

void EditorTest::helpOpensTheEditorsPage() {
    QTemporaryDir opt;
    info::Tinfoform help(QStringLiteral(ZK_SHIPPED_PROGRAM "/"), opt.path() + "/", dialogs_);
    PictureEditor e(patterned(10, 10), dialogs_, editorDialogs_);
    command(e, "aHjaelp"); // no help window: nothing
    e.setHelpWindow(&help);
    command(e, "aHjaelp");
    QVERIFY(help.isVisible());
    QCOMPARE(help.Web->source().fileName(), QStringLiteral("Rediger billede.html"));
    QVERIFY(help.Web->toPlainText().contains(QStringLiteral("Fortryd: Annuller rektangel")));
}

ZK_TEST(EditorTest)
#include "tst_editor.moc"
