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

// Polls until a modal widget of type T is up, then acts on it once.
template <typename T> void whenModal(std::function<void(T*)> act, int triesLeft = 200) {
    QTimer::singleShot(10, [act, triesLeft] {
        if (auto* w = qobject_cast<T*>(QApplication::activeModalWidget()); w && w->isVisible()) {
            act(w);
            return;
        }
        if (triesLeft > 0)
            whenModal<T>(act, triesLeft - 1);
    });
}

} // namespace

void answerNextDialog(int result, bool tickAlle, QString* seenText) {
    whenModal<info::DialogFrame>([=](info::DialogFrame* d) {
        if (seenText)
            *seenText = d->textLabel()->text();
        if (auto* q = qobject_cast<info::Tspform*>(d)) {
            if (tickAlle)
                q->alleCheck->setChecked(true);
            (result == 1 ? q->BitBtn1 : q->annullerButton)->click();
        } else if (auto* i = qobject_cast<info::Tinfform*>(d)) {
            i->BitBtn1->click();
        }
    });
}

void acceptNextMessageBox(QString* seenText) {
    whenModal<QMessageBox>([=](QMessageBox* box) {
        if (seenText)
            *seenText = box->text();
        box->accept();
    });
}
