#pragma once

#include "imagemetoder.h"

#include <memory>

// Fifth layer: the bitmaps behind undo, redo, the clipboard commands and the
// memory picture, the capability flags, the clipboard access and the step that
// puts the picture on screen.
class TImagePreEdit : public TImageMetoder {
public:
    explicit TImagePreEdit(QObject* AOwner = nullptr);
    ~TImagePreEdit() override;

    QString InfoString() const { return FInfoString; }
    bool CanScale() const { return FCanScale; }
    bool CanUndo() const { return FCanUndo; }
    bool CanEdit() const { return FCanEdit; }
    bool CanLoadFromMem() const { return FCanLoadFromMem; }
    bool CanRedo() const { return FCanRedo; }
    bool ScaleFraFil() const { return FScaleFraFil; }
    void SetScaleFraFil(bool Value);

    // The clipboard holds a picture.
    bool CBHasBitmap() const;
    // The clipboard's picture in a fresh EditBitmap, or nullptr without one.
    Bitmap* getCbBitmap();

protected:
    bool CopyToCB();
    bool PasteFromCB();
    // Removes the focus and shows the picture at the control's top-left.
    void Transfer();
    // Replaces the working bitmap by a fresh empty one.
    void NewEditBitmap() { EditBitmap = std::make_unique<Bitmap>(); }

    QString FInfoString;
    bool FCanScale = false;
    bool FCanUndo = false;
    bool FCanEdit = false;
    bool FCanLoadFromMem = false;
    bool FCanRedo = false;
    bool FScaleFraFil = false;
    std::unique_ptr<Bitmap> UndoBitmap, RedoBitmap, EditBitmap, GHBitmap;
    bool WithUndo = false;
};
