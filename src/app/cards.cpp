#include "cards.h"

#include "card/winform.h"

QMdiSubWindow* createCard(CardHost& host) {
    auto* card = new Twinform(host);
    // Cards always fill the area and the tabs name them: no title bar of their own.
    card->setWindowFlag(Qt::FramelessWindowHint);
    return card;
}

bool isCardSaved(const QMdiSubWindow* card) {
    const auto* form = qobject_cast<const Twinform*>(card);
    return !form || form->infoErGemt;
}

void saveCard(QMdiSubWindow* card) {
    if (auto* form = qobject_cast<Twinform*>(card))
        form->gemKontaktExecute();
}
