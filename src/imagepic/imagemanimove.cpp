// Moving the picture, the focus area or the current object in steps: the
// move methods of TImageMani. The series state lives in MoveSeries.
#include "imagemani.h"
#include "longoperation.h"
#include "objects/metamerge.h"
#include "paintingrun.h"

#include <algorithm>
#include <utility>

void TImageMani::SetMoveStep(int Value) {
    FMoveStep = quint8(std::clamp(Value, 0, 255));
}

void TImageMani::reportPosition() {
    if (OnPosition)
        OnPosition(this, FMove.MoveX, FMove.MoveY);
}

void TImageMani::FlytBillede(TFlytRetning Retning) {
    if (FPainting)
        return;
    {
        PaintingRun run(FPainting);
        FjernFocus();
        if (WithUndo) {
            StartEdit(Caption("Annuller billedflytning", "Undo picture move"));
            WithUndo = false;
            // The undo copy, the picture as it is now, is what the series
            // moves: its offset starts from nothing.
            FMove.MoveX = FMove.MoveY = 0;
        }
        FMove.Step(Retning, FMoveStep);
        Bitmap moved(Width(), Height());
        if (!moved.Empty() && FPapirfarve != kWhite)
            moved.Image().fill(toQRgb(FPapirfarve));
        moved.canvas().Draw(FMove.MoveX, FMove.MoveY, UndoBitmap->Image());
        NewPicture();
        Picture().Assign(moved);
        Transfer();
    }
    Objekt = false;
    AutoPerform(false);
    dropObject();
    reportPosition();
}

void TImageMani::startMoveSeries() {
    RedoBitmap->Assign(*UndoBitmap);
    StartEdit(Caption("Annuller flytning", "Undo move"));
    WithUndo = false;
    if (UndoBitmap->Empty())
        UndoBitmap->Assign(Picture());
    OmbytXY();
    FR = Rect(X1, Y1, X2, Y2);
    Bredde = FR.Width();
    Hojde = FR.Height();
    if (Objekt && MetaBitmap->Empty())
        MetaBitmap->Assign(Picture());
    const QImage& from = Objekt ? MetaBitmap->Image() : Picture().Image();
    EditBitmap = std::make_unique<Bitmap>(Bredde, Hojde);
    EditBitmap->canvas().CopyRect(QRect(0, 0, Bredde, Hojde), from, FR.toQRect());
    FMove.StartAt(FR);
}

void TImageMani::Flyt(TFlytRetning Retning) {
    if (FObjektNr == -1 || FPainting)
        return;
    {
        PaintingRun run(FPainting);
        if (FSelected)
            WithUndo = true;
        if (WithUndo)
            startMoveSeries();
        FMove.Step(Retning, FMoveStep);
        // The old place gets back what lay under it: for an object the picture
        // before it was placed, for an area the picture before the series.
        const QRect old = FMove.MR.toQRect();
        Picture().canvas().CopyRect(old, (Objekt ? RedoBitmap : UndoBitmap)->Image(), old);
        FMove.PlaceAt(Bredde, Hojde);
        if (Objekt)
            MergeMeta(Picture().Image(), EditBitmap->Image(), FMove.MR.toQRect(), MetaTransFarve,
                      true, colourRule(), {FMove.MX1, FMove.MY1});
        else
            Picture().canvas().Draw(FMove.MoveX, FMove.MoveY, EditBitmap->Image());
        Transfer();
    }
    AutoPerform(false);
    reportPosition();
}

void TImageMani::AnnullerFlytning() {
    // Without a running series there is nothing to cancel: the undo copy then
    // holds the picture before some other change, which must not be dropped.
    if (WithUndo || UndoBitmap->Empty())
        return;
    LongOperation busy;
    Picture().Assign(*UndoBitmap);
    Transfer();
    WithUndo = true;
    AutoPerform(false);
}

void TImageMani::ResetMove() {
    FMove.MoveX = 0;
    FMove.MoveY = 0;
    WithUndo = true;
    reportPosition();
}

void TImageMani::MoveRtoFocusR() {
    if (WithUndo)
        return;
    FjernFocus();
    DefFocusRect(FMove.MX1, FMove.MY1, FMove.MX2, FMove.MY2);
}

void TImageMani::PladserObjekt(TMetaMetode TempMetode) {
    if (MetaBitmap->Empty() || FSelected)
        return;
    const TMetaMetode keep = std::exchange(FMetaMetode, TempMetode);
    try {
        Flyt(frNone);
    } catch (...) {
        FMetaMetode = keep;
        throw;
    }
    FMetaMetode = keep;
}
