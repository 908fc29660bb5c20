/*
 * Answers the toolkit's modal windows by polling: each whenModal call starts a chain of
 * single-shot timers, all owned by one shared QObject. Each timer checks the active modal widget
 * 10 ms after it is set, then either acts or schedules the next check with one try fewer.
 * forgetPendingAnswers deletes the owner, which stops every pending chain, and the next poll makes
 * a new owner.
 */
#include "dialogdriver.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

namespace {

// Owns the pending polls, so that forgetPendingAnswers() can drop them.
QObject*& pollOwner() {
    static QObject* owner = nullptr;
    // Made again on the first use after forgetPendingAnswers() has deleted it.
    if (!owner)
        owner = new QObject;
    return owner;
}

void poll(std::function<bool(QWidget*)> matches, std::function<void(QWidget*)> act, int triesLeft) {
    // The timer belongs to the shared owner, so deleting that owner cancels this check.
    QTimer::singleShot(10, pollOwner(), [matches, act, triesLeft] {
        if (QWidget* w = QApplication::activeModalWidget(); w && w->isVisible() && matches(w)) {
            act(w);
            return;
        }
        // When the tries run out, the chain ends quietly and `act` never runs.
        if (triesLeft > 0)
            poll(matches, act, triesLeft - 1);
    });
}

} // namespace

void dialogdriver::whenModal(std::function<bool(QWidget*)> matches,
                             std::function<void(QWidget*)> act) {
    // 500 further tries, each 10 ms apart, give about five seconds.
    poll(matches, act, 500);
}

void whenShown(QWidget* w, std::function<void()> act) {
    // A QPointer reads as null once `w` is deleted, so no live modal widget can match it after
    // that.
    QPointer<QWidget> target(w);
    dialogdriver::whenModal([target](QWidget* m) { return m == target; },
                            [act](QWidget*) { act(); });
}

void acceptNextMessageBox(QString* seenText, QString* seenTitle) {
    whenModal<QMessageBox>([=](QMessageBox* box) {
        if (seenText)
            *seenText = box->text();
        if (seenTitle)
            *seenTitle = box->windowTitle();
        box->accept();
    });
}

void forgetPendingAnswers() {
    delete pollOwner();
    // Reset so that the next pollOwner() call makes a fresh owner instead of handing out the
    // deleted one.
    pollOwner() = nullptr;
}
