#pragma once

#include "imagepreedit.h"
#include "objects/pendingmeta.h"

// Sixth layer: the drawn-object bitmap. A figure (a paste, a drawing, a
// pattern) is first drawn into MetaBitmap, the size of the picture, where
// pixels of MetaTransFarve are not part of it, and is then merged into the
// picture under the colour rule and the optional elliptic clip. While a figure
// is drawn the bitmap's pixels are owed (PendingMeta): Meta() and
// GetMetaBitmap() hand it out whole, FigureCanvas() draws without asking.
class TMetaImage : public TImagePreEdit {
public:
    explicit TMetaImage(QObject* AOwner = nullptr);
    ~TMetaImage() override;

    bool SomEllipse() const { return FSomEllipse; }
    void SetSomEllipse(bool v) {
        FSomEllipse = v;
        TempEllipse = v;
    }
    const Bitmap& GetMetaBitmap() const {
        FPending.settle();
        return *MetaBitmap;
    }

protected:
    void MetaCanvas();
    // Starts a new figure of the picture's size. NewTrans: the transparent
    // colour follows the tool's rule (one its colours do not have); otherwise
    // it is TransFarve.
    void NewMeta(bool NewTrans);
    // The drawing tools' merge: the figure's own pixels, through the colour
    // rule, in the working rectangle grown by the pen width; shown on screen.
    void MakeMeta();
    // The merge of pastes, inserted pictures and patterns: as MakeMeta, but
    // transparent only with MetaTrans, and cut to the ellipse of the working
    // rectangle when the elliptic clip is on and the tool allows it.
    void MakeMetaEdit();
    // Cuts the figure (it stays the current object) to the ellipse of the
    // working rectangle and merges it.
    void MakeMetaEllipse();
    ColourRule colourRule() const { return {MetaMetode(), MetaFarve()}; }
    // The drawn-object bitmap and the colour that is not part of its figure.
    Bitmap& Meta() {
        FPending.settle();
        return *MetaBitmap;
    }
    // The canvas of the figure being drawn: what it draws is merged by the
    // next MakeMeta or MakeMetaEdit, the bitmap written only where needed.
    Canvas& FigureCanvas() { return MetaBitmap->canvas(); }
    TColor MetaKey() const { return MetaTransFarve; }
    // The elliptic clip of the stroke or operation running (SomEllipse, or Ctrl).
    void SetTempEllipse(bool on) { TempEllipse = on; }

private:
    TColor toolTransFarve() const;
    QRect grownWorkingRect(bool clampToPicture);
    // The drawn-object bitmap, real within `area` (clipped to it).
    const QImage& metaFor(const QRect& area);
    void showMerged();

    std::unique_ptr<Bitmap> MetaBitmap;
    mutable PendingMeta FPending;
    TColor MetaTransFarve = 0;
    bool FSomEllipse = false;
    bool TempEllipse = false;
};
