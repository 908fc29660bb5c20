/*
 * Keeps a tab strip and an MDI area of contact cards in step: each card is a sub-window titled
 * with the contact's name, and each tab holds that name as its data. Choosing a tab makes the card
 * whose title matches it (by SameText) active. selectingTab_ is set while this code itself changes
 * the strip, so that tcChange ignores those changes. Closing a card, closing all of them and
 * quitting ask about unsaved changes first, through the host's dialogs.
 */
#include "cardwindows.h"

#include "card/cardhost.h"
#include "cards.h"
#include "contactlist/textcompare.h"
#include "info/dialogs.h"
#include "toolkit/action.h"
#include "toolkit/icons.h"

#include <QCoreApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTabBar>

CardWindows::CardWindows(CardHost& host, QWidget* parent)
    : QObject(parent), tc(new QTabBar(parent)), mdi(new QMdiArea(parent)), host_(host) {
    tc->setObjectName(QStringLiteral("tc"));
    tc->setFixedHeight(24);
    tc->setCursor(Qt::PointingHandCursor);
    tc->setExpanding(false);
    tc->setDrawBase(false);
    tc->setDocumentMode(true);
    connect(tc, &QTabBar::currentChanged, this, &CardWindows::tcChange);
    // An empty strip is no stop for Tab: there is nothing on it to choose.
    tc->setFocusPolicy(Qt::NoFocus);
    // When the last tab goes, currentChanged reports -1 and count() is 0, so the strip stops
    // taking focus.
    connect(tc, &QTabBar::currentChanged, tc,
            [this] { tc->setFocusPolicy(tc->count() > 0 ? Qt::TabFocus : Qt::NoFocus); });

    mdi->setObjectName(QStringLiteral("mdi"));
    // A card larger than the area (a small screen, a large scaling) scrolls.
    mdi->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    mdi->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);

    const QString category = QStringLiteral("Programmet");
    lukAktuelle = new toolkit::Action(category, QStringLiteral("Luk aktuelle kontakt"),
                                      QKeySequence(Qt::CTRL | Qt::Key_L), parent);
    lukAktuelle->setIcon(toolkit::icon(toolkit::Icon::CloseOne));
    lukAktuelle->onExecute([this] { lukAktuelleExecute(); });
    lukAktuelle->onUpdate([this] { return !cards().isEmpty(); });
    lukAlle = new toolkit::Action(category, QStringLiteral("Luk alle kontakter"),
                                  QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_L), parent);
    lukAlle->setIcon(toolkit::icon(toolkit::Icon::CloseAll));
    lukAlle->onExecute([this] { lukAlleExecute(); });
    // Closing all is offered only once at least two cards are open.
    lukAlle->onUpdate([this] { return cards().size() >= 2; });
}

QList<QMdiSubWindow*> CardWindows::cards() const {
    return mdi->subWindowList(QMdiArea::CreationOrder);
}

QMdiSubWindow* CardWindows::activeCard() const {
    if (QMdiSubWindow* active = mdi->activeSubWindow())
        return active;
    // While a new card is first shown it may not be active yet: it is the newest.
    const auto all = cards();
    return all.isEmpty() ? nullptr : all.last();
}

QMdiSubWindow* CardWindows::findCard(const QString& caption) const {
    for (QMdiSubWindow* card : cards())
        if (card->windowTitle() == caption)
            return card;
    return nullptr;
}

void CardWindows::openwin(const QString& kontaktNavn) {
    // An open card is matched by its exact title and brought forward, so a contact never gets a
    // second card.
    if (QMdiSubWindow* open = findCard(kontaktNavn)) {
        mdi->setActiveSubWindow(open);
        open->raise();
        return;
    }
    // winCaption is set before createCard runs.
    winCaption = kontaktNavn;
    QMdiSubWindow* card = createCard(host_);
    mdi->addSubWindow(card);
    card->show();
    mdi->setActiveSubWindow(card);
    toolkit::requestActionUpdate();
}

void CardWindows::lukwin(const QString& kontaktNavn) {
    const auto all = cards();
    // Newest first; only the first card whose title matches (by SameText) is closed, and it closes
    // without a question.
    for (auto it = all.rbegin(); it != all.rend(); ++it) {
        if (SameText((*it)->windowTitle(), kontaktNavn)) {
            (*it)->close();
            break;
        }
    }
    toolkit::requestActionUpdate();
}

QString CardWindows::tabCaption(int index) const {
    return tc->tabData(index).toString();
}

void CardWindows::setTabCaption(int index, const QString& caption) {
    tc->setTabData(index, caption);
    // The shown text doubles each & so Qt does not take it as a shortcut mark: "Holm & Co" is
    // shown from "Holm && Co", while the data keeps "Holm & Co" for matching.
    tc->setTabText(index, QString(caption).replace(u'&', QLatin1String("&&")));
}

int CardWindows::findTab(const QString& text) const {
    // The first tab whose data matches (by SameText), or -1 if none does.
    for (int i = 0; i < tc->count(); ++i)
        if (SameText(tabCaption(i), text))
            return i;
    return -1;
}

void CardWindows::selectTab(int index) {
    selectingTab_ = true;
    tc->setCurrentIndex(index);
    selectingTab_ = false;
}

void CardWindows::InsertTab() {
    if (QMdiSubWindow* card = activeCard()) {
        // Adding the first tab makes it current and emits currentChanged before its caption is
        // set; the flag keeps tcChange from acting on that empty caption.
        selectingTab_ = true;
        setTabCaption(tc->addTab(QString()), card->windowTitle());
        selectingTab_ = false;
    }
}

void CardWindows::SetTCindex() {
    QMdiSubWindow* card = activeCard();
    if (!card || tc->count() == 0)
        return;
    const QString s = card->windowTitle();
    // Only the first min(cards, tabs) tabs are searched: with 3 cards and 5 tabs, tabs 0 to 2.
    const int n = std::min<int>(cards().size(), tc->count());
    for (int i = 0; i < n; ++i) {
        if (SameText(tabCaption(i), s)) {
            selectTab(i);
            return;
        }
    }
}

void CardWindows::fokusTab(const QString& aName) {
    const int i = findTab(aName);
    if (i >= 0)
        selectTab(i);
}

void CardWindows::CloseTab(const QString& aCapNavn) {
    const int i = findTab(aCapNavn);
    if (i < 0)
        return;
    // Removing a tab moves the current index, which must not activate another card.
    selectingTab_ = true;
    tc->removeTab(i);
    selectingTab_ = false;
    toolkit::requestActionUpdate();
}

void CardWindows::RenameTab(const QString& oldCapNavn, const QString& newCapNavn) {
    const int n = std::min<int>(cards().size(), tc->count());
    for (int i = 0; i < n; ++i) {
        if (SameText(tabCaption(i), oldCapNavn)) {
            setTabCaption(i, newCapNavn);
            return;
        }
    }
}

void CardWindows::tcChange(int index) {
    // An index of -1 comes when the strip becomes empty.
    if (selectingTab_ || index < 0)
        return;
    const QString s = tabCaption(index);
    for (QMdiSubWindow* card : cards()) {
        if (SameText(card->windowTitle(), s)) {
            QCoreApplication::processEvents();
            mdi->setActiveSubWindow(card);
            card->raise();
            return;
        }
    }
}

QString CardWindows::changedQuestion(const QMdiSubWindow* card) {
    return QStringLiteral("Kontakt ") + card->windowTitle() + QStringLiteral(" er forandret.") +
           "\r" + QStringLiteral("Skal kontakten gemmes?");
}

void CardWindows::closeAsking(QMdiSubWindow* card) {
    // With changes, Yes saves before closing; No closes the card without saving; the card is
    // closed either way.
    if (!isCardSaved(card)) {
        if (host_.dialogs().ask(changedQuestion(card))) {
            saveCard(card);
            QCoreApplication::processEvents();
        }
    }
    card->close();
}

void CardWindows::lukAktuelleExecute() {
    if (QMdiSubWindow* card = mdi->activeSubWindow())
        closeAsking(card);
}

void CardWindows::lukAlleExecute() {
    const auto all = cards();
    for (auto it = all.rbegin(); it != all.rend(); ++it)
        if (QPointer<QMdiSubWindow> card = *it)
            closeAsking(card);
}

bool CardWindows::mayQuit() {
    const auto all = cards();
    // Newest first; hidden and saved cards are skipped. The first card that stays unsaved after
    // Yes, or a closed dialog, stops the quit with false.
    for (auto it = all.rbegin(); it != all.rend(); ++it) {
        QMdiSubWindow* card = *it;
        if (card->isHidden() || isCardSaved(card))
            continue;
        switch (host_.dialogs().askOrClose(changedQuestion(card))) {
        case info::Answer::Ja:
            saveCard(card); // a failure has shown its message; the card stays
            if (!isCardSaved(card))
                return false;
            break;
        case info::Answer::Nej:
            // No drops the card's recovery copy, so none is left behind for that card.
            dropRecoveryCopy(card);
            break;
        case info::Answer::Lukket:
            return false;
        }
    }
    return true;
}

void CardWindows::writeRecoveryCopies() {
    for (QMdiSubWindow* card : cards())
        writeRecoveryCopy(card);
}

void CardWindows::followFolder(const QString& oldCaption, const QString& newCaption) {
    // Here the card and the tab are matched by exact caption, not by SameText; the first matching
    // tab is renamed, then the card itself.
    QMdiSubWindow* card = findCard(oldCaption);
    if (!card)
        return;
    for (int i = 0; i < tc->count(); ++i) {
        if (tabCaption(i) == oldCaption) {
            setTabCaption(i, newCaption);
            break;
        }
    }
    renameCard(card, newCaption);
}

#include "moc_cardwindows.cpp"
