/*
 * Adds undo and redo, the clipboard and memory-picture commands and the free-form focus to the
 * metafile layer. Commands that change the picture first open an undo point through StartEdit or
 * UndoKopi, then draw through the metafile copy or straight into the picture and call Transfer.
 * Copy and the free-form focus fill the Working bitmap and fire OnCopy only when CopyToCB
 * succeeds. The free-form outline is a point list drawn on the screen in the inverting pen mode,
 * and the press, move and release handlers open, extend and close it.
 */
#include "imageedit.h"

#include "checkedint.h"
#include "longoperation.h"

TImageEdit::TImageEdit(QObject* AOwner)
    : TMetaImage(AOwner), FUndo(QStringLiteral("Annuller sidste forandring")) {}

TImageEdit::~TImageEdit() = default;

void TImageEdit::UndoKopi() {
    // A new undo point ends any move series, even when the picture is empty and nothing is kept.
    FUndo.SetInMoveSeries(false);
    if (Picture().Empty())
        return;
    FjernFocus();
    FUndo.Keep(Picture());
}

void TImageEdit::StartEdit(const QString& Info) {
    UndoKopi();
    FUndo.SetCaption(Info);
}

void TImageEdit::afterUndoRedo() {
    DefFocusRect(0, 0, Width(), Height());
    dropObject();
    AutoPerform(false);
}

void TImageEdit::Undo() {
    // Only a successful undo resets the size, screen, caption and polygon points; afterUndoRedo
    // runs either way and sets the focus to the whole picture.
    if (FUndo.Undo(Picture())) {
        AutoDimensionerForTransfer();
        Transfer();
        FUndo.SetCaption(Caption("Annuller sidste forandring", "Undo last action"));
        Points().Count = 0;
    }
    afterUndoRedo();
}

void TImageEdit::Redo() {
    if (FUndo.Redo(Picture())) {
        AutoDimensionerForTransfer();
        Transfer();
    }
    afterUndoRedo();
}

void TImageEdit::reportCopy() {
    dropObject();
    AutoPerform(false);
    if (OnCopy)
        OnCopy(this, Working());
}

void TImageEdit::Copy() {
    NewEditBitmap();
    // With a selection only the focus rectangle is copied, placed at CopyTarget in a bitmap of the
    // area's size; without one the focus becomes the whole picture and all of it is copied.
    if (Selected()) {
        FjernFocus();
        Working().SetSize(AreaSize().width(), AreaSize().height());
        Working().canvas().CopyRect(CopyTarget().toQRect(), Picture().Image(),
                                    FigureRect().toQRect());
    } else {
        NoSelect();
        Working().Assign(Picture());
    }
    if (!CopyToCB())
        return;
    reportCopy();
}

void TImageEdit::Cut() {
    Copy();
    FUndo.Keep(Picture());
    Canvas& c = Picture().canvas();
    const CanvasBrush keep = c.Brush;
    // The cut area is filled with the paper colour; the brush then gets its old settings back,
    // with its colour set to the current brush colour.
    c.Brush = CanvasBrush{Papirfarve(), BrushStyle::Solid};
    c.FillRect(FigureRect().toQRect());
    c.Brush = keep;
    c.Brush.Color = BrushColor();
    Transfer();
    AutoPerform(false);
}

void TImageEdit::ReproducerCB(Bitmap& bitmap) {
    const int w = bitmap.Width(), h = bitmap.Height();
    if (w <= 0 || h <= 0)
        return; // nothing to tile with
    // The tile is repeated from the top left over the working rectangle plus one pixel each way; a
    // 10 x 10 tile over a working rectangle 25 wide gives a 26-wide bitmap with tiles at x = 0, 10
    // and 20, the last one clipped.
    Bitmap tiled(checked::add(Work().width(), 1), checked::add(Work().height(), 1));
    for (int y = 0; y < tiled.Height(); y += h)
        for (int x = 0; x < tiled.Width(); x += w)
            tiled.canvas().Draw(x, y, bitmap.Image());
    bitmap.Assign(tiled);
}

void TImageEdit::Paste(bool Reproducer) {
    if (!PasteFromCB())
        return;
    LongOperation busy;
    if (FPasteToFocus && !Selected())
        NoSelect();
    StartEdit(Caption("Annuller indsæt", "Undo paste"));
    NewMeta(false);
    if (Reproducer)
        ReproducerCB(Working());
    const QImage& pasted = Working().Image();
    const QPoint unscaled = Work().start();
    // Into the focus (the whole picture when nothing is selected) the picture is stretched;
    // otherwise it keeps its size at the working rectangle's start and the focus is set around it.
    if (FPasteToFocus) {
        Meta().canvas().StretchDraw(FigureRect().toQRect(), pasted);
    } else {
        DefFocusRect(unscaled.x(), unscaled.y(), checked::add(unscaled.x(), pasted.width()),
                     checked::add(unscaled.y(), pasted.height()));
        Meta().canvas().Draw(unscaled.x(), unscaled.y(), pasted);
    }
    // A non-normal merge method, transparency or the elliptic shape goes through the metafile
    // edit; otherwise the pasted picture is drawn into the picture directly.
    if (MetaMetode() != mmNormal || MetaTrans() || SomEllipse()) {
        SetTempEllipse(SomEllipse());
        MakeMetaEdit();
        SetModified(true);
    } else if (FPasteToFocus) {
        const QRect focus = FigureRect().toQRect();
        Picture().canvas().StretchDraw(focus, pasted);
        ScreenCanvas().CopyRect(focus, Picture().Image(), focus);
        SetModified(true);
    } else {
        Picture().canvas().Draw(unscaled.x(), unscaled.y(), pasted);
        Transfer();
    }
    ReportObjekt(true, 500);
    AutoPerform(false);
}

void TImageEdit::LoadFromCB() {
    LongOperation busy;
    PasteFromCB();
    if (!Picture().Empty())
        StartEdit(Caption("Annuller nyt billede", "Undo new picture"));
    // Only the elliptic merge shows the old pixels through; otherwise the
    // clipboard's picture takes the place of the old one at once.
    if (SomEllipse())
        Picture().SetSize(Working().Width(), Working().Height());
    else
        Picture().Assign(Working());
    SetSize(Picture().Width(), Picture().Height());
    DefFocusRect(0, 0, Width(), Height());
    FireLoad(Picture().Width(), Picture().Height());
    NewMeta(false);
    Meta().canvas().Draw(0, 0, Working().Image());
    if (SomEllipse()) {
        SetTempEllipse(SomEllipse());
        MakeMetaEdit();
        SetModified(true);
    } else {
        Transfer();
    }
    PictureMade();
    SetFilnavn(QString());
    ReportObjekt(true, 500);
}

void TImageEdit::SelectAll() {
    FjernFocus();
    NoSelect();
    DrawFocus();
}

void TImageEdit::SaveToMem() {
    FjernFocus();
    FMemPicture.Assign(Picture());
    FCanLoadFromMem = true;
}

void TImageEdit::LoadFromMem() {
    StartEdit(Caption("Annuller indsætning fra hukommelse", "Undo load from memory"));
    Picture().Assign(FMemPicture);
    AutoDimensionerForTransfer();
    Transfer();
    DefFocusRect(0, 0, Width(), Height());
    dropObject();
    FireLoad(Width(), Height());
}

void TImageEdit::LoadMemPic(const QString& FNavn) {
    if (LoadFromFile(FNavn, FMemPicture, true))
        FCanLoadFromMem = true;
}

void TImageEdit::SaveMemPic(const QString& FNavn) {
    if (!FMemPicture.Empty())
        SaveToFile(FNavn, FMemPicture);
}

// The outline lives on the screen in the inverting mode: drawing the same
// polyline again removes it.
void TImageEdit::drawFriOutline() {
    ScreenCanvas().Polyline(Points().List.upTo(Points().Count), Points().Count + 1);
}

void TImageEdit::StartFriFocus(int X, int Y) {
    if (NoFriFocus)
        return;
    FjernFocus();
    ScreenSettings().Pen.Mode = PenMode::Not;
    ScreenSettings().Pen.Style = PenStyle::Solid;
    Points().Count = 0;
    Points().List[0] = QPoint(X, Y);
    drawFriOutline();
}

void TImageEdit::TegnFriFocus(int X, int Y) {
    if (NoFriFocus)
        return;
    drawFriOutline();
    const QPoint last = Points().List[Points().Count];
    // A point that shares its x or its y with the last one replaces it instead of adding a new
    // one.
    if (X != last.x() && Y != last.y())
        ++Points().Count;
    Points().List[Points().Count] = QPoint(X, Y);
    drawFriOutline();
    // At 990 points the outline is closed and copied, the tool stops until the next press,
    // OnFriFocus is told through a reference its handler may change, and the stroke ends.
    if (Points().Count == 990) {
        closeFriOutline();
        NoFriFocus = true;
        if (OnFriFocus)
            OnFriFocus(this, NoFriFocus);
        SetStrokeRunning(false);
    }
}

void TImageEdit::SlutFriFocus() {
    closeFriOutline();
}

void TImageEdit::closeFriOutline() {
    drawFriOutline();
    // The first point is appended again, so the polygon that FriCopy fills is closed.
    ++Points().Count;
    Points().List[Points().Count] = Points().List[0];
    ScreenSettings().Pen.Style = GetPenStyle();
    ScreenSettings().Pen.Mode = PenMode::Copy;
    FriCopy();
    Points().Count = 0;
}

void TImageEdit::FriCopy() {
    PolyXY();
    SetSizeFromCorners();
    SetFigureRect(Work().rect());
    const TColor marker = GetTransCol1(TransFarve());
    NewEditBitmap(AreaSize().width(), AreaSize().height());
    // The scratch bitmap is filled with the transparent colour and the outline polygon with a
    // marker colour derived from it. Each marker pixel then takes the screen surface's pixel, so
    // only the inside of the outline carries picture pixels.
    Bitmap scratch(Width(), Height());
    if (!scratch.Empty()) {
        Canvas& c = scratch.canvas();
        c.Pen.Color = c.Brush.Color = TransFarve();
        c.Rectangle(0, 0, scratch.Width(), scratch.Height());
        c.Pen.Color = c.Brush.Color = marker;
        c.Polygon(Points().List.upTo(Points().Count), Points().Count + 1);
        const QRgb mark = toQRgb(marker);
        const QImage& screen = Surface();
        for (int y = 0; y < scratch.Height(); ++y) {
            auto* dst = reinterpret_cast<QRgb*>(scratch.Image().scanLine(y));
            const auto* src = reinterpret_cast<const QRgb*>(screen.constScanLine(y));
            for (int x = 0; x < scratch.Width(); ++x)
                if (dst[x] == mark)
                    dst[x] = src[x];
        }
        Working().canvas().CopyRect(CopyTarget().toQRect(), scratch.Image(),
                                    FigureRect().toQRect());
    }
    if (!CopyToCB())
        return;
    reportCopy();
}
