/*
 * Moves pixels between the picture bitmap and other bitmaps, files, the drawn-object bitmap (Meta)
 * and the working bitmap. The methods that replace the picture finish through wholeControlFocus,
 * which shows it and focuses the whole control. InsertPic instead opens an undo point and draws
 * into Meta, and either leaves it editable or copies it straight into the picture and onto the
 * screen. CopyToPic and the whole-picture loads end by clearing or dropping the object.
 */
#include "imagepicture.h"

#include "longoperation.h"

#include <QFileInfo>
#include <algorithm>
#include <cstring>

TImagePicture::TImagePicture(QObject* AOwner) : TImageTekst(AOwner) {}

TImagePicture::~TImagePicture() = default;

void TImagePicture::InsertPic(const QString& FNavn) {
    // Saved first and restored before the edit, so the picture keeps its file name after another
    // file has been read.
    const QString filnavn = Filnavn();
    if (!QFileInfo(FNavn).isFile())
        return;
    Bitmap read;
    if (!LoadFromFile(FNavn, read, false))
        return;
    const TRect focus = FigureRect();
    // An empty focus takes the file's size from its corner: focus (10, 20) and a 64 x 48 file give
    // (10, 20, 74, 68).
    if (focus.Left == focus.Right || focus.Top == focus.Bottom)
        NewFocusRect(focus.Left, focus.Top, checked::add(focus.Left, read.Width()),
                     checked::add(focus.Top, read.Height()));
    SetFilnavn(filnavn);
    StartEdit(Caption("Annuller indsæt", "Undo insert"));
    NewMeta(false);
    const QRect area = FigureRect().toQRect();
    Meta().canvas().StretchDraw(area, read.Image());
    // A non-normal meta method or a transparent meta keeps the insert as an editable object;
    // otherwise it goes straight into the picture, and only that area is copied to the screen.
    if (MetaMetode() != mmNormal || MetaTrans()) {
        MakeMetaEdit();
    } else {
        Picture().canvas().StretchDraw(area, read.Image());
        ScreenCanvas().CopyRect(area, Picture().Image(), area);
    }
    SetModified(true);
    AutoPerform(false);
    ReportObjekt(true, 501);
}

void TImagePicture::CopyToPic(const QImage& source, const TRect& Source, const TRect& Dest) {
    Picture().canvas().CopyRect(Dest.toQRect(), source, Source.toQRect());
    Transfer();
    DefFocusRect(Dest.Left, Dest.Top, Dest.Right, Dest.Bottom);
    ClearObjekt();
    AutoPerform(false);
    dropObject();
}

void TImagePicture::CopyToPic(const TRect& Dest, const Bitmap& bitmap) {
    CopyToPic(bitmap.Image(), Rect(0, 0, bitmap.Width(), bitmap.Height()), Dest);
}

void TImagePicture::GetBitmap(const TRect& PicRect, Bitmap& bitmap) {
    if (Selected())
        FjernFocus();
    // The rectangle is inclusive, hence the +1; a reversed rectangle leaves w or h at zero or
    // below, and the bitmap is cleared.
    const int w = checked::add(PicRect.Width(), 1), h = checked::add(PicRect.Height(), 1);
    if (w <= 0 || h <= 0) {
        bitmap.Clear();
        return;
    }
    bitmap.SetSize(w, h);
    bitmap.canvas().CopyRect(QRect(0, 0, w, h), Picture().Image(), PicRect.toQRect());
}

void TImagePicture::wholeControlFocus() {
    AutoDimensioner();
    Transfer();
    DefFocusRect(0, 0, Width(), Height());
    ClearObjekt();
}

void TImagePicture::UdskiftBitmap(const Bitmap& aBitmap) {
    LongOperation busy;
    Picture().Assign(aBitmap);
    wholeControlFocus();
}

void TImagePicture::LoadMetaBitmap() {
    // Nothing happens, and no undo point is opened, when either bitmap is empty.
    if (Picture().Empty() || Meta().Empty())
        return;
    LongOperation busy;
    StartEdit(Caption("Annuller metabitmap", "Undo metapicture"));
    Picture().Assign(Meta());
    wholeControlFocus();
    PictureMade();
    FireLoad(Picture().Width(), Picture().Height());
    dropObject();
}

void TImagePicture::LoadUndoBitmap() {
    if (Picture().Empty() || Working().Empty())
        return;
    // Meta is overwritten with the working bitmap; LoadMetaBitmap then repeats the emptiness check
    // on it.
    Meta().Assign(Working());
    LoadMetaBitmap();
}

void TImagePicture::ViewPictureBitmap() {
    LongOperation busy;
    StartEdit(Caption("Annuller FPicture bitmap", "Undo FPicture bitmap"));
    ShowPicture();
    PictureShown();
    DefFocusRect(0, 0, Width(), Height());
    dropObject();
}

void TImagePicture::TransKopierBitmap(const Bitmap& sourceBitmap, Bitmap& DestBitmap,
                                      TColor aTransFarve) {
    const QImage& src = sourceBitmap.Image();
    QImage& dst = DestBitmap.Image();
    // Only the overlap of both bitmaps is visited, so a smaller source never reads past its rows.
    const int h = std::min(src.height(), dst.height());
    const int w = std::min(src.width(), dst.width());
    // An exact comparison: a value with its high byte set (no colour, for
    // example) matches no pixel, so every pixel is copied.
    if (aTransFarve > 0xFFFFFFu) {
        for (int y = 0; y < h; ++y)
            std::memcpy(dst.scanLine(y), src.constScanLine(y), size_t(w) * 4);
        return;
    }
    // Alpha is masked off on both sides, so a pixel matches the key whenever its red, green and
    // blue bytes match the low three bytes of the converted colour.
    const QRgb key = toQRgb(aTransFarve) & 0x00FFFFFFu;
    for (int y = 0; y < h; ++y) {
        const auto* s = reinterpret_cast<const QRgb*>(src.constScanLine(y));
        auto* d = reinterpret_cast<QRgb*>(dst.scanLine(y));
        for (int x = 0; x < w; ++x)
            if ((s[x] & 0x00FFFFFFu) != key)
                d[x] = s[x];
    }
}
