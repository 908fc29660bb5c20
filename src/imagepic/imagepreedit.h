#pragma once

#include "imagemetoder.h"

#include <memory>

// Fifth layer: the working bitmap of the clipboard commands and moves, what
// the picture allows (editing, scaling), the clipboard access and the step
// that puts the picture on screen.
class TImagePreEdit : public TImageMetoder {
public:
    explicit TImagePreEdit(QObject* AOwner = nullptr);
    ~TImagePreEdit() override;

    bool CanScale() const { return FCanScale; }
    bool CanEdit() const { return FCanEdit; }
    bool ScaleFraFil() const { return FScaleFraFil; }
    void SetScaleFraFil(bool Value);

    // The clipboard holds a picture.
    bool CBHasBitmap() const;
    // The clipboard's picture in a fresh EditBitmap, or nullptr without one.
    Bitmap* getCbBitmap();
    const Bitmap& GetEditBitmap() const { return *FEditBitmap; }

protected:
    bool CopyToCB();
    bool PasteFromCB();
    // Removes the focus and shows the picture at the control's top-left.
    void Transfer();
    // The working bitmap: the clipboard's copy, a pasted picture, the area a
    // move series moves.
    Bitmap& Working() { return *FEditBitmap; }
    // Replaces the working bitmap by a fresh one (white, or empty).
    void NewEditBitmap() { FEditBitmap = std::make_unique<Bitmap>(); }
    void NewEditBitmap(int B, int H) { FEditBitmap = std::make_unique<Bitmap>(B, H); }

    // What a new picture allows: made here (not read from a file), it can be
    // edited, and scaled unless scaling reads the file; read from or saved to
    // a file, it can be scaled too.
    void PictureMade() {
        FCanEdit = true;
        FCanScale = !FScaleFraFil;
    }
    void PictureFromFile() {
        FCanEdit = true;
        FCanScale = true;
    }
    void PictureSaved() { FCanScale = true; }
    void PictureShown() { FCanEdit = true; }

private:
    bool FCanScale = false;
    bool FCanEdit = false;
    bool FScaleFraFil = false;
    std::unique_ptr<Bitmap> FEditBitmap;
};
