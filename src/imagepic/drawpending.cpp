// Stand-ins until the shared tool table, random source and merge arrive.
#include "imagedraw.h"
#include "tooltable.h"

#include <cstdlib>

QString TImageDraw::StrokeCaption() const {
    const ToolInfo* t = FindTool(FToolNr);
    return t && t->Dansk ? Caption(t->Dansk, t->Engelsk) : QString();
}

// n must be above zero; the result lies in 0..n-1.
int TImageDraw::RandomBelow(int n) {
    return std::rand() % n;
}

// Merges the drawn object from the meta bitmap into the picture over FR clipped to the picture,
// then copies that area to the screen. Meta pixels in MetaTransFarve are left out. Under mmFarve
// only picture pixels in FMetaFarve take the meta pixel; under any other method only the pixels
// not in it do.
void TImageDraw::MakeMeta() {
    FMetaTrans = true;
    StregXY();
    const QRect area = FR.toQRect().intersected(Picture().Image().rect());
    for (int y = area.top(); y <= area.bottom(); ++y) {
        auto* dst = reinterpret_cast<QRgb*>(Picture().Image().scanLine(y));
        const auto* m = reinterpret_cast<const QRgb*>(MetaBitmap->Image().constScanLine(y));
        for (int x = area.left(); x <= area.right(); ++x) {
            if (fromQRgb(m[x]) == MetaTransFarve)
                continue;
            const bool on = fromQRgb(dst[x]) == FMetaFarve;
            if ((FMetaMetode == mmFarve) == on)
                dst[x] = m[x];
        }
    }
    ScreenCanvas().CopyRect(area, Picture().Image(), area);
}
