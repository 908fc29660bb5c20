/*
 * Builds the colour bar: the pen and brush ColourButtons with an exchange button between them, a
 * two-row grid of palette swatches, and a label. Every change goes to the TImagePic first, and
 * refresh then reads the pen and brush colours back from it into the buttons, so the component is
 * the one place the colours live. showTool, given a tool number, changes only the buttons' fonts
 * and the label's text.
 */
#include "colourbar.h"

#include "colourbutton.h"
#include "editortools.h"
#include "imagepic/imagepic.h"

#include <QAbstractButton>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QToolButton>

namespace pictureeditor {
namespace {

// One palette colour, a button named after it: a click or Space gives it to
// the pen, the right button or Shift+Space to the brush.
class Swatch : public QAbstractButton {
public:
    // The left button and plain Space go through QAbstractButton's clicked signal, while the right
    // button and Shift+Space call `picked` directly in the press handlers, so the brush colour is
    // set on the press rather than on release.
    Swatch(TColor c, const QString& name, std::function<void(TColor, Qt::MouseButton)> picked,
           QWidget* parent)
        : QAbstractButton(parent), colour_(c), picked_(std::move(picked)) {
        setFixedSize(16, 16);
        setFocusPolicy(Qt::TabFocus);
        // The right button chooses the brush colour; it must not also open
        // the tool bar's menu, whose closing would swallow the next stroke.
        setContextMenuPolicy(Qt::PreventContextMenu);
        setText(QStringLiteral("Farve: ") + name);
        // Only the first letter of the name is capitalised for the tooltip, so "mørkerød" shows as
        // "Mørkerød. Venstre knap: …".
        setToolTip(QStringLiteral("%1. Venstre knap: penfarve, højre knap: penselfarve")
                       .arg(name.left(1).toUpper() + name.mid(1)));
        connect(this, &QAbstractButton::clicked, this,
                [this] { picked_(colour_, Qt::LeftButton); });
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        swatchIcon(colour_, width()).paint(&p, rect());
        // The focus frame is drawn over the colour so a keyboard user sees which swatch Space or
        // Shift+Space would pick.
        if (hasFocus()) {
            QStyleOptionFocusRect focus;
            focus.initFrom(this);
            style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &p, this);
        }
    }
    void mousePressEvent(QMouseEvent* e) override {
        if (e->button() == Qt::RightButton)
            picked_(colour_, Qt::RightButton);
        else
            QAbstractButton::mousePressEvent(e);
    }
    void keyPressEvent(QKeyEvent* e) override {
        // Only Shift alone counts; Space with any other modifiers goes to the ordinary button
        // handling.
        if (e->key() == Qt::Key_Space && e->modifiers() == Qt::ShiftModifier)
            picked_(colour_, Qt::RightButton);
        else
            QAbstractButton::keyPressEvent(e);
    }

private:
    TColor colour_;
    std::function<void(TColor, Qt::MouseButton)> picked_;
};

// The palette's colours as a screen reader names them, in the palette's order.
const char* const kPaletteNames[] = {
    "sort", "grå",          "mørkerød", "oliven",  "mørkegrøn", "blågrøn", "marineblå", "lilla",
    "brun", "mørk blågrøn", "azurblå",  "okker",   "hvid",      "sølvgrå", "rød",       "gul",
    "grøn", "cyan",         "blå",      "magenta", "orange",    "lyseblå", "lysegrøn",  "lyserød",
};

} // namespace

const QList<TColor>& ColourBar::palette() {
    // Twenty-four colours, built once on first call and shared by every bar; the order must match
    // kPaletteNames index for index, or swatches get the wrong spoken names.
    static const QList<TColor> colours = {
        rgbColor(0, 0, 0),       rgbColor(128, 128, 128), rgbColor(128, 0, 0),
        rgbColor(128, 128, 0),   rgbColor(0, 128, 0),     rgbColor(0, 128, 128),
        rgbColor(0, 0, 128),     rgbColor(128, 0, 128),   rgbColor(128, 64, 0),
        rgbColor(0, 64, 64),     rgbColor(0, 128, 255),   rgbColor(192, 128, 0),
        rgbColor(255, 255, 255), rgbColor(192, 192, 192), rgbColor(255, 0, 0),
        rgbColor(255, 255, 0),   rgbColor(0, 255, 0),     rgbColor(0, 255, 255),
        rgbColor(0, 0, 255),     rgbColor(255, 0, 255),   rgbColor(255, 128, 0),
        rgbColor(166, 202, 240), rgbColor(192, 220, 192), rgbColor(255, 192, 203),
    };
    return colours;
}

ColourBar::ColourBar(TImagePic& pic, EditorDialogs& dialogs, QWidget* parent)
    : QWidget(parent), pic_(pic) {
    setObjectName(QStringLiteral("colourBar"));
    penButton = new ColourButton(QStringLiteral("Penfarve"), dialogs, this);
    penButton->setObjectName(QStringLiteral("penButton"));
    brushButton = new ColourButton(QStringLiteral("Penselfarve"), dialogs, this);
    brushButton->setObjectName(QStringLiteral("brushButton"));
    // Named beside their swatch, so the marking of the tool's colours reads.
    for (auto [button, name] :
         {std::pair{penButton, "Penfarve"}, std::pair{brushButton, "Penselfarve"}}) {
        // This text beside the swatch is what showTool makes bold and underlined.
        button->setText(QString::fromUtf8(name));
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    }
    auto* swap = new QToolButton(this);
    swap->setObjectName(QStringLiteral("swapButton"));
    swap->setText(QStringLiteral("⇄"));
    swap->setToolTip(QStringLiteral("Byt pen- og penselfarve"));
    swap->setAccessibleName(swap->toolTip());
    QWidget::setTabOrder(penButton, swap);
    QWidget::setTabOrder(swap, brushButton);
    // colourChosen comes only after the dialog accepts a colour, so a cancelled dialog leaves the
    // component unchanged.
    connect(penButton, &ColourButton::colourChosen, this, &ColourBar::setPenColour);
    connect(brushButton, &ColourButton::colourChosen, this, &ColourBar::setBrushColour);
    connect(swap, &QToolButton::clicked, this, &ColourBar::exchange);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(4, 2, 4, 2);
    row->addWidget(penButton);
    row->addWidget(swap);
    row->addWidget(brushButton);
    row->addSpacing(8);
    row->addWidget(paletteGrid());
    row->addSpacing(8);
    usesLabel = new QLabel(this);
    usesLabel->setObjectName(QStringLiteral("usesLabel"));
    // On a narrow screen the sentence takes two lines rather than the swatches' room.
    usesLabel->setWordWrap(true);
    row->addWidget(usesLabel);
    row->addStretch(1);
    // Puts the component's current colours into the buttons, replacing the black each ColourButton
    // starts with.
    refresh();
}

void ColourBar::showTool(int nr) {
    // Pen and brush are each marked when the tool's use names them, so PenAndBrush marks both and
    // a use naming neither marks neither.
    const ToolColours uses = toolColours(nr);
    const bool pen = uses == ToolColours::Pen || uses == ToolColours::PenAndBrush;
    const bool brush = uses == ToolColours::Brush || uses == ToolColours::PenAndBrush;
    for (auto [button, used] : {std::pair{penButton, pen}, std::pair{brushButton, brush}}) {
        QFont f = button->font();
        f.setBold(used);
        f.setUnderline(used);
        button->setFont(f);
    }
    static const QString texts[] = {
        QStringLiteral("Værktøjet bruger ingen af farverne"),
        QStringLiteral("Værktøjet maler med penfarven"),
        QStringLiteral("Værktøjet maler med penselfarven"),
        QStringLiteral("Værktøjet maler med penfarven og penselfarven"),
    };
    // The use's integer value indexes texts, so the four texts must follow ToolColours' values
    // from 0 to 3.
    usesLabel->setText(texts[int(uses)]);
}

QWidget* ColourBar::paletteGrid() {
    auto* grid = new QWidget(this);
    auto* l = new QGridLayout(grid);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(2);
    // Half the colours per row, rounded up: 24 colours give 12 columns, so swatch 13 lands at row
    // 13 / 12 = 1, column 13 % 12 = 1.
    const int perRow = (palette().size() + 1) / 2;
    for (int i = 0; i < palette().size(); ++i) {
        auto* s = new Swatch(
            palette()[i],
            i < int(std::size(kPaletteNames)) ? QString::fromUtf8(kPaletteNames[i]) : QString(),
            [this](TColor c, Qt::MouseButton b) {
                // The swatch reports only the left or the right button; the right sets the brush
                // colour and the left the pen colour.
                if (b == Qt::RightButton)
                    setBrushColour(c);
                else if (b == Qt::LeftButton)
                    setPenColour(c);
            },
            grid);
        s->setObjectName(QStringLiteral("swatch%1").arg(i));
        l->addWidget(s, i / perRow, i % perRow);
    }
    return grid;
}

void ColourBar::setPenColour(TColor c) {
    pic_.SetPenColor(c);
    refresh();
}

void ColourBar::setBrushColour(TColor c) {
    pic_.SetBrushColor(c);
    refresh();
}

void ColourBar::exchange() {
    // The pen colour is read before it is overwritten so the brush can receive the old value.
    const TColor pen = pic_.PenColor();
    pic_.SetPenColor(pic_.BrushColor());
    pic_.SetBrushColor(pen);
    refresh();
}

void ColourBar::refresh() {
    // setColour does not emit colourChosen, so refreshing cannot loop back into setPenColour or
    // setBrushColour.
    penButton->setColour(pic_.PenColor());
    brushButton->setColour(pic_.BrushColor());
}

} // namespace pictureeditor

#include "moc_colourbar.cpp"
