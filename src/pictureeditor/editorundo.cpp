#include "editorundo.h"

#include "imagepic/imagepic.h"

#include <QEvent>
#include <QWidget>
#include <utility>

namespace pictureeditor {

EditorUndo::EditorUndo(TImagePic& pic, QObject* parent)
    : QObject(parent), pic_(pic), history_(pic.Picture().Image()) {}

void EditorUndo::watch(QWidget* view) {
    view->installEventFilter(this);
}

bool EditorUndo::eventFilter(QObject*, QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        stroke_ = false;
        settle();
        stroke_ = true;
        break;
    case QEvent::MouseButtonRelease:
        // The release itself finishes the stroke and reports it.
        released_ = stroke_;
        stroke_ = false;
        break;
    case QEvent::KeyPress:
        settle();
        break;
    default:
        break;
    }
    return false;
}

void EditorUndo::settle() {
    if (stroke_)
        return;
    const bool changed = history_.record(pic_.Picture().Image(), pic_.InfoString());
    if (std::exchange(released_, false) && onStrokeEnd)
        onStrokeEnd(changed);
}

void EditorUndo::undo() {
    settle();
    if (canUndo())
        show(history_.undo());
}

void EditorUndo::redo() {
    settle();
    if (canRedo())
        show(history_.redo());
}

bool EditorUndo::changed() {
    settle();
    return history_.changedFromStart();
}

// The picture goes back without the selection or object of the step left,
// which would otherwise be placed again by the next move.
void EditorUndo::show(const QImage& picture) {
    pic_.FjernFocus();
    pic_.SetPicture(picture);
}

} // namespace pictureeditor
