#pragma once

#include "bitmap.h"

#include <QString>

// One level of undo and redo of the picture: the picture before the last
// change, the one an undo replaced, whether each can come back, and the
// caption of the open undo point. A series of move steps is one undo point
// that works on the same two pictures: it moves the picture kept before it
// and keeps what lay under a moved object in the replaced one.
class UndoStore {
public:
    explicit UndoStore(const QString& caption) : FCaption(caption) {}

    bool CanUndo() const { return FCanUndo; }
    bool CanRedo() const { return FCanRedo; }
    const QString& Caption() const { return FCaption; }
    void SetCaption(const QString& caption) { FCaption = caption; }

    // `picture` as it is now becomes what Undo brings back.
    void Keep(const Bitmap& picture);
    // The picture goes to redo and gets the kept one back; false without one.
    bool Undo(Bitmap& picture);
    // The picture the last undo replaced comes back; false without one.
    bool Redo(Bitmap& picture);

    // The picture kept before the last change.
    const Bitmap& Before() const { return FBefore; }
    // The picture an undo replaced, or during a move series what lay under the object.
    const Bitmap& Replaced() const { return FReplaced; }
    void KeepBeforeAsReplaced() { FReplaced.Assign(FBefore); }
    // The kept picture's pixels, taken out when nothing else holds them and
    // they have `size`, for a change that opens the next undo point anyway
    // and would otherwise need fresh memory; null otherwise.
    QImage TakeBeforePixels(QSize size);

    // A move series runs from its first step until another undo point opens
    // or it is cancelled or reset.
    bool InMoveSeries() const { return FInMoveSeries; }
    void SetInMoveSeries(bool running) { FInMoveSeries = running; }

private:
    Bitmap FBefore, FReplaced;
    bool FCanUndo = false;
    bool FCanRedo = false;
    bool FInMoveSeries = false;
    QString FCaption;
};
