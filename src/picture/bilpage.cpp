/*
 * Builds the picture chooser's page. It has a fixed-width left column with the preview and the
 * command buttons, a scroll area that shows the picture being marked, and a status bar with three
 * text panels, the zoom text and the zoom and save buttons. The constructor first creates every
 * control, then fills the colour menu, and only then places the controls into layouts, so the
 * layout helpers arrange widgets that already exist. Apart from the colour menu and zoom commands,
 * the buttons get no command here; the public members are left for the owning form to connect.
 * setImage swaps the view inside the scroller, whose zoomChanged signal keeps the zoom label
 * current.
 */
#include "bilpage.h"

#include "colourtable.h"
#include "imagepic/imagepicscroller.h"
#include "imagepic/imagepicview.h"
#include "toolkit/picturebox.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QScrollArea>
#include <QStatusBar>
#include <QToolButton>

namespace {

// Makes a tool button with its caption beside a 16-pixel icon. Wide buttons expand across their
// row; with wide = false the button keeps its own width, as the colour, save and zoom buttons do.
QToolButton* commandButton(QWidget* parent, bool wide = true) {
    auto* b = new QToolButton(parent);
    b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    b->setIconSize(QSize(16, 16));
    if (wide)
        b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    return b;
}

// A titled group box whose layout is this QVBoxLayout. Callers add rows through box->layout(),
// which is why leftColumn can static_cast it back to QVBoxLayout.
QGroupBox* block(const QString& title, QWidget* parent) {
    auto* box = new QGroupBox(title, parent);
    auto* l = new QVBoxLayout(box);
    l->setContentsMargins(6, 6, 6, 6);
    l->setSpacing(4);
    return box;
}

// Returns a parentless row of two widgets; it gets its owner when a caller adds it to another
// layout.
QHBoxLayout* pair(QWidget* left, QWidget* right) {
    auto* row = new QHBoxLayout;
    row->setSpacing(4);
    row->addWidget(left);
    row->addWidget(right);
    return row;
}

} // namespace

BilPage::BilPage(QWidget* parent) : QWidget(parent) {
    // buildColourMenu attaches its menu to colButton, so the controls must already exist;
    // leftColumn and bottomBar only place them.
    createControls();
    buildColourMenu();

    auto* centre = new QHBoxLayout;
    centre->setContentsMargins(0, 0, 0, 0);
    centre->setSpacing(0);
    centre->addWidget(leftColumn());
    // Stretch 1 gives the scroll area all the width the left column leaves over.
    centre->addWidget(ScrollBox, 1);

    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);
    page->addLayout(centre, 1);
    page->addWidget(bottomBar());
}

// Creates every control with the page as parent, so each is owned before the layouts place it.
// ScrollBox and infoBar must exist before createZoomControls runs, because it connects to the
// scroller and parents its label to the status bar.
void BilPage::createControls() {
    infHisBut = new QToolButton(this);
    infHisBut->setAutoRaise(true);
    infHisBut->setIconSize(QSize(22, 22));

    circleCheck = new QCheckBox(QStringLiteral("Rundt billede"), this);
    circleCheck->setToolTip(QStringLiteral("Hvis ikke valgt bliver billedet kvadratisk"));
    // Checked from the start, so a picture is made round unless the user clears the box.
    circleCheck->setChecked(true);

    firstBil = new toolkit::PictureBox(112, false, this);
    firstBil->setToolTip(QStringLiteral("Endelig billedstørrelse"));

    hentButton = commandButton(this);
    // Side by side in the narrow column: the caption goes under the picture.
    selButton = commandButton(this);
    selButton->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    tilpasButton = commandButton(this);
    tilpasButton->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    redigerButton = commandButton(this);

    // Not wide: in its row farveButton expands and takes the rest, while the colour button keeps
    // its own width.
    colButton = commandButton(this, false);
    colButton->setObjectName(QStringLiteral("colButton"));
    // MenuButtonPopup splits the button into a main part and an arrow that opens the attached
    // menu.
    colButton->setPopupMode(QToolButton::MenuButtonPopup);
    colButton->setToolButtonStyle(Qt::ToolButtonIconOnly);
    colButton->setIconSize(QSize(24, 24));
    colButton->setToolTip(QStringLiteral("Vælg baggrundsfarve"));
    // The button shows only an icon, so its tooltip text doubles as the name a screen reader
    // announces.
    colButton->setAccessibleName(colButton->toolTip());
    // Its main part opens the menu too: the button has no command of its own.
    connect(colButton, &QToolButton::clicked, colButton, &QToolButton::showMenu);

    farveButton = commandButton(this);
    farveButton->setObjectName(QStringLiteral("farveButton"));
    farveButton->setText(QStringLiteral("Fremstil"));
    farveButton->setToolTip(QStringLiteral("Fremstil rund eller firkantet farvefigur"));

    ScrollBox = new ImagePicScroller(this);

    infoBar = new QStatusBar(this);
    infoBar->setSizeGripEnabled(false);
    // The panels are only created here; bottomBar sizes them and adds them to the bar.
    for (int i = 0; i < 3; ++i)
        panels[i] = new QLabel(infoBar);
    gemButton = commandButton(this, false);
    createZoomControls();
}

// Large photos open fitted to the area; the user switches to one to one or
// zooms with the keys and Ctrl + wheel.
void BilPage::createZoomControls() {
    zoomLabel = new QLabel(infoBar);
    zoomLabel->setObjectName(QStringLiteral("zoomLabel"));
    zoomLabel->setMinimumWidth(110);
    zoomLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Each zoom button gets its command as a QAction with a window-wide shortcut. The action is
    // also added to the page, so the key works while the page's window is active and not only
    // through the button.
    const auto zoomButton = [this](const char* name, const QString& text, const QString& hint,
                                   QKeySequence key) {
        auto* b = commandButton(this, false);
        b->setObjectName(QString::fromLatin1(name));
        auto* a = new QAction(text, b);
        a->setToolTip(hint);
        a->setShortcut(key);
        a->setShortcutContext(Qt::WindowShortcut);
        b->setDefaultAction(a);
        addAction(a);
        return b;
    };
    fitButton = zoomButton("fitButton", QStringLiteral("Tilpas"),
                           QStringLiteral("Vis hele billedet i feltet: Ctrl+0"),
                           QKeySequence(Qt::CTRL | Qt::Key_0));
    actualSizeButton = zoomButton("actualSizeButton", QStringLiteral("1:1"),
                                  QStringLiteral("Vis billedet i fuld størrelse: Ctrl+1"),
                                  QKeySequence(Qt::CTRL | Qt::Key_1));
    actualSizeButton->setAccessibleName(QStringLiteral("Fuld størrelse"));
    connect(fitButton->defaultAction(), &QAction::triggered, ScrollBox,
            &ImagePicScroller::fitToArea);
    connect(actualSizeButton->defaultAction(), &QAction::triggered, ScrollBox,
            &ImagePicScroller::showActualSize);
    // Ctrl with = zooms in as well as Ctrl with +, for layouts where + shares a key with =. These
    // three actions have no button and live only in the page's action list.
    for (auto [key, zoomIn] : {std::pair{Qt::Key_Plus, true}, std::pair{Qt::Key_Equal, true},
                               std::pair{Qt::Key_Minus, false}}) {
        auto* a = new QAction(this);
        a->setShortcut(QKeySequence(Qt::CTRL | key));
        connect(a, &QAction::triggered, ScrollBox,
                zoomIn ? &ImagePicScroller::zoomIn : &ImagePicScroller::zoomOut);
        addAction(a);
    }
    // The scroller reports every zoom change, fitting included, and showZoom turns it into the
    // label's text.
    connect(ScrollBox, &ImagePicScroller::zoomChanged, this, &BilPage::showZoom);
}

void BilPage::showZoom(double zoom, bool fitted) {
    // The scroller's own zoomText formats both the factor and the fitted flag, so label and
    // scroller never disagree.
    zoomLabel->setText(ImagePicScroller::zoomText(zoom, fitted));
}

// Each call wraps image in a fresh view with clamped, square marking; the scroller then takes the
// view over in place of the old one.
void BilPage::setImage(TImagePic* image) {
    Image = new ImagePicView(image);
    Image->setClampToPicture(true);
    // The picture made is square: so is every marking, and what it shows is
    // what "Fremstil" keeps.
    Image->setSquareDrag(true);
    ScrollBox->setView(Image); // deletes the old view
    // Tab reaches the picture where it stands: after the left column, before the bottom bar.
    QWidget::setTabOrder(farveButton, Image);
}

// Fills the menu in table order, so an action's position and its data are both the colour index,
// and a handler can read the choice back with data().toInt(). The object names come from the
// table's item field.
void BilPage::buildColourMenu() {
    ddFarver = new QMenu(this);
    ddFarver->setObjectName(QStringLiteral("ddFarver"));
    for (int i = 0; i < picture::kColourCount; ++i) {
        const picture::TableColour& f = picture::tableColour(i);
        QAction* item = ddFarver->addAction(picture::colourSwatch(i), QString::fromUtf8(f.caption));
        item->setObjectName(QString::fromLatin1(f.item));
        item->setData(i);
    }
    colButton->setMenu(ddFarver);
}

// Stacks the checkbox row, the centred preview, a stretch and then the two groups. The stretch
// pushes the groups to the bottom and keeps the preview at the top. The column is never narrower
// than kLeftColumnWidth.
QWidget* BilPage::leftColumn() {
    auto* column = new QWidget(this);
    column->setMinimumWidth(kLeftColumnWidth);
    auto* l = new QVBoxLayout(column);
    l->setContentsMargins(6, 6, 6, 6);
    l->setSpacing(6);

    auto* top = new QHBoxLayout;
    top->addWidget(infHisBut);
    top->addWidget(circleCheck, 1);
    l->addLayout(top);
    l->addWidget(firstBil, 0, Qt::AlignHCenter);
    l->addStretch(1);

    QGroupBox* billede = block(QStringLiteral("Indsæt billede"), column);
    billede->layout()->addWidget(hentButton);
    static_cast<QVBoxLayout*>(billede->layout())->addLayout(pair(selButton, tilpasButton));
    billede->layout()->addWidget(redigerButton);
    l->addWidget(billede);

    QGroupBox* figur = block(QStringLiteral("Indsæt figur"), column);
    static_cast<QVBoxLayout*>(figur->layout())->addLayout(pair(colButton, farveButton));
    l->addWidget(figur);
    return column;
}

// The first two panels get a fixed 50-pixel width and stretch 0. The third has width 0, is left
// unfixed and gets stretch 1, so it takes the free space. The permanent widgets line up on the
// right edge in the order zoom label, fit, 1:1, save.
QWidget* BilPage::bottomBar() {
    const int widths[3] = {50, 50, 0};
    for (int i = 0; i < 3; ++i) {
        if (widths[i] > 0)
            panels[i]->setFixedWidth(widths[i]);
        infoBar->addWidget(panels[i], widths[i] > 0 ? 0 : 1);
    }
    infoBar->addPermanentWidget(zoomLabel);
    infoBar->addPermanentWidget(fitButton);
    infoBar->addPermanentWidget(actualSizeButton);
    infoBar->addPermanentWidget(gemButton);
    return infoBar;
}

#include "moc_bilpage.cpp"
