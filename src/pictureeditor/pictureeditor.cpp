#include "pictureeditor.h"

#include "colourbar.h"
#include "editormenus.h"
#include "editorstatus.h"
#include "editortoolbar.h"
#include "editortools.h"
#include "imagepic/imagepic.h"
#include "imagepic/imagepicscroller.h"
#include "imagepic/imagepicview.h"
#include "imagepic/text/tekstx.h"
#include "info/infoform.h"
#include "settingspanel.h"
#include "toolkit/action.h"
#include "toolkit/modalhelp.h"

#include <QCloseEvent>
#include <QDockWidget>
#include <QEventLoop>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QToolBar>

namespace pictureeditor {

PictureEditor::PictureEditor(const QImage& picture, info::Dialogs& dialogs,
                             EditorDialogs& editorDialogs, QWidget* parent)
    : QMainWindow(parent, Qt::Window), pic_(new TImagePic(this)),
      tekst_(new TTekstX(this)), context_{this,    *pic_,         nullptr,
                                          dialogs, editorDialogs, [this] { refreshPanels(); }} {
    setObjectName(QStringLiteral("PictureEditor"));
    setWindowTitle(QStringLiteral("Rediger billede"));
    setAttribute(Qt::WA_DeleteOnClose, false);
    createComponent(picture);
    createPanels();
    createMenus();
    chooseTool(0);
    // Tab as the window reads: the settings at the left, the picture, the
    // colours under it, then OK and Annuller.
    QWidget::setTabOrder(settings_, view());
    QWidget::setTabOrder(view(), colours_);
    QWidget* lastColour = colours_;
    for (QWidget* w = colours_->nextInFocusChain(); colours_->isAncestorOf(w);
         w = w->nextInFocusChain())
        lastColour = w;
    QWidget::setTabOrder(lastColour, status_->okButton);
    QWidget::setTabOrder(status_->okButton, status_->cancelButton);
    resize(1100, 720);
}

PictureEditor::~PictureEditor() {
    // The view goes before the component it shows.
    delete scroller_;
}

void PictureEditor::createComponent(const QImage& picture) {
    pic_->SetSprog(stDansk);
    pic_->SetAutoDim(true);
    pic_->SetTekstBog(tekst_);
    pic_->SetPicture(picture);
    scroller_ = new ImagePicScroller(this);
    scroller_->setObjectName(QStringLiteral("scroller"));
    auto* view = new ImagePicView(pic_);
    view->setToolNamer(toolName);
    scroller_->setView(view);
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
    status_->showSize();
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
    menuBar()->insertMenu(menus.isEmpty() ? nullptr : menus.last(), menu);
}

void PictureEditor::showHelp() {
    if (!help_)
        return;
    help_->vis();
    help_->visHjemmeside(QStringLiteral("Rediger billede"));
    toolkit::keepUsableOver(help_, this, true);
}

void PictureEditor::refreshPanels() {
    colours_->refresh();
    settings_->refresh();
    status_->showSize();
    toolkit::requestActionUpdate();
}

ImagePicView* PictureEditor::view() const {
    return scroller_->view();
}

void PictureEditor::chooseTool(int nr) {
    pic_->SetToolNr(nr);
    tools_->showChosen(nr);
    settings_->showTool(nr);
    statusBar()->showMessage(toolName(nr), 3000);
}

QImage PictureEditor::picture() const {
    return pic_->Picture().Image();
}

bool PictureEditor::exec() {
    accepted_ = false;
    finishing_ = false;
    setWindowModality(Qt::ApplicationModal);
    show();
    QEventLoop loop;
    loop_ = &loop;
    loop.exec(QEventLoop::DialogExec);
    loop_ = nullptr;
    return accepted_;
}

void PictureEditor::finish(bool ok) {
    if (finishing_)
        return;
    finishing_ = true;
    accepted_ = ok;
    toolkit::keepUsableOver(help_, this, false);
    hide();
    if (loop_)
        loop_->quit();
    emit finished(ok);
}

void PictureEditor::closeEvent(QCloseEvent* event) {
    finish(false);
    event->accept();
}

} // namespace pictureeditor
