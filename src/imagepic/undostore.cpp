/*
 * Keeps one picture for undo and one for redo, with flags that make them alternate: Keep enables
 * undo, Undo enables redo, Redo enables undo again.
 */
#include "undostore.h"

#include <utility>

void UndoStore::Keep(const Bitmap& picture) {
    FBefore.Assign(picture);
    FCanUndo = true;
}

bool UndoStore::Undo(Bitmap& picture) {
    if (!FCanUndo)
        return false;
    FReplaced.Assign(picture);
    FCanRedo = true;
    picture.Assign(FBefore);
    FCanUndo = false;
    return true;
}

bool UndoStore::Redo(Bitmap& picture) {
    if (!FCanRedo)
        return false;
    picture.Assign(FReplaced);
    FCanRedo = false;
    FCanUndo = true;
    return true;
}

QImage UndoStore::TakeBeforePixels(QSize size) {
    QImage& old = FBefore.Image();
    // Only an unshared image of the right size is handed out, leaving FBefore empty.
    if (!old.isDetached() || old.size() != size)
        return QImage();
    return std::exchange(old, QImage());
}
