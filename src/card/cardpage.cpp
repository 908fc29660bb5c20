/*
 * Builds the card's controls in a fixed order: the constructor creates every widget, fills the
 * icon menu, arranges the widgets in nested layouts and then chains the Tab order. Each step uses
 * pointers the one before it set, so the steps cannot be reordered. The page has no behaviour of
 * its own. The card reaches the controls through the public fields, or through infoEdits, labels,
 * icons and memos, which list them in TKontaktInfo's field order. nameFields and setRewriting
 * reach the headings through labels(), so they follow that same order.
 */
#include "cardpage.h"

#include "fieldicon.h"
#include "headinglabel.h"
#include "iconpictures.h"
#include "personpicture.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QToolButton>

namespace {

// The menu items of the icon menu, in menu order; the separator and
// "Uden billede" follow them.
const char* const kMenuItemNames[card::kIconCount] = {
    "mPu1",          "mPu2",      "mPu3",   "Mail1",    "Adresse1",    "Stilling1",
    "FirmaBygning1", "Afdeling1", "Noter1", "Websted1", "MappeFirma1", "Starinlys1"};

// Icons on the left, the heading over the editor on the right.
QLayout* fieldCell(std::initializer_list<FieldIcon*> icons, HeadingLabel* heading,
                   QWidget* editor) {
    // Icons sit in their own column above a trailing stretch, so they stay at the top of the cell
    // however tall the editor beside them grows, as beside a memo.
    auto* iconColumn = new QVBoxLayout;
    iconColumn->setSpacing(2);
    for (FieldIcon* icon : icons)
        iconColumn->addWidget(icon);
    iconColumn->addStretch();

    auto* textColumn = new QVBoxLayout;
    textColumn->setSpacing(2);
    textColumn->addWidget(heading);
    // Stretch 1 gives the editor all spare height, while the heading keeps its natural height.
    textColumn->addWidget(editor, 1);

    auto* cell = new QHBoxLayout;
    cell->setSpacing(4);
    cell->addLayout(iconColumn);
    // The text column takes all spare width, and the icon column stays as narrow as its icons.
    cell->addLayout(textColumn, 1);
    // The layout is returned without a parent; the caller's addLayout takes it over.
    return cell;
}

// Makes a flat, icon-only bottom-bar button with no icon or text of its own. TabFocus lets Tab
// reach it without a mouse click moving the focus.
QToolButton* barButton(QWidget* parent) {
    auto* b = new QToolButton(parent);
    b->setAutoRaise(true);
    b->setFocusPolicy(Qt::TabFocus);
    b->setIconSize(QSize(22, 22));
    b->setToolButtonStyle(Qt::ToolButtonIconOnly);
    return b;
}

} // namespace

// buildIconMenu needs ikonButton, and layOut and setTabOrder need every widget, so createControls
// must run first.
CardPage::CardPage(QWidget* parent) : QWidget(parent) {
    createControls();
    buildIconMenu();
    layOut();
    setTabOrder();
}

void CardPage::createControls() {
    personBillede = new PersonPicture(this);

    for (QLineEdit** e : {&info1, &info2, &info3, &info4, &info5, &info6})
        *e = new QLineEdit(this);
    // Works on a copy of info1's font, so only the name field is drawn at 20 points.
    QFont big = info1->font();
    big.setPointSize(20);
    info1->setFont(big);
    info1->setPlaceholderText(QStringLiteral("Kontaktpersonens navn"));

    for (HeadingLabel** l : {&Label2, &Label3, &Label4, &Label5, &Label6, &Label7, &Label8, &Label9,
                             &Label10, &Label11})
        *l = new HeadingLabel(this);
    for (FieldIcon** i :
         {&ikon1, &ikon2, &ikon3, &ikon4, &ikon5, &ikon6, &ikon7, &ikon8, &ikon9, &ikon10, &ikon11})
        *i = new FieldIcon(this);
    // setTabChangesFocus makes Tab leave a memo instead of typing a tab character, which keeps the
    // chain built in setTabOrder usable.
    for (QPlainTextEdit** m : {&Memo1, &Memo2, &Memo3, &Memo4, &Memo5}) {
        *m = new QPlainTextEdit(this);
        (*m)->setTabChangesFocus(true);
        (*m)->setMinimumHeight(56);
    }

    ikonButton = new QToolButton(this);
    // MenuButtonPopup splits the button into a main part and an arrow, and only the arrow opens
    // the menu by itself.
    ikonButton->setPopupMode(QToolButton::MenuButtonPopup);
    ikonButton->setFixedSize(56, 45);
    ikonButton->setIconSize(QSize(card::kIconSize, card::kIconSize));
    ikonButton->setFocusPolicy(Qt::TabFocus);
    ikonButton->setToolTip(
        QStringLiteral("Vælg et billede og klik på et ikon for at give det billedet"));
    // Space on the button opens its menu, as a click on the arrow does.
    connect(ikonButton, &QToolButton::clicked, ikonButton, &QToolButton::showMenu);

    labelEdit = new QLineEdit(this);
    labelEdit->setFixedWidth(240);
    labelEdit->setPlaceholderText(QStringLiteral("Skriv overskrift og vælg overskrift"));
    labelEdit->setAccessibleName(QStringLiteral("Ny overskrift"));
    // Hidden until setRewriting(true) shows it.
    labelEdit->hide();

    omskrivButton = barButton(this);
    gemButton = barButton(this);
    lukButton = barButton(this);
}

void CardPage::buildIconMenu() {
    PopupMenu = new QMenu(this);
    PopupMenu->setObjectName(QStringLiteral("PopupMenu"));
    // Action i takes its object name from kMenuItemNames[i] and carries i as its data, so a chosen
    // action gives its picture index directly.
    for (int i = 0; i < card::kIconCount; ++i) {
        QAction* a = PopupMenu->addAction(QIcon(card::iconPicture(i)), card::iconCaption(i));
        a->setObjectName(QString::fromLatin1(kMenuItemNames[i]));
        a->setData(i);
    }
    PopupMenu->addSeparator()->setObjectName(QStringLiteral("N1"));
    QAction* none = PopupMenu->addAction(card::iconCaption(card::kNoPicture));
    none->setObjectName(QStringLiteral("Udenikon1"));
    // The last item carries kNoPicture (-1), and iconCaption(-1) gives it the caption "Uden
    // billede".
    none->setData(card::kNoPicture);
    // The menu's parent is the page, which owns it; setMenu only attaches it to the button.
    ikonButton->setMenu(PopupMenu);
}

void CardPage::layOut() {
    auto* nameRow = new QHBoxLayout;
    nameRow->addWidget(info1, 1);
    nameRow->addWidget(ikonButton);

    auto* firstFields = new QHBoxLayout;
    firstFields->setSpacing(12);
    firstFields->addLayout(fieldCell({ikon1}, Label2, info2), 1);
    firstFields->addLayout(fieldCell({ikon2}, Label3, info3), 1);
    firstFields->addLayout(fieldCell({ikon3}, Label4, info4), 1);

    auto* beside = new QVBoxLayout;
    beside->setSpacing(8);
    beside->addLayout(nameRow);
    beside->addLayout(firstFields);

    auto* top = new QHBoxLayout;
    top->setSpacing(12);
    // AlignTop keeps the picture at its own size at the top instead of stretching it to the rows
    // beside it.
    top->addWidget(personBillede, 0, Qt::AlignTop);
    top->addLayout(beside, 1);

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(8);
    grid->addLayout(fieldCell({ikon4}, Label5, info5), 0, 0);
    grid->addLayout(fieldCell({ikon5}, Label6, info6), 0, 1);
    grid->addLayout(fieldCell({ikon6}, Label7, Memo1), 1, 0);
    grid->addLayout(fieldCell({ikon7}, Label8, Memo2), 1, 1);
    grid->addLayout(fieldCell({ikon8}, Label9, Memo3), 2, 0);
    // Memo4's cell holds two icons, ikon9 and ikon10. That is why there are eleven icons for ten
    // headings.
    grid->addLayout(fieldCell({ikon9, ikon10}, Label10, Memo4), 2, 1);
    // Memo5 takes row 3 alone and spans both columns (one row, two columns).
    grid->addLayout(fieldCell({ikon11}, Label11, Memo5), 3, 0, 1, 2);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
    // Rows 1 to 3 hold the memos and share the spare height. Row 0, with one-line edits, keeps its
    // natural height.
    for (int row = 1; row <= 3; ++row)
        grid->setRowStretch(row, 1);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(labelEdit);
    bottom->addStretch();
    bottom->addWidget(omskrivButton);
    bottom->addWidget(gemButton);
    bottom->addWidget(lukButton);

    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(10, 10, 10, 6);
    root->setSpacing(8);
    root->addLayout(top);
    // Stretch 1 sends the window's extra height to the grid, while the top and bottom rows keep
    // theirs.
    root->addLayout(grid, 1);
    root->addLayout(bottom);
}

// As the card reads: row by row, left to right, each icon and heading before its field.
void CardPage::setTabOrder() {
    // The headings are in the chain too, but they have NoFocus unless setRewriting gives them
    // TabFocus. Until then Tab passes over them.
    QWidget* chain[] = {personBillede, info1,     ikonButton, ikon1,  Label2,  info2,  ikon2,
                        Label3,        info3,     ikon3,      Label4, info4,   ikon4,  Label5,
                        info5,         ikon5,     Label6,     info6,  ikon6,   Label7, Memo1,
                        ikon7,         Label8,    Memo2,      ikon8,  Label9,  Memo3,  ikon9,
                        ikon10,        Label10,   Memo4,      ikon11, Label11, Memo5,  labelEdit,
                        omskrivButton, gemButton, lukButton};
    // Each call links one neighbour to the next; for example, i = 1 puts info1 after
    // personBillede.
    for (size_t i = 1; i < std::size(chain); ++i)
        QWidget::setTabOrder(chain[i - 1], chain[i]);
}

void CardPage::nameFields() {
    info1->setAccessibleName(QStringLiteral("Navn"));
    const auto headings = labels();
    QWidget* const fields[] = {info2, info3, info4, info5, info6,
                               Memo1, Memo2, Memo3, Memo4, Memo5};
    // labels() and fields list ten entries each in the same order, so heading i names field i:
    // Label2 names info2 and Label11 names Memo5.
    for (size_t i = 0; i < headings.size(); ++i)
        fields[i]->setAccessibleName(headings[i]->text());
}

void CardPage::setIkonButtonPicture(int index) {
    // An index outside the list gives the button no picture and the name "Billede til felterne:
    // Uden billede".
    ikonButton->setIcon(QIcon(card::iconPicture(index)));
    ikonButton->setAccessibleName(QStringLiteral("Billede til felterne: ") +
                                  card::iconCaption(index));
}

// While rewriting, the headings take TabFocus so that Space or Enter can reach them. Turning it
// off sets NoFocus again and drops them from the Tab chain.
void CardPage::setRewriting(bool on) {
    labelEdit->setVisible(on);
    for (HeadingLabel* heading : labels())
        heading->setFocusPolicy(on ? Qt::TabFocus : Qt::NoFocus);
}

// The arrays copy only the pointers; the widgets stay owned by the page.
std::array<QLineEdit*, 6> CardPage::infoEdits() const {
    return {info1, info2, info3, info4, info5, info6};
}

std::array<HeadingLabel*, 10> CardPage::labels() const {
    return {Label2, Label3, Label4, Label5, Label6, Label7, Label8, Label9, Label10, Label11};
}

std::array<FieldIcon*, 11> CardPage::icons() const {
    return {ikon1, ikon2, ikon3, ikon4, ikon5, ikon6, ikon7, ikon8, ikon9, ikon10, ikon11};
}

std::array<QPlainTextEdit*, 5> CardPage::memos() const {
    return {Memo1, Memo2, Memo3, Memo4, Memo5};
}

#include "moc_cardpage.cpp"
