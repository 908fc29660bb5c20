#include "action.h"

#include "application.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <algorithm>
#include <vector>

namespace toolkit {
namespace {

// Watches input and runs the update handlers of all live actions when idle.
class IdleUpdater : public QObject {
public:
    static IdleUpdater& instance() {
        static IdleUpdater* updater = new IdleUpdater(qApp);
        return *updater;
    }

    void add(Action* a) { actions_.emplace_back(a); }

    void request() {
        if (pending_)
            return;
        pending_ = true;
        QTimer::singleShot(0, this, [this] { runAll(); });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::KeyRelease:
        case QEvent::MouseButtonRelease:
        case QEvent::FocusIn:
        case QEvent::WindowActivate:
            request();
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    explicit IdleUpdater(QObject* parent) : QObject(parent) { qApp->installEventFilter(this); }

    void runAll() {
        pending_ = false;
        actions_.erase(std::remove_if(actions_.begin(), actions_.end(),
                                      [](const QPointer<Action>& a) { return a.isNull(); }),
                       actions_.end());
        const auto snapshot = actions_;
        for (const QPointer<Action>& a : snapshot)
            if (a)
                a->runUpdate();
    }

    std::vector<QPointer<Action>> actions_;
    bool pending_ = false;
};

} // namespace

Action::Action(const QString& category, const QString& hint, const QKeySequence& shortcut,
               QObject* parent)
    : QAction(parent), category_(category) {
    setToolTip(hint);
    // A command shown by its icon alone is read out by a screen reader under
    // its hint's words; a caption set later replaces them.
    setText(hint.section(QLatin1Char('|'), 0, 0));
    if (!shortcut.isEmpty())
        setShortcut(shortcut);
    if (qApp)
        IdleUpdater::instance().add(this);
}

void Action::onExecute(std::function<void()> handler) {
    connect(this, &QAction::triggered, this, [handler = std::move(handler)] {
        // An error no command caught ends the command, never the program.
        try {
            handler();
        } catch (const std::exception& e) {
            reportError(QString::fromStdString(e.what()));
        }
        requestActionUpdate();
    });
}

void Action::onUpdate(std::function<bool()> handler) {
    updateHandler_ = std::move(handler);
    runUpdate();
}

void Action::runUpdate() {
    if (updateHandler_)
        setEnabled(updateHandler_());
}

void requestActionUpdate() {
    if (qApp)
        IdleUpdater::instance().request();
}

} // namespace toolkit

#include "moc_action.cpp"
