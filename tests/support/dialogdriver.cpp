#include "dialogdriver.h"

#include "info/dialogframe.h"
#include "info/infform.h"
#include "info/spform.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <functional>

namespace {

// Owns the pending polls, so that forgetPendingAnswers() can drop them.
QObject*& pollOwner() {
    static QObject* owner = nullptr;
    if (!owner)
        owner = new QObject;
    return owner;
}

// Polls until a modal widget of type T is up, then acts on it once.
template <typename T> void whenModal(std::function<void(T*)> act, int triesLeft = 200) {
    QTimer::singleShot(10, pollOwner(), [act, triesLeft] {
        if (auto* w = qobject_cast<T*>(QApplication::activeModalWidget()); w && w->isVisible()) {
            act(w);
            return;
        }
        if (triesLeft > 0)
            whenModal<T>(act, triesLeft - 1);
    });
}

void answer(info::DialogFrame* d, int result, bool tickAlle) {
    if (result == 0)
        d->close();
    else if (auto* q = qobject_cast<info::Tspform*>(d)) {
        if (tickAlle)
            q->alleCheck->setChecked(true);
        (result == 1 ? q->BitBtn1 : q->annullerButton)->click();
    } else if (auto* i = qobject_cast<info::Tinfform*>(d)) {
        i->BitBtn1->click();
    }
}

} // namespace

void answerNextDialog(int result, bool tickAlle, QString* seenText) {
    whenModal<info::DialogFrame>([=](info::DialogFrame* d) {
        if (seenText)
            *seenText = d->textLabel()->text();
        answer(d, result, tickAlle);
    });
}

void answerDialogs(const QList<DialogAnswer>& answers, QStringList* seenTexts) {
    if (answers.isEmpty())
        return;
    whenModal<info::DialogFrame>([=](info::DialogFrame* d) {
        if (seenTexts)
            seenTexts->append(d->textLabel()->text());
        answer(d, answers.first().result, answers.first().tickAlle);
        // The next answer waits for the next showing of a dialog.
        QTimer::singleShot(0, pollOwner(), [=] { answerDialogs(answers.mid(1), seenTexts); });
    });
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
    pollOwner() = nullptr;
}
