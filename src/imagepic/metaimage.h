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
    // Starts a new figure; NewTrans picks the transparent colour by tool.
    void NewMeta(bool NewTrans);
    // Merges the figure in the working rectangle into the picture and shows it.
    void MakeMetaEdit();
    void MakeMetaEllipse();

    std::unique_ptr<Bitmap> MetaBitmap;
    TColor MetaTransFarve = 0;
    bool FSomEllipse = false;
    bool TempEllipse = false;

private:
    QRect grownWorkingRect(bool clampToPicture);
};
