#include "imagemani.h"

#include "checkedint.h"
#include "longoperation.h"
#include "pixelops/quarterturn.h"
#include "pixelops/sparepixels.h"

#include <QFileInfo>
#include <algorithm>
#include <cstring>

namespace {

// Whether a one-to-one copy of `area` of the surface onto `dest` of a part of
// `partSize` would give the picture's own pixels: then the part shares them,
// which spares a full copy and its memory when the whole picture is selected.
bool copyGivesPicture(const QImage& surface, const QImage& picture, const QRect& area,
                      const QRect& dest, QSize partSize) {
    const QRect all = picture.rect();
    if (all.isEmpty() || area != all || surface.rect() != all || dest != all ||
        partSize != all.size())
        return false;
    for (int y = 0; y < all.height(); ++y)
        if (std::memcmp(surface.constScanLine(y), picture.constScanLine(y),
                        size_t(all.width()) * 4) != 0)
            return false;
    return true;
}

} // namespace

TImageMani::TImageMani(QObject* AOwner) : TImageProduTool(AOwner) {}

TImageMani::~TImageMani() = default;

// One pass over the pixels: the screen takes the cleared picture's pixels
// rather than being filled or copied as well.
void TImageMani::ClearAll(TColor Col) {
    Canvas& c = Picture().canvas();
    c.Pen.Color = Col;
    c.Brush.Color = Col;
    const QRect box(0, 0, Width(), Height());
    QImage& pixels = Picture().Image();
    RewriteShown(pixels, [&] {
        // Every pixel is written: pixels still shared (with the undo point)
        // are replaced by spare ones instead of being copied first.
        if (c.RectangleIsOneColour() && box.contains(pixels.rect()) && !pixels.isDetached())
            pixels = pixelops::SparePixels::take(pixels.size());
        c.Rectangle(0, 0, box.width(), box.height());
    });
    PictureCanvas();
    ShowPicture();
}

void TImageMani::ClearAllWithUndo(TColor Col, const QString& caption) {
    QImage spare = recyclablePixels();
    StartEdit(caption);
    const pixelops::SparePixels lent(std::move(spare));
    ClearAll(Col);
}

void TImageMani::CutToFocus() {
    LongOperation busy;
    if (Selected()) {
        StartEdit(Caption("Annuller beskæring", "Undo cut to focus"));
        const QRect from = FigureRect().toQRect(), to = CopyTarget().toQRect();
        const QSize size = AreaSize();
        Bitmap part;
        if (copyGivesPicture(Surface(), Picture().Image(), from, to, size)) {
            part.Assign(Picture());
        } else {
            // The copy writes every pixel its target covers (white where the area
            // leaves the surface): a target over the whole part needs no white first.
            if (to.contains(QRect(QPoint(0, 0), size)))
                part.SetSizeForOverwrite(size.width(), size.height());
            else
                part.SetSize(size.width(), size.height());
            part.canvas().CopyRect(to, Surface(), from);
        }
        Picture().Assign(part);
        AutoDimensionerForTransfer();
        Transfer();
    }
    AutoPerform(true);
    dropObject();
}

bool TImageMani::scaleFrame(const QString& caption,
                            const std::function<QSize(int B, int H0, double& Procent)>& size) {
    if (ScaleFraFil() && !QFileInfo::exists(Filnavn()))
        return false;
    LongOperation busy;
    StartEdit(caption);
    Bitmap source;
    if (ScaleFraFil()) {
        if (!LoadFromFile(Filnavn(), source, false))
            return false;
    } else {
        source.Assign(Picture());
    }
    double procent = 0;
    const QSize s = size(source.Width(), source.Height(), procent);
    // Made in full before it replaces the picture: a size too large to
    // allocate ends the operation with the picture as it was.
    // The stretch writes every pixel; from nothing the new picture stays white.
    Bitmap scaled;
    if (source.Empty())
        scaled.SetSize(s.width(), s.height());
    else
        scaled.SetSizeForOverwrite(s.width(), s.height());
    scaled.canvas().StretchDraw(QRect(0, 0, s.width(), s.height()), source.Image());
    NewPicture();
    Picture().Assign(scaled);
    AutoDimensionerForTransfer();
    PictureCanvas();
    Transfer();
    if (OnScale)
        OnScale(this, s.width(), s.height(), procent);
    dropObject();
    return true;
}

bool TImageMani::scaleByWidth(int newWidth) {
    return scaleFrame(Caption("Annuller højdeskalering", "Undo scale"),
                      [newWidth](int B, int H0, double& procent) {
                          const double fak = double(newWidth) / B;
                          procent = fak * 100;
                          return QSize(checked::trunc(B * fak), checked::trunc(H0 * fak));
                      });
}

bool TImageMani::scaleByHeight(int newHeight) {
    return scaleFrame(Caption("Annuller breddeskalering", "Undo scale"),
                      [newHeight](int B, int H0, double& procent) {
                          const double fak = double(newHeight) / H0;
                          procent = fak * 100;
                          return QSize(checked::trunc(B * fak), checked::trunc(H0 * fak));
                      });
}

bool TImageMani::ScaleHeight() {
    return scaleByWidth(Width());
}
bool TImageMani::ScaleHeight(int NewWidth) {
    return scaleByWidth(NewWidth);
}
bool TImageMani::ScaleWidth() {
    return scaleByHeight(Height());
}
bool TImageMani::ScaleWidth(int NewHeight) {
    return scaleByHeight(NewHeight);
}

void TImageMani::ScaleWH(int NewWidth, int NewHeight) {
    scaleFrame(Caption("Annuller ny størrelse", "Undo new size"),
               [NewWidth, NewHeight](int, int, double& procent) {
                   procent = 0;
                   return QSize(NewWidth, NewHeight);
               });
}

bool TImageMani::ScalePicture(int Procent) {
    LongOperation busy;
    if (Procent == 0 || Procent == 100)
        return true;
    if (ScaleFraFil() &&
        (!QFileInfo::exists(Filnavn()) || !LoadFromFile(Filnavn(), Picture(), true)))
        return false;
    const int w = checked::mul(Procent, Picture().Width()) / 100;
    const int h = checked::mul(Procent, Picture().Height()) / 100;
    StartEdit(Caption("Annuller skalering", "Undo scale"));
    Bitmap scaled;
    scaled.SetSizeForOverwrite(w, h);
    scaled.canvas().StretchDraw(QRect(0, 0, w, h), Picture().Image());
    Picture().Assign(scaled);
    AutoDimensionerForTransfer();
    Transfer();
    if (OnScale)
        OnScale(this, w, h, Procent);
    dropObject();
    return true;
}

void TImageMani::Spejlvend(bool Lodret, bool Vandret, bool HeleBilledet) {
    LongOperation busy;
    if (HeleBilledet || !Selected())
        NoSelect();
    StartEdit(Caption("Annuller spejlvending", "Undo flip"));
    const QImage& pic = Picture().Image();
    const WorkRect w = Work();
    const int b = AreaSize().width(), h = AreaSize().height();
    const bool whole = QRect(w.X1, w.Y1, b, h) == pic.rect() && (Lodret || Vandret);
    // Only pixels inside the picture are read; the rest of the area stays white.
    Bitmap flipped;
    if (whole)
        flipped.Assign(Bitmap::NewPixels(b, h));
    else
        flipped.SetSize(b, h);
    const int x0 = std::max(w.X1, 0), x1 = std::min(w.X2, pic.width());
    const int y0 = std::max(w.Y1, 0), y1 = std::min(w.Y2, pic.height());
    for (int y = y0; y < y1 && !flipped.Empty(); ++y) {
        const auto* src = reinterpret_cast<const QRgb*>(pic.constScanLine(y));
        if (Lodret) {
            auto* dst = reinterpret_cast<QRgb*>(flipped.Image().scanLine(y - w.Y1));
            for (int x = x0; x < x1; ++x)
                dst[w.X2 - x - 1] = src[x];
        }
        if (Vandret && x1 > x0)
            std::memcpy(flipped.Image().scanLine(w.Y2 - y - 1) + size_t(x0 - w.X1) * 4, src + x0,
                        size_t(x1 - x0) * 4);
    }
    if (whole)
        Picture().Assign(flipped);
    else
        Picture().canvas().Draw(w.X1, w.Y1, flipped.Image());
    Transfer();
    AutoPerform(false);
    dropObject();
}

void TImageMani::Drej(int Vend90Antal) {
    LongOperation busy;
    StartEdit(Caption("Annuller drejning", "Undo rotation"));
    Picture().Assign(pixelops::quarterTurns(Picture().Image(), Vend90Antal));
    AutoDimensionerForTransfer();
    Transfer();
    if (Vend90Antal != 2) {
        if (OnScale)
            OnScale(this, Picture().Width(), Picture().Height(), 0);
        else
            AutoPerform(false);
    }
    dropObject();
}
