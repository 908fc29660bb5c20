#include "cards.h"

#include "card/winform.h"

QMdiSubWindow* createCard(CardHost& host) {
    return new Twinform(host);
}

bool isCardSaved(const QMdiSubWindow* card) {
    const auto* form = qobject_cast<const Twinform*>(card);
    return !form || form->infoErGemt;
}

void saveCard(QMdiSubWindow* card) {
    if (auto* form = qobject_cast<Twinform*>(card))
        form->gemKontaktExecute();
}
