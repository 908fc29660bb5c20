#include "imagepicture.h"

#include <algorithm>

TImagePicture::TImagePicture(QObject* AOwner) : TImageTekst(AOwner) {}

TImagePicture::~TImagePicture() = default;

void TImagePicture::TransKopierBitmap(const Bitmap& sourceBitmap, Bitmap& DestBitmap,
                                      TColor aTransFarve) {
    const QImage& src = sourceBitmap.Image();
    QImage& dst = DestBitmap.Image();
    const int h = std::min(src.height(), dst.height());
    const int w = std::min(src.width(), dst.width());
    const QRgb key = toQRgb(aTransFarve) & 0x00FFFFFFu;
    for (int y = 0; y < h; ++y) {
        const auto* s = reinterpret_cast<const QRgb*>(src.constScanLine(y));
        auto* d = reinterpret_cast<QRgb*>(dst.scanLine(y));
        for (int x = 0; x < w; ++x)
            if ((s[x] & 0x00FFFFFFu) != key)
                d[x] = s[x];
    }
}
