#include "cards.h"

#include "card/cardhost.h"

#include <QEvent>
#include <QLabel>
#include <QMdiSubWindow>

namespace {

// A stand-in card that follows a card's life: caption, first show, tabs.
class PlainCard : public QMdiSubWindow {
public:
    explicit PlainCard(CardHost& host) : host_(host) {
        setAttribute(Qt::WA_DeleteOnClose);
        setWindowTitle(host.winCaption());
        setWidget(new QLabel(host.winCaption()));
    }

protected:
    void showEvent(QShowEvent* event) override {
        QMdiSubWindow::showEvent(event);
        if (shown_)
            return;
        shown_ = true;
        setWindowState(windowState() | Qt::WindowMaximized);
        host_.InsertTab();
        host_.SetTCindex();
    }
    void changeEvent(QEvent* event) override {
        QMdiSubWindow::changeEvent(event);
        if (event->type() == QEvent::WindowStateChange && (windowState() & Qt::WindowActive))
            host_.fokusTab(windowTitle());
    }
    void closeEvent(QCloseEvent* event) override {
        host_.CloseTab(windowTitle());
        QMdiSubWindow::closeEvent(event);
    }

private:
    CardHost& host_;
    bool shown_ = false;
};

} // namespace

QMdiSubWindow* createCard(CardHost& host) {
    return new PlainCard(host);
}

bool isCardSaved(const QMdiSubWindow*) {
    return true;
}

void saveCard(QMdiSubWindow*) {}
