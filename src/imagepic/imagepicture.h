#pragma once

#include "imagetekst.h"

// Fifteenth layer: exchanging pictures with the component; for now the
// transparent copy the picture chooser lays its round mask with.
class TImagePicture : public TImageTekst {
public:
    explicit TImagePicture(QObject* AOwner = nullptr);
    ~TImagePicture() override;

    // Every pixel of the source that is not aTransFarve is copied to the same
    // place in DestBitmap; neither bitmap is resized, no undo point is opened.
    // Where the destination reaches beyond the source it is left as it is.
    static void TransKopierBitmap(const Bitmap& sourceBitmap, Bitmap& DestBitmap,
                                  TColor aTransFarve);
};
