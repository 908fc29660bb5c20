#include "imagemetoder.h"

#include "checkedint.h"
#include "imagepic/codecs/picturecodecs.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

TImageMetoder::TImageMetoder(QObject* AOwner) : TImageFocus(AOwner) {}

TImageMetoder::~TImageMetoder() = default;

namespace {

// The folder part keeps its full stops: "~/.local/share/..." must not make
// every picture under it typeless.
int fileNameStart(const QString& path) {
    return int(path.size() - QFileInfo(path).fileName().size());
}

} // namespace

QString TImageMetoder::GetExt(const QString& FNavn) {
    const QString name = FNavn.mid(fileNameStart(FNavn));
    const int dot = int(name.indexOf('.'));
    return dot < 0 ? QString() : name.mid(dot + 1).left(255);
}

QString TImageMetoder::SetExt(const QString& FNavn, const QString& Ext) {
    const int start = fileNameStart(FNavn);
    const int dot = int(FNavn.indexOf('.', start));
    return (dot < 0 ? FNavn : FNavn.left(dot)) + '.' + Ext;
}

namespace {

// Where the mask is white and the colour black the icon is transparent: white.
void whitenTransparent(QImage& colour, const QImage& mask) {
    const int h = std::min(colour.height(), mask.height());
    const int w = std::min(colour.width(), mask.width());
    for (int y = 0; y < h; ++y) {
        auto* c = reinterpret_cast<QRgb*>(colour.scanLine(y));
        const auto* m = reinterpret_cast<const QRgb*>(mask.constScanLine(y));
        for (int x = 0; x < w; ++x)
            if ((m[x] & 0xFFFFFFu) == 0xFFFFFFu && (c[x] & 0xFFFFFFu) == 0)
                c[x] = 0xFFFFFFFFu;
    }
}

// Pure white becomes transparent: white in the mask and black in the colour bitmap.
void splitIcon(const QImage& picture, QImage& colour, QImage& mask) {
    colour = picture.convertToFormat(QImage::Format_RGB32);
    mask = QImage(colour.size(), QImage::Format_RGB32);
    for (int y = 0; y < colour.height(); ++y) {
        auto* c = reinterpret_cast<QRgb*>(colour.scanLine(y));
        auto* m = reinterpret_cast<QRgb*>(mask.scanLine(y));
        for (int x = 0; x < colour.width(); ++x) {
            const bool white = (c[x] & 0xFFFFFFu) == 0xFFFFFFu;
            m[x] = white ? 0xFFFFFFFFu : 0xFF000000u;
            if (white)
                c[x] = 0xFF000000u;
        }
    }
}

} // namespace

bool TImageMetoder::LoadFromFile(const QString& FNavn, Bitmap& bitmap, bool UseAutoDim) {
    const QFileInfo info(FNavn);
    if (!info.exists() || !info.isFile())
        return false;
    const QString ext = GetExt(FNavn).toLower();
    try {
        QImage read;
        int reduction = 1;
        if (ext == QLatin1String("jpg")) {
            if (!picturecodecs::readJpeg(FNavn, read, &reduction))
                return false;
        } else if (ext == QLatin1String("bmp")) {
            if (!picturecodecs::readBmp(FNavn, read))
                return false;
        } else if (ext == QLatin1String("ico")) {
            QImage mask;
            if (!picturecodecs::readIco(FNavn, read, mask))
                return false;
            read = read.convertToFormat(QImage::Format_RGB32);
            whitenTransparent(read, mask.convertToFormat(QImage::Format_RGB32));
        } else {
            return false;
        }
        bitmap.Assign(read);
        FFilnavn = FNavn;
        FLoadReduction = reduction;
        if (UseAutoDim)
            AutoDimensioner();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool TImageMetoder::SaveToFile(const QString& FNavn, const Bitmap& bitmap) {
    FjernFocus();
    const QString ext = GetExt(FNavn);
    bool written = false;
    if (ext == QLatin1String("jpg")) {
        written = picturecodecs::writeJpeg(FNavn, bitmap.Image(), std::clamp(FJpgKvalitet, 1, 100));
    } else if (ext == QLatin1String("bmp")) {
        written = picturecodecs::writeBmp(FNavn, bitmap.Image());
    } else if (ext == QLatin1String("ico")) {
        QImage colour, mask;
        splitIcon(bitmap.Image(), colour, mask);
        written = picturecodecs::writeIco(FNavn, colour, mask);
    } else {
        return false;
    }
    // A known type that could not be written is an error for the caller to
    // show, not a quiet false.
    if (!written)
        throw PaintError(QStringLiteral("Billedet kunne ikke gemmes i filen \"%1\".")
                             .arg(QDir::toNativeSeparators(FNavn))
                             .toStdString());
    FFilnavn = FNavn;
    return true;
}

void TImageMetoder::PixelInfo(int X, int Y, Qt::MouseButton Button) {
    if (!OnPixelInfo)
        return;
    const TColor farve = ScreenCanvas().Pixel(X, Y);
    quint8 r, g, b;
    HentRGB(farve, r, g, b);
    OnPixelInfo(this, X, Y, r, g, b, farve, Button);
}

void TImageMetoder::HentRGB(TColor F, quint8& R, quint8& G, quint8& B) {
    R = quint8(F & 255);
    G = quint8((F >> 8) & 255);
    B = quint8((F >> 16) & 255);
}

TColor TImageMetoder::GetTransCol1(TColor F1) {
    return (F1 & 0xFFFF00u) | ((F1 & 255) >= 128 ? 0u : 255u);
}

TColor TImageMetoder::GetTransCol2(TColor F1, TColor F2) const {
    if (F1 != FTransFarve && F2 != FTransFarve)
        return FTransFarve;
    if (F1 != kWhite && F2 != kWhite)
        return kWhite;
    return (F1 == 0x0000FF || F2 == 0x0000FF) ? 0xFF0000 : 0x0000FF;
}

TColor TImageMetoder::GetTransCol4(TColor F1, TColor F2, TColor F3, TColor F4) const {
    const TColor f[] = {F1, F2, F3, F4};
    auto none = [&f](TColor c) {
        return std::none_of(std::begin(f), std::end(f), [c](TColor v) { return v == c; });
    };
    if (none(FTransFarve))
        return FTransFarve;
    if (none(kWhite))
        return kWhite;
    if (none(0x0000FF))
        return 0x0000FF;
    // Transparent colour, white and red take three places; the fourth may be
    // green or yellow, so the last pick also checks its own colour.
    if (!none(0xFF0000))
        return none(0x00FFFF) ? 0x00FFFF : 0x008000;
    return none(0x008000) ? 0x008000 : 0xFF0000;
}

void TImageMetoder::FarveDiv(TColor F1, TColor F2, int Afstand, double& DivR, double& DivG,
                             double& DivB) {
    const int n = std::max(checked::sub(Afstand, 1), 1);
    quint8 r1, g1, b1, r2, g2, b2;
    HentRGB(F1, r1, g1, b1);
    HentRGB(F2, r2, g2, b2);
    DivR = double(int(r2) - int(r1)) / n;
    DivG = double(int(g2) - int(g1)) / n;
    DivB = double(int(b2) - int(b1)) / n;
}

TColor TImageMetoder::RandomColor() {
    const int r = Random().Random(255);
    const int g = Random().Random(255);
    return rgbColor(r, g, Random().Random(255));
}

void TImageMetoder::PolyXY() {
    int minX = 10000, minY = 10000, maxX = -10000, maxY = -10000;
    for (int i = 1; i <= FPolyCount; ++i) {
        const QPoint p = Poly[i];
        minX = std::min(minX, p.x());
        maxX = std::max(maxX, p.x());
        minY = std::min(minY, p.y());
        maxY = std::max(maxY, p.y());
    }
    X1 = minX;
    Y1 = minY;
    X2 = maxX;
    Y2 = maxY;
    OmbytXY();
}
