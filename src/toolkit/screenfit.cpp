#include "screenfit.h"

#include <QApplication>
#include <QLayout>
#include <QMainWindow>
#include <QScreen>
#include <QScrollArea>

namespace toolkit {
namespace {

const QString kScrollName = QStringLiteral("screenFitScroll");

// The room a window's client area has on its screen.
QSize clientRoom(const QWidget* window) {
    const QScreen* screen = window->screen() ? window->screen() : QApplication::primaryScreen();
    if (!screen)
        return {QWIDGETSIZE_MAX, QWIDGETSIZE_MAX};
    return screen->availableGeometry().size() - (outerSize(window) - window->size());
}

bool fits(QSize size, QSize room) {
    return size.width() <= room.width() && size.height() <= room.height();
}

// Puts what `window` shows into a scroll area that fills it; a dialog's
// content keeps at least the size `content`, a main window's central part
// what its layout needs (its tool bars stay outside).
void scrollContent(QWidget* window, QSize content) {
    auto* area = new QScrollArea;
    area->setObjectName(kScrollName);
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    if (auto* main = qobject_cast<QMainWindow*>(window)) {
        QWidget* central = main->takeCentralWidget();
        central->setMinimumSize(central->minimumSizeHint());
        area->setWidget(central);
        main->setCentralWidget(area);
        return;
    }
    // The window's own layout moves with its controls onto an inner widget.
    auto* inner = new QWidget;
    if (QLayout* layout = window->layout())
        inner->setLayout(layout);
    inner->setMinimumSize(content);
    area->setWidget(inner);
    auto* fill = new QVBoxLayout(window);
    fill->setContentsMargins(0, 0, 0, 0);
    fill->addWidget(area);
}

void fit(QWidget* window, QSize design, Sizing sizing) {
    // Measured in the fonts the window will show.
    window->ensurePolished();
    QSize need = design.expandedTo(window->minimumSizeHint());
    // Wrapped texts grow downwards: as high as they need at that width.
    if (const QLayout* layout = window->layout(); layout && layout->hasHeightForWidth())
        need.setHeight(std::max(need.height(), layout->totalHeightForWidth(need.width())));
    const QSize room = clientRoom(window);
    if (fits(need, room)) {
        if (sizing == Sizing::Fixed)
            window->setFixedSize(need);
        else
            window->resize(need);
        return;
    }
    window->setMinimumSize(0, 0);
    window->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    const QSize least = window->minimumSizeHint();
    if (!fits(least, room)) {
        // Scrolling keeps the content as laid out for the design.
        scrollContent(window, sizing == Sizing::Fixed ? need : least);
        window->setMinimumSize(window->minimumSizeHint().boundedTo(room));
    } else {
        window->setMinimumSize(least);
    }
    if (sizing == Sizing::Fixed)
        window->setMaximumSize(need);
    window->resize(need.boundedTo(room));
}

// Fits the window again when it is first shown (by then it has the fonts it
// shows and knows its screen), and a fixed one whenever its content comes to
// need more than it has (a font changed while it was open).
class Refit : public QObject {
public:
    Refit(QWidget* window, QSize design, Sizing sizing)
        : QObject(window), window_(window), design_(design), sizing_(sizing) {
        window->installEventFilter(this);
    }

    bool eventFilter(QObject*, QEvent* event) override {
        const bool firstShow = event->type() == QEvent::Show && !shown_;
        const bool relaidOut = event->type() == QEvent::LayoutRequest && sizing_ == Sizing::Fixed;
        if (!firstShow && !relaidOut)
            return false;
        // Once the content scrolls, the scroll area takes up what it needs.
        if (window_->findChild<QScrollArea*>(kScrollName, Qt::FindDirectChildrenOnly))
            return false;
        if (firstShow || !fits(window_->minimumSizeHint(), window_->size()))
            fit(window_, design_, sizing_);
        shown_ = shown_ || firstShow;
        return false;
    }

private:
    QWidget* window_;
    QSize design_;
    Sizing sizing_;
    bool shown_ = false;
};

} // namespace

QSize outerSize(const QWidget* window) {
    const QSize outer = window->frameGeometry().size();
    return outer != window->size() ? outer : window->size() + QSize(16, 39);
}

void fitToScreen(QWidget* window, QSize design, Sizing sizing) {
    fit(window, design, sizing);
    new Refit(window, design, sizing);
}

} // namespace toolkit
