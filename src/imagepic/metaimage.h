#pragma once

#include "imagepreedit.h"

// Sixth layer: the drawn-object bitmap. A figure (a paste, a drawing, a
// pattern) is first drawn into MetaBitmap, the size of the picture, where
// pixels of MetaTransFarve are not part of it, and is then merged into the
// picture under the colour rule and the optional elliptic clip.
class TMetaImage : public TImagePreEdit {
public:
    explicit TMetaImage(QObject* AOwner = nullptr);
    ~TMetaImage() override;

    bool SomEllipse() const { return FSomEllipse; }
    void SetSomEllipse(bool v) {
        FSomEllipse = v;
        TempEllipse = v;
    }
    const Bitmap& GetMetaBitmap() const { return *MetaBitmap; }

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
    Bitmap& Meta() { return *MetaBitmap; }
    TColor MetaKey() const { return MetaTransFarve; }
    // The elliptic clip of the stroke or operation running (SomEllipse, or Ctrl).
    void SetTempEllipse(bool on) { TempEllipse = on; }

private:
    TColor toolTransFarve() const;
    QRect grownWorkingRect(bool clampToPicture);
    void showMerged();

    std::unique_ptr<Bitmap> MetaBitmap;
    TColor MetaTransFarve = 0;
    bool FSomEllipse = false;
    bool TempEllipse = false;
};
