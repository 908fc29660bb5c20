/*
 * Makes the editor's commands: each Action settles the history, runs the command, then calls
 * `changed` if it is set, so each command's change is recorded as its own step and the panels
 * follow it.
 */
#include "editorcontext.h"

#include "editorundo.h"
#include "toolkit/action.h"

#include <QMainWindow>
#include <QMenu>

namespace pictureeditor {

toolkit::Action* EditorContext::command(QMenu* menu, const char* name, const QString& caption,
                                        const QString& hint, const QKeySequence& key,
                                        std::function<void()> execute) const {
    auto* a = new toolkit::Action(QStringLiteral("Billedbehandling"), hint, key, window);
    a->setObjectName(QString::fromLatin1(name));
    a->setText(caption);
    a->setStatusTip(hint);
    // `changed` is copied now, so assigning it later does not reach commands already made.
    const auto after = changed;
    a->onExecute([execute = std::move(execute), after, &history = undo] {
        history.settle();
        execute();
        if (after)
            after();
    });
    window->addAction(a);
    if (menu)
        menu->addAction(a);
    return a;
}

} // namespace pictureeditor
