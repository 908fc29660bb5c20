#include "cards.h"

#include "card/winform.h"

#include <QAction>

QMdiSubWindow* createCard(CardHost& host) {
    auto* card = new Twinform(host);
    // Cards always fill the area and the tabs name them: no title bar of their own.
    card->setWindowFlag(Qt::FramelessWindowHint);
    // Without a frame the sub-window's own close command (Ctrl+F4) is gone;
    // the card keeps it: it closes as is, without a question.
    auto* close = new QAction(card);
    QList<QKeySequence> keys{QKeySequence(Qt::CTRL | Qt::Key_F4)};
    for (const QKeySequence& key : QKeySequence::keyBindings(QKeySequence::Close))
        if (!keys.contains(key))
            keys << key;
    close->setShortcuts(keys);
    close->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    QObject::connect(close, &QAction::triggered, card, &QWidget::close);
    card->addAction(close);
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

void renameCard(QMdiSubWindow* card, const QString& caption) {
    if (auto* form = qobject_cast<Twinform*>(card))
        form->folderRenamed(caption);
    else
        card->setWindowTitle(caption);
}

void writeRecoveryCopy(QMdiSubWindow* card) {
    if (auto* form = qobject_cast<Twinform*>(card))
        form->writeRecoveryCopy();
}

void dropRecoveryCopy(QMdiSubWindow* card) {
    if (auto* form = qobject_cast<Twinform*>(card))
        form->dropRecoveryCopy();
}

void restoreEdits(QMdiSubWindow* card, const TKontaktInfo& info) {
    if (auto* form = qobject_cast<Twinform*>(card))
        form->restoreEdits(info);
}
