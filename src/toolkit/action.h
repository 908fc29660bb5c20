#pragma once

#include <QAction>
#include <functional>

namespace toolkit {

// A command: an execute handler and, where it can be disabled, an update
// handler that decides whether it is enabled. Update handlers do not run in a
// loop: they run once the program is idle after input or after any command
// (see requestActionUpdate), and all of them in one pass, so the enabling of
// every command is current before the next input is handled.
class Action : public QAction {
    Q_OBJECT
public:
    Action(const QString& category, const QString& hint, const QKeySequence& shortcut,
           QObject* parent);

    void onExecute(std::function<void()> handler);
    void onUpdate(std::function<bool()> handler);

    QString category() const { return category_; }
    // Runs the update handler now, if there is one.
    void runUpdate();

private:
    QString category_;
    std::function<bool()> updateHandler_;
};

// Asks for every action's update handler to run once the event queue is empty.
// Several requests before that coalesce into one run.
void requestActionUpdate();

} // namespace toolkit
