#include "imagepicture.h"

#include <algorithm>
#include <cstring>

TImagePicture::TImagePicture(QObject* AOwner) : TImageTekst(AOwner) {}

TImagePicture::~TImagePicture() = default;

void TImagePicture::TransKopierBitmap(const Bitmap& sourceBitmap, Bitmap& DestBitmap,
                                      TColor aTransFarve) {
    const QImage& src = sourceBitmap.Image();
    QImage& dst = DestBitmap.Image();
    const int h = std::min(src.height(), dst.height());
    const int w = std::min(src.width(), dst.width());
    // An exact comparison: a value with its high byte set (no colour, for
    // example) matches no pixel, so every pixel is copied.
    if (aTransFarve > 0xFFFFFFu) {
        for (int y = 0; y < h; ++y)
            std::memcpy(dst.scanLine(y), src.constScanLine(y), size_t(w) * 4);
        return;
    }
    const QRgb key = toQRgb(aTransFarve) & 0x00FFFFFFu;
    for (int y = 0; y < h; ++y) {
        const auto* s = reinterpret_cast<const QRgb*>(src.constScanLine(y));
        auto* d = reinterpret_cast<QRgb*>(dst.scanLine(y));
        for (int x = 0; x < w; ++x)
            if ((s[x] & 0x00FFFFFFu) != key)
                d[x] = s[x];
    }
}
