#pragma once

#include "editorhistory.h"

#include <QObject>
#include <functional>

class TImagePic;
class QWidget;

namespace pictureeditor {

// The editor's history bound to its paint component: every stroke and every
// command becomes one step once it has finished, and "Fortryd" and "Gendan"
// put the history's pictures back into the component. The component's own
// single undo is left alone.
class EditorUndo : public QObject {
public:
    EditorUndo(TImagePic& pic, QObject* parent = nullptr);

    // Follows the strokes in `view`: a press first records what came before
    // it, and nothing is recorded until the release.
    void watch(QWidget* view);
    // Records what changed since the last step, unless a stroke is going on.
    void settle();

    bool canUndo() const { return history_.canUndo(); }
    bool canRedo() const { return history_.canRedo(); }
    QString undoCaption() const { return history_.undoCaption(); }
    QString redoCaption() const { return history_.redoCaption(); }
    void undo();
    void redo();
    // Whether the picture is no longer the one the editor was given.
    bool changed();

    // Told when a stroke in the view has ended, and whether it changed the picture.
    std::function<void(bool changed)> onStrokeEnd;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void show(const QImage& picture);

    TImagePic& pic_;
    EditorHistory history_;
    bool stroke_ = false;
    bool released_ = false; // a stroke ended and has not been recorded yet
};

} // namespace pictureeditor
