#pragma once

#include <QKeySequence>
#include <QString>
#include <functional>

class ImagePicScroller;
class QMainWindow;
class QMenu;
class TImagePic;
namespace info {
class Dialogs;
}
namespace toolkit {
class Action;
}

namespace pictureeditor {

class EditorDialogs;
class EditorUndo;

// What the command groups of the editor work on: the window, the paint
// component and its scroll area, the messages, the editor's own dialogs, and
// a way to make a command.
struct EditorContext {
    QMainWindow* window;
    TImagePic& pic;
    ImagePicScroller* scroller;
    info::Dialogs& dialogs;
    EditorDialogs& editorDialogs;
    // The editor's history: a command first records what came before it.
    EditorUndo& undo;
    // Called after a command changed the component's settings or picture, so
    // the panels show them again.
    std::function<void()> changed;

    // A command named `name` with its Danish caption and hint, added to
    // `menu` and to the window (so its shortcut works everywhere in it).
    toolkit::Action* command(QMenu* menu, const char* name, const QString& caption,
                             const QString& hint, const QKeySequence& key,
                             std::function<void()> execute) const;
};

} // namespace pictureeditor
