#pragma once

#include "imagetekst.h"

// Fifteenth layer: exchanging pictures with the component. A picture file
// goes into the focus as a drawn object; other bitmaps and canvases are
// copied into the picture, parts of it copied out, and the drawn-object or
// working bitmap can become the picture.
class TImagePicture : public TImageTekst {
public:
    explicit TImagePicture(QObject* AOwner = nullptr);
    ~TImagePicture() override;

    // The file's picture stretched into the focus (at its own size at the
    // focus's corner when the focus is empty), as object 501 with an undo
    // point. The picture's file name stays. A missing or unreadable file
    // changes nothing.
    void InsertPic(const QString& FNavn);
    // `Source` of `source` (a canvas's pixels) stretched onto `Dest` of the
    // picture, which becomes the focus; no undo point.
    void CopyToPic(const QImage& source, const TRect& Source, const TRect& Dest);
    void CopyToPic(const TRect& Dest, const Bitmap& bitmap);
    // `PicRect` of the picture stretched onto a bitmap one pixel wider and
    // higher than it: (10, 10, 20, 20) gives 11 x 11.
    void GetBitmap(const TRect& PicRect, Bitmap& bitmap);
    // The picture becomes a copy of aBitmap; no undo point, no event.
    void UdskiftBitmap(const Bitmap& aBitmap);
    // The drawn-object bitmap becomes the picture, with an undo point.
    void LoadMetaBitmap();
    // The working bitmap becomes the picture through the drawn-object bitmap.
    void LoadUndoBitmap();
    // Puts the picture on screen at the top-left, with an undo point.
    void ViewPictureBitmap();
    Bitmap& GetPicture() { return Picture(); }

    // Every pixel of the source that is not aTransFarve is copied to the same
    // place in DestBitmap; neither bitmap is resized, no undo point is opened.
    // Where the destination reaches beyond the source it is left as it is.
    static void TransKopierBitmap(const Bitmap& sourceBitmap, Bitmap& DestBitmap,
                                  TColor aTransFarve);

private:
    // The picture's new pixels are shown; the control's area becomes the focus.
    void wholeControlFocus();
};
