/*
 * Builds the left column from top to bottom out of fixed-height rows made by row(), each a
 * horizontal layout; the contact list is the only part that stretches. The constructor only
 * creates and lays out the controls. bindActions must be called afterwards to give the command
 * buttons their actions. showList, showFlags, favoritFlag, familieFlag and clearEntry are how
 * callers switch lists and read or set the entry fields. The constructor ends with showList(0), so
 * a new panel shows the list of all contacts.
 */
#include "contactpanel.h"

#include "toolkit/icons.h"
#include "toolkit/listbox.h"

#include <QAction>
#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

namespace {

QToolButton* flatButton(QWidget* parent, int width) {
    auto* b = new QToolButton(parent);
    b->setAutoRaise(true);
    // A height of 23 fills a 29-pixel row once its 3-pixel top and bottom margins are taken off
    // (29 - 6 = 23).
    b->setFixedSize(width, 23);
    b->setCursor(Qt::PointingHandCursor);
    // Reached with Tab too: a command without a key is not lost without a mouse.
    b->setFocusPolicy(Qt::TabFocus);
    return b;
}

QCheckBox* flagCheck(const QString& caption, const QString& hint, QWidget* parent) {
    auto* c = new QCheckBox(caption, parent);
    // As drawn, or wider where a large font needs it.
    c->setMinimumWidth(72);
    c->setCursor(Qt::PointingHandCursor);
    c->setToolTip(hint);
    return c;
}

// A list button is read out under its hint, which says which list it shows.
void setHint(QWidget* w, const QString& hint) {
    w->setToolTip(hint);
    w->setAccessibleName(hint);
}

} // namespace

QWidget* ContactPanel::row(int height, bool sunken) {
    // A sunken row is a QFrame only to carry the bottom border drawn by the style sheet. The ID
    // selector matches only a widget named "sunkenRow", so the controls inside the row get no
    // border.
    QWidget* w = sunken ? new QFrame(this) : new QWidget(this);
    if (sunken) {
        auto* f = static_cast<QFrame*>(w);
        f->setFrameShape(QFrame::NoFrame);
        f->setObjectName(QStringLiteral("sunkenRow"));
        f->setStyleSheet(QStringLiteral("#sunkenRow { border-bottom: 1px solid palette(mid); }"));
    }
    w->setFixedHeight(height);
    auto* layout = new QHBoxLayout(w);
    layout->setContentsMargins(3, 3, 3, 3);
    layout->setSpacing(0);
    return w;
}

ContactPanel::ContactPanel(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("hovedPanel"));
    setFixedWidth(kWidth);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    QWidget* leftPanel1 = row(29);
    // "Andre" or "Alle": as drawn, or wider where a large font needs it.
    listebut1 = flatButton(
        leftPanel1, std::max(44, fontMetrics().horizontalAdvance(QStringLiteral("Andre")) + 2 * 4));
    listebut2 = flatButton(leftPanel1, 24);
    listebut2->setIcon(toolkit::icon(toolkit::Icon::Favorite));
    setHint(listebut2, QStringLiteral("Favoritkontakter"));
    listebut3 = flatButton(leftPanel1, 32);
    listebut3->setIcon(toolkit::icon(toolkit::Icon::Family));
    setHint(listebut3, QStringLiteral("Familiekontakter"));
    SpeedButton6 = flatButton(leftPanel1, 24);
    SpeedButton1 = flatButton(leftPanel1, 24);
    for (QWidget* w : {listebut1, listebut2, listebut3})
        leftPanel1->layout()->addWidget(w);
    // The stretch keeps the three list buttons at the left and pushes the insert and rename
    // buttons to the right end.
    static_cast<QHBoxLayout*>(leftPanel1->layout())->addStretch();
    leftPanel1->layout()->addWidget(SpeedButton6);
    leftPanel1->layout()->addWidget(SpeedButton1);
    column->addWidget(leftPanel1);

    QWidget* leftPanel2 = row(29);
    navnEdit = new QLineEdit(leftPanel2);
    navnEdit->setAccessibleName(QStringLiteral("Kontaktens navn"));
    leftPanel2->layout()->addWidget(navnEdit);
    column->addWidget(leftPanel2);

    QWidget* leftPanel3 = row(31, true);
    SpeedButton5 = flatButton(leftPanel3, 24);
    favoritCheck =
        flagCheck(QStringLiteral("Favorit"),
                  QStringLiteral("Skal den nye kontakt indføres i favoritlisten"), leftPanel3);
    familieCheck =
        flagCheck(QStringLiteral("Familie"),
                  QStringLiteral("Skal den nye kontakt indføres i familielisten"), leftPanel3);
    leftPanel3->layout()->addWidget(SpeedButton5);
    static_cast<QHBoxLayout*>(leftPanel3->layout())->addSpacing(8);
    leftPanel3->layout()->addWidget(favoritCheck);
    leftPanel3->layout()->addWidget(familieCheck);
    static_cast<QHBoxLayout*>(leftPanel3->layout())->addStretch();
    column->addWidget(leftPanel3);

    kontaktLabel = new QLabel(this);
    kontaktLabel->setAlignment(Qt::AlignCenter);
    kontaktLabel->setFixedHeight(20);
    // The title uses a 15-pixel font inside the fixed 20-pixel label; when that family is missing,
    // Qt's font matching substitutes another.
    QFont titleFont(QStringLiteral("Segoe UI"));
    titleFont.setPixelSize(15);
    kontaktLabel->setFont(titleFont);
    column->addWidget(kontaktLabel);

    QWidget* searchRow = row(27);
    searchEdit = new QLineEdit(searchRow);
    searchEdit->setObjectName(QStringLiteral("searchEdit"));
    searchEdit->setPlaceholderText(QStringLiteral("Søg"));
    searchEdit->setClearButtonEnabled(true);
    searchEdit->setAccessibleName(QStringLiteral("Søg i kontakterne"));
    setHint(searchEdit, QStringLiteral("Søg efter alt, hvad du husker om en kontakt (Ctrl+F)"));
    searchRow->layout()->addWidget(searchEdit);
    column->addWidget(searchRow);
    searchInfo = new QLabel(this);
    searchInfo->setObjectName(QStringLiteral("searchInfo"));
    searchInfo->setWordWrap(true);
    searchInfo->setContentsMargins(4, 0, 4, 2);
    QFont infoFont = searchInfo->font();
    infoFont.setPixelSize(11);
    searchInfo->setFont(infoFont);
    searchInfo->hide();
    column->addWidget(searchInfo);

    Kontaktliste = new toolkit::ListBox(this);
    Kontaktliste->setObjectName(QStringLiteral("Kontaktliste"));
    Kontaktliste->setFrameShape(QFrame::NoFrame);
    Kontaktliste->setItemHeight(19);
    Kontaktliste->viewport()->setCursor(Qt::PointingHandCursor);
    Kontaktliste->setToolTip(
        QStringLiteral("Indførte kontakter: Dobbeltklik for at åbne kontakten"));
    // Stretch factor 1 gives the list all the column height that the fixed rows leave over.
    column->addWidget(Kontaktliste, 1);

    QWidget* leftPanel4 = row(29);
    infFavFilButton = flatButton(leftPanel4, 24);
    optButton = flatButton(leftPanel4, 24);
    sorterFilFavKnap = flatButton(leftPanel4, 24);
    SpeedButton46 = flatButton(leftPanel4, 24);
    SpeedButton50 = flatButton(leftPanel4, 24);
    SpeedButton49 = flatButton(leftPanel4, 24);
    SpeedButton4 = flatButton(leftPanel4, 24);
    SpeedButton3 = flatButton(leftPanel4, 24);
    for (QWidget* w : {infFavFilButton, optButton, sorterFilFavKnap, SpeedButton46, SpeedButton50,
                       SpeedButton49})
        leftPanel4->layout()->addWidget(w);
    static_cast<QHBoxLayout*>(leftPanel4->layout())->addStretch();
    leftPanel4->layout()->addWidget(SpeedButton4);
    leftPanel4->layout()->addWidget(SpeedButton3);
    column->addWidget(leftPanel4);
    showList(0);
}

void ContactPanel::bindActions(const Actions& a) {
    // setDefaultAction makes each button take its action's icon, text, tooltip and enabled state,
    // and trigger the action when clicked. Button and action therefore stay in step as callers
    // enable or disable actions.
    const std::pair<QToolButton*, QAction*> bindings[] = {
        {SpeedButton6, a.insertKontakt},   {SpeedButton1, a.renameItem},
        {SpeedButton5, a.redigerKontakt},  {infFavFilButton, a.ListeInfo},
        {optButton, a.egenskaber},         {sorterFilFavKnap, a.alfaSorterListen},
        {SpeedButton46, a.ItemOp},         {SpeedButton50, a.itemNed},
        {SpeedButton49, a.sletValgteItem}, {SpeedButton4, a.lukAktuelle},
        {SpeedButton3, a.lukAlle},
    };
    for (const auto& [button, action] : bindings)
        button->setDefaultAction(action);
}

void ContactPanel::showList(int listeNummer) {
    struct Row {
        const char* title;
        bool but2, but3, checks;
    };
    // One entry per list number holds the title and whether listebut2, listebut3 and the flag
    // boxes are enabled. The button for the list already shown is disabled; list 1, favourites,
    // for example, disables listebut2. The flag boxes are enabled only in list 0.
    static const Row rows[] = {
        {"Alle kontakter", true, true, true},
        {"Favorit-kontakter", false, true, false},
        {"Familie-kontakter", true, false, false},
        {"Andre kontakter", true, true, false},
    };
    const int L = listeNummer;
    // Any other number changes nothing, not even the name field.
    if (L < 0 || L > 3)
        return;
    const Row& r = rows[L];
    kontaktLabel->setText(QString::fromUtf8(r.title));
    Kontaktliste->setAccessibleName(kontaktLabel->text());
    listebut1->setEnabled(true);
    listebut2->setEnabled(r.but2);
    listebut3->setEnabled(r.but3);
    favoritCheck->setEnabled(r.checks);
    familieCheck->setEnabled(r.checks);
    // listebut1 toggles between all contacts and the others. In list 0 it offers "Andre", in list
    // 3 "Alle". In lists 1 and 2 it keeps whatever text and hint it had before.
    if (L == 0 || L == 3) {
        const bool all = L == 0;
        listebut1->setText(all ? QStringLiteral("Andre") : QStringLiteral("Alle"));
        setHint(listebut1,
                all ? QStringLiteral("Andre kontakter") : QStringLiteral("Alle kontakter"));
    }
    // The placeholder differs between list 0 and every other list, so an empty name field tells
    // the user which list they are in.
    navnEdit->setPlaceholderText(L == 0 ? QStringLiteral("Der kan indføres kontakter")
                                        : QStringLiteral("Vælg listen med alle kontakter"));
    navnEdit->clear();
}

void ContactPanel::showFlags(int favorit, int familie) {
    if (favorit == 1 || favorit == 0)
        favoritCheck->setChecked(favorit == 1);
    if (familie == 1 || familie == 0)
        familieCheck->setChecked(familie == 1);
}

int ContactPanel::favoritFlag() const {
    return favoritCheck->isChecked() ? 1 : 0;
}

int ContactPanel::familieFlag() const {
    return familieCheck->isChecked() ? 1 : 0;
}

// Leaves searchEdit and the list selection as they are; only the new-contact entry is reset.
void ContactPanel::clearEntry() {
    favoritCheck->setChecked(false);
    familieCheck->setChecked(false);
    navnEdit->clear();
}

#include "moc_contactpanel.cpp"
