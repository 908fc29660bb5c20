// Moving the picture, the focus area or the current object in steps: the
// move methods of TImageMani. The series state lives in MoveSeries.
#include "imagemani.h"
#include "longoperation.h"
#include "objects/metamerge.h"
#include "paintingrun.h"

#include <algorithm>

void TImageMani::SetMoveStep(int Value) {
    FMoveStep = quint8(std::clamp(Value, 0, 255));
}

void TImageMani::reportPosition() {
    if (OnPosition)
        OnPosition(this, FMove.MoveX, FMove.MoveY);
}

void TImageMani::FlytBillede(TFlytRetning Retning) {
    if (Painting())
        return;
    {
        const PaintingRun run = StartPainting();
        FjernFocus();
        if (!History().InMoveSeries()) {
            StartEdit(Caption("Annuller billedflytning", "Undo picture move"));
            SetInMoveSeries(true);
            // The undo copy, the picture as it is now, is what the series
            // moves: its offset starts from nothing.
            FMove.MoveX = FMove.MoveY = 0;
        }
        FMove.Step(Retning, FMoveStep);
        Bitmap moved(Width(), Height());
        if (!moved.Empty() && Papirfarve() != kWhite)
            moved.Image().fill(toQRgb(Papirfarve()));
        moved.canvas().Draw(FMove.MoveX, FMove.MoveY, History().Before().Image());
        NewPicture();
        Picture().Assign(moved);
        Transfer();
    }
    ClearObjekt();
    AutoPerform(false);
    dropObject();
    reportPosition();
}

void TImageMani::startMoveSeries() {
    KeepUndoAsReplaced();
    StartEdit(Caption("Annuller flytning", "Undo move"));
    SetInMoveSeries(true);
    OmbytXY();
    const TRect area = Work().rect();
    SetFigureRect(area);
    SetAreaSize(area.Width(), area.Height());
    if (HasObjekt() && Meta().Empty())
        Meta().Assign(Picture());
    const QImage& from = HasObjekt() ? Meta().Image() : Picture().Image();
    NewEditBitmap(area.Width(), area.Height());
    Working().canvas().CopyRect(QRect(0, 0, area.Width(), area.Height()), from, area.toQRect());
    FMove.StartAt(area);
}

void TImageMani::Flyt(TFlytRetning Retning) {
    if (ObjektNr() == -1 || Painting())
        return;
    {
        const PaintingRun run = StartPainting();
        if (Selected())
            SetInMoveSeries(false);
        if (!History().InMoveSeries())
            startMoveSeries();
        FMove.Step(Retning, FMoveStep);
        // The old place gets back what lay under it: for an object the picture
        // before it was placed, for an area the picture before the series.
        const QRect old = FMove.MR.toQRect();
        Picture().canvas().CopyRect(
            old, (HasObjekt() ? History().Replaced() : History().Before()).Image(), old);
        FMove.PlaceAt(AreaSize().width(), AreaSize().height());
        if (HasObjekt())
            MergeMeta(Picture().Image(), Working().Image(), FMove.MR.toQRect(), MetaKey(), true,
                      colourRule(), {FMove.MX1, FMove.MY1});
        else
            Picture().canvas().Draw(FMove.MoveX, FMove.MoveY, Working().Image());
        Transfer();
    }
    AutoPerform(false);
    reportPosition();
}

void TImageMani::AnnullerFlytning() {
    // Without a running series there is nothing to cancel: the undo copy then
    // holds the picture before some other change, which must not be dropped.
    if (!History().InMoveSeries() || History().Before().Empty())
        return;
    LongOperation busy;
    Picture().Assign(History().Before());
    Transfer();
    SetInMoveSeries(false);
    AutoPerform(false);
}

void TImageMani::ResetMove() {
    FMove.MoveX = 0;
    FMove.MoveY = 0;
    SetInMoveSeries(false);
    reportPosition();
}

void TImageMani::MoveRtoFocusR() {
    if (!History().InMoveSeries())
        return;
    FjernFocus();
    DefFocusRect(FMove.MX1, FMove.MY1, FMove.MX2, FMove.MY2);
}

void TImageMani::PladserObjekt(TMetaMetode TempMetode) {
    if (Meta().Empty() || Selected())
        return;
    const TMetaMetode keep = MetaMetode();
    SetMetaMetode(TempMetode);
    try {
        Flyt(frNone);
    } catch (...) {
        SetMetaMetode(keep);
        throw;
    }
    SetMetaMetode(keep);
}
