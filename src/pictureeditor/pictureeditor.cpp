/*
 * Builds and runs the picture editor window around one paint component. The constructor makes the
 * component, its text book and the undo history, then the view, panels and menus in that order,
 * because each step uses what the one before made. A shared context hands the component, the
 * dialogs, the undo history and a refresh callback to the menu code. The component's callbacks
 * feed the status bar, the colour bar and the panels as strokes happen. exec() runs a local event
 * loop until finish() hides the window and quits that loop, and finish() asks before discarding
 * changes and ignores calls after the first that went through.
 */
#include "pictureeditor.h"

#include "colourbar.h"
#include "editormenus.h"
#include "editorstatus.h"
#include "editortoolbar.h"
#include "editortools.h"
#include "editorundo.h"
#include "imagepic/imagepic.h"
#include "imagepic/imagepicscroller.h"
#include "imagepic/imagepicview.h"
#include "imagepic/text/tekstx.h"
#include "info/dialogs.h"
#include "info/infoform.h"
#include "settingspanel.h"
#include "toolkit/action.h"
#include "toolkit/modalhelp.h"
#include "toolkit/screenfit.h"

#include <QCloseEvent>
#include <QDockWidget>
#include <QEventLoop>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QToolBar>

namespace pictureeditor {
namespace {

constexpr int kTextTool = 40;

// Creates the paint component, owned by `owner`, and sets its options before it gets the picture.
TImagePic* newComponent(QObject* owner, const QImage& picture) {
    auto* pic = new TImagePic(owner);
    pic->SetSprog(stDansk);
    pic->SetAutoDim(true);
    pic->SetPicture(picture);
    return pic;
}

} // namespace

// Members are initialised in declaration order, so pic_ and undo_ exist before context_ binds
// references to them; context_'s scroller stays null until createView() fills it in.
PictureEditor::PictureEditor(const QImage& picture, info::Dialogs& dialogs,
                             EditorDialogs& editorDialogs, QWidget* parent)
    : QMainWindow(parent, Qt::Window), pic_(newComponent(this, picture)), tekst_(new TTekstX(this)),
      undo_(new EditorUndo(*pic_, this)),
      context_{this, *pic_, nullptr, dialogs, editorDialogs, *undo_, [this] { refreshPanels(); }} {
    setObjectName(QStringLiteral("PictureEditor"));
    setWindowTitle(QStringLiteral("Rediger billede"));
    // Closing must not delete the window, so picture() can still be read after the editor ends.
    setAttribute(Qt::WA_DeleteOnClose, false);
    pic_->SetTekstBog(tekst_);
    // The order matters: createPanels() connects to scroller_, createMenus() takes tool actions
    // from tools_, and chooseTool() needs the tool bar, the settings and the colours.
    createView();
    createPanels();
    createMenus();
    chooseTool(0);
    // Tab as the window reads: the settings at the left, the picture, the
    // colours under it, then OK and Annuller.
    QWidget::setTabOrder(settings_, view());
    QWidget::setTabOrder(view(), colours_);
    // The colour bar's own Tab stops need not follow each other in the chain.
    QWidget* lastColour = colours_;
    // Goes once round the whole focus chain back to colours_, keeping the last widget inside the
    // bar that takes Tab, so the bar's own stops come before OK rather than after it.
    for (QWidget* w = colours_->nextInFocusChain(); w != colours_; w = w->nextInFocusChain())
        if (colours_->isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus))
            lastColour = w;
    QWidget::setTabOrder(lastColour, status_->okButton);
    QWidget::setTabOrder(status_->okButton, status_->cancelButton);
    toolkit::fitToScreen(this, {1100, 720}, toolkit::Sizing::Resizable);
}

// Children are destroyed in the order they were made, and pic_ was made before the scroller;
// deleting the scroller here first keeps the view from outliving its component.
PictureEditor::~PictureEditor() {
    // The view goes before the component it shows.
    delete scroller_;
}

void PictureEditor::createView() {
    scroller_ = new ImagePicScroller(this);
    scroller_->setObjectName(QStringLiteral("scroller"));
    auto* view = new ImagePicView(pic_);
    view->setToolNamer(toolName);
    scroller_->setView(view);
    undo_->watch(view);
    // The context was built before the scroller existed, with a null one in its place.
    context_.scroller = scroller_;
    setCentralWidget(scroller_);
}

void PictureEditor::createPanels() {
    tools_ = new EditorToolBar(this);
    addToolBar(Qt::TopToolBarArea, tools_);
    connect(tools_, &EditorToolBar::toolChosen, this, &PictureEditor::chooseTool);

    colours_ = new ColourBar(*pic_, context_.editorDialogs, this);
    auto* colourTools = new QToolBar(QStringLiteral("Farver"), this);
    colourTools->setObjectName(QStringLiteral("colourToolBar"));
    colourTools->addWidget(colours_);
    addToolBar(Qt::BottomToolBarArea, colourTools);

    settings_ = new SettingsPanel(*pic_, context_.editorDialogs, this);
    auto* dock = new QDockWidget(QStringLiteral("Indstillinger"), this);
    dock->setObjectName(QStringLiteral("settingsDock"));
    dock->setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
    dock->setWidget(settings_);
    addDockWidget(Qt::LeftDockWidgetArea, dock);

    status_ = new EditorStatus(statusBar(), *pic_);
    connect(status_->okButton, &QPushButton::clicked, this, [this] { finish(true); });
    connect(status_->cancelButton, &QPushButton::clicked, this, [this] { finish(false); });
    connect(scroller_, &ImagePicScroller::zoomChanged, status_, &EditorStatus::showZoom);
    // Each mouse move over the picture updates the position shown in the status bar.
    pic_->OnMusPos = [this](QObject*, int X, int Y) { status_->showPosition(X, Y); };
    // A stroke may change settings of its own (the colours during a
    // right-button stroke, the transparent placing of figures).
    pic_->OnPosition = [this](QObject*, int, int) { refreshPanels(); };
    pic_->OnLoad = [this](QObject*, int, int) { status_->showSize(); };
    pic_->OnScale = [this](QObject*, int, int, double) { status_->showSize(); };
    // Tool 100 reads the colour on the screen: the left button takes it as
    // the pen colour, the right button as the brush colour.
    pic_->OnPixelInfo = [this](QObject*, int, int, quint8, quint8, quint8, TColor Farve,
                               Qt::MouseButton Button) {
        if (Button == Qt::RightButton)
            colours_->setBrushColour(Farve);
        else
            colours_->setPenColour(Farve);
    };
    // Every finished stroke reports whether it changed the picture, which strokeEnded() uses for
    // the text tool.
    undo_->onStrokeEnd = [this](bool changed) { strokeEnded(changed); };
    // The picture was set before OnLoad was hooked up, so its size is shown here by hand.
    status_->showSize();
}

// A text box too low for a line of its text writes nothing: say so, rather
// than leave the user wondering.
void PictureEditor::strokeEnded(bool changed) {
    // Only a text-tool stroke that changed nothing gets a message; any other stroke leaves the
    // status bar alone.
    if (changed || pic_->ToolNr() != kTextTool)
        return;
    statusBar()->showMessage(
        pic_->TekstListe().isEmpty()
            ? QStringLiteral("Der er ingen tekst at skrive: skriv den under Indstillinger.")
            : QStringLiteral("Tekstfeltet er for lille til en linje af teksten: træk et større "
                             "felt, eller vælg en mindre skrift."),
        8000);
}

void PictureEditor::createMenus() {
    addEditorMenus(
        context_, [this](bool ok) { finish(ok); }, [this] { showHelp(); });
    // The tool bar's tools in a menu too, before "Hjælp": reached with the keys alone.
    auto* menu = new QMenu(QStringLiteral("Værk&tøjer"), this);
    for (const ToolGroup& g : toolGroups()) {
        QMenu* group = menu->addMenu(QString::fromUtf8(g.Navn));
        for (const EditorTool& t : g.Tools)
            group->addAction(tools_->toolAction(t.Nr));
    }
    const QList<QAction*> menus = menuBar()->actions();
    // Inserts before the last menu on the bar; with an empty menu bar the null passed in appends
    // it instead.
    menuBar()->insertMenu(menus.isEmpty() ? nullptr : menus.last(), menu);
}

void PictureEditor::showHelp() {
    // Until setHelpWindow() has been called, Hjælp does nothing.
    if (!help_)
        return;
    help_->vis();
    help_->visHjemmeside(QStringLiteral("Rediger billede"));
    // finish() calls this again with false when the editor ends.
    toolkit::keepUsableOver(help_, this, true);
}

void PictureEditor::refreshPanels() {
    // Runs after strokes and menu commands that may have changed the component's settings, so
    // every panel shows the component's current values again.
    undo_->settle();
    colours_->refresh();
    settings_->refresh();
    status_->showSize();
    toolkit::requestActionUpdate();
}

ImagePicView* PictureEditor::view() const {
    return scroller_->view();
}

// The component takes the tool first, so the panels show the settings and colours of the new tool.
void PictureEditor::chooseTool(int nr) {
    pic_->SetToolNr(nr);
    tools_->showChosen(nr);
    settings_->showTool(nr);
    colours_->showTool(nr);
    statusBar()->showMessage(toolName(nr), 3000);
}

QImage PictureEditor::picture() const {
    return pic_->Picture().Image();
}

bool PictureEditor::exec() {
    // Both flags are reset, so an editor that was finished once can be run again.
    accepted_ = false;
    finishing_ = false;
    setWindowModality(Qt::ApplicationModal);
    show();
    QEventLoop loop;
    // finish() quits the loop through this pointer; it is null again once exec() has returned.
    loop_ = &loop;
    loop.exec(QEventLoop::DialogExec);
    loop_ = nullptr;
    return accepted_;
}

void PictureEditor::finish(bool ok) {
    if (finishing_)
        return;
    // Annuller with no changes ends at once; with changes, if the user declines to discard them,
    // the function returns with finishing_ still false and the window stays open.
    if (!ok && undo_->changed() &&
        !context_.dialogs.ask(QStringLiteral("Vil du kassere ændringerne i billedet?")))
        return;
    finishing_ = true;
    accepted_ = ok;
    toolkit::keepUsableOver(help_, this, false);
    hide();
    // loop_ is null when the window was shown without exec(); then only the finished() signal
    // reports the end.
    if (loop_)
        loop_->quit();
    emit finished(ok);
}

void PictureEditor::closeEvent(QCloseEvent* event) {
    finish(false);
    // The close goes through only when finish() did: a refused discard keeps the window open, and
    // after the editor has finished, a further close is simply accepted.
    event->setAccepted(finishing_);
}

} // namespace pictureeditor

#include "moc_pictureeditor.cpp"
