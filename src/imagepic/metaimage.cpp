#include "metaimage.h"

#include "checkedint.h"

namespace {

inline TColor at(const QImage& img, int x, int y) {
    return fromQRgb(reinterpret_cast<const QRgb*>(img.constScanLine(y))[x]);
}

} // namespace

TMetaImage::TMetaImage(QObject* AOwner) : TImagePreEdit(AOwner), MetaBitmap(new Bitmap) {}

TMetaImage::~TMetaImage() = default;

void TMetaImage::MetaCanvas() {
    applyPenAndBrush(MetaBitmap->canvas());
}

void TMetaImage::NewMeta(bool NewTrans) {
    if (!NewTrans) {
        MetaTransFarve = FTransFarve;
    } else {
        switch (FToolNr) {
        case 1:
        case 2:
        case 3:
        case 5:
        case 7:
        case 9:
        case 30:
        case 33:
            MetaTransFarve = GetTransCol2(FPenColor, FPenColor);
            break;
        case 4:
        case 6:
        case 8:
        case 10:
        case 22:
        case 34:
        case 40:
            MetaTransFarve = GetTransCol2(FPenColor, FBrushColor);
            break;
        case 31:
        case 32:
            MetaTransFarve = GetTransCol4(FPenColor, FBrushColor, FRamFarveLys, FRamFarveSkygge);
            break;
        default:
            break;
        }
    }
    MetaBitmap = std::make_unique<Bitmap>(Picture().Width(), Picture().Height());
    if (MetaTransFarve != kWhite && !MetaBitmap->Empty())
        MetaBitmap->Image().fill(QColor::fromRgb(toQRgb(MetaTransFarve)));
    MetaCanvas();
    ReportObjekt(true, FToolNr);
}

// The ordered working rectangle grown by the pen width, as FR.
QRect TMetaImage::grownWorkingRect(bool clampToPicture) {
    OmbytXY();
    const int g = FPenWidth;
    int l = checked::sub(X1, g), t = checked::sub(Y1, g);
    int r = checked::add(X2, g), b = checked::add(Y2, g);
    if (clampToPicture) {
        l = qMax(l, 0);
        t = qMax(t, 0);
        r = qMin(r, MetaBitmap->Width());
        b = qMin(b, MetaBitmap->Height());
    }
    FR = Rect(l, t, r, b);
    return FR.toQRect();
}

void TMetaImage::MakeMetaEdit() {
    OmbytXY();
    if (TempEllipse && FToolNr != 50 && FToolNr != 80) {
        MakeMetaEllipse();
    } else {
        const QRect area = grownWorkingRect(false)
                               .intersected(Picture().Image().rect())
                               .intersected(MetaBitmap->Image().rect());
        const QImage& meta = MetaBitmap->Image();
        const QImage& screen = Surface();
        QImage& pic = Picture().Image();
        for (int y = area.top(); y <= area.bottom(); ++y) {
            auto* dst = reinterpret_cast<QRgb*>(pic.scanLine(y));
            for (int x = area.left(); x <= area.right(); ++x) {
                const TColor m = at(meta, x, y);
                const bool figure = m != MetaTransFarve;
                const TColor s = screen.rect().contains(x, y) ? at(screen, x, y) : kInvalidColor;
                bool copy = true;
                if (FMetaMetode == mmFarve)
                    copy = s == FMetaFarve && (!FMetaTrans || figure);
                else if (FMetaMetode == mmNotFarve)
                    copy = s != FMetaFarve && (!FMetaTrans || figure);
                else
                    copy = !FMetaTrans || figure;
                if (copy)
                    dst[x] = toQRgb(m);
            }
        }
    }
    const QRect shown = FR.toQRect().intersected(Picture().Image().rect());
    ScreenCanvas().CopyRect(shown, Picture().Image(), shown);
}

void TMetaImage::MakeMetaEllipse() {
    const TColor k = MetaTransFarve == 0x0000FF ? 0xFF0000 : 0x0000FF;
    Bitmap clip(Picture().Width(), Picture().Height());
    if (clip.Empty())
        return;
    Canvas& c = clip.canvas();
    c.Pen.Color = c.Brush.Color = MetaTransFarve;
    c.Rectangle(0, 0, clip.Width(), clip.Height());
    c.Pen.Color = c.Brush.Color = k;
    c.Ellipse(X1, Y1, X2, Y2);
    const QRect area = grownWorkingRect(true);
    const QImage& meta = MetaBitmap->Image();
    for (int y = area.top(); y <= area.bottom(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(clip.Image().scanLine(y));
        for (int x = area.left(); x <= area.right(); ++x)
            if (fromQRgb(line[x]) == k)
                line[x] = toQRgb(at(meta, x, y));
    }
    QImage& pic = Picture().Image();
    const QRect inPic = area.intersected(pic.rect());
    for (int y = inPic.top(); y <= inPic.bottom(); ++y) {
        const auto* src = reinterpret_cast<const QRgb*>(clip.Image().constScanLine(y));
        auto* dst = reinterpret_cast<QRgb*>(pic.scanLine(y));
        for (int x = inPic.left(); x <= inPic.right(); ++x) {
            const TColor v = fromQRgb(src[x]), p = fromQRgb(dst[x]);
            bool copy = v != MetaTransFarve;
            if (FMetaMetode == mmNotFarve)
                copy = copy && p != FMetaFarve;
            else if (FMetaMetode == mmFarve)
                copy = copy && p == FMetaFarve;
            if (copy)
                dst[x] = src[x];
        }
    }
    MetaBitmap->Assign(clip);
}
