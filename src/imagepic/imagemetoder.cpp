/*
 * Reads and writes picture files through the codec type table, and stores the file name and read
 * reduction only after a read or write succeeds. The colour helpers treat a TColor as red in the
 * low byte, green in the next and blue in the third; they split colours, pick a colour unlike the
 * given ones and give steps between two colours. PixelInfo reports the screen colour under a point
 * through OnPixelInfo, and PolyXY turns the point list into the work rectangle.
 */
#include "imagemetoder.h"

#include "checkedint.h"
#include "imagepic/codecs/picturetypes.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

TImageMetoder::TImageMetoder(QObject* AOwner) : TImageFocus(AOwner) {}

TImageMetoder::~TImageMetoder() = default;

QString TImageMetoder::GetExt(const QString& FNavn) {
    return picturecodecs::fileEnding(FNavn);
}

QString TImageMetoder::SetExt(const QString& FNavn, const QString& Ext) {
    // The folder part keeps its full stops.
    const int start = int(FNavn.size() - QFileInfo(FNavn).fileName().size());
    // start is where the file's own name begins: "a.b/c.d.e" with "png" gives start 4, the dot at
    // 5, and "a.b/c.png"; a name without a dot just gets ".png" appended.
    const int dot = int(FNavn.indexOf('.', start));
    return (dot < 0 ? FNavn : FNavn.left(dot)) + '.' + Ext;
}

bool TImageMetoder::LoadFromFile(const QString& FNavn, Bitmap& bitmap, bool UseAutoDim) {
    // Only an existing regular file is tried; a folder of that name gives false.
    const QFileInfo info(FNavn);
    if (!info.exists() || !info.isFile())
        return false;
    const picturecodecs::PictureType* type = picturecodecs::formatOf(FNavn);
    if (!type)
        return false;
    // Any std::exception from the reader or the assignment becomes false, leaving the file name
    // and reduction as they were.
    try {
        QImage read;
        // Starts at 1, so a reader that leaves it unchanged reports full size.
        int reduction = 1;
        if (!type->Read(FNavn, read, &reduction))
            return false;
        bitmap.Assign(read);
        // Stored only after the bitmap has been assigned.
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
    const picturecodecs::PictureType* type = picturecodecs::writableFormatOf(FNavn);
    if (!type)
        return false;
    const bool written = type->Write(FNavn, bitmap.Image(), JpgKvalitet());
    // A known type that could not be written is an error for the caller to
    // show, not a quiet false.
    if (!written)
        throw PaintError(QStringLiteral("Billedet kunne ikke gemmes i filen \"%1\".")
                             .arg(QDir::toNativeSeparators(FNavn))
                             .toStdString());
    // The file name changes only after a successful write.
    FFilnavn = FNavn;
    return true;
}

void TImageMetoder::PixelInfo(int X, int Y, Qt::MouseButton Button) {
    if (!OnPixelInfo)
        return;
    // Read through ScreenSettings, so it is the colour shown, not one taken from Picture().
    const TColor farve = ScreenSettings().Pixel(X, Y);
    quint8 r, g, b;
    HentRGB(farve, r, g, b);
    OnPixelInfo(this, X, Y, r, g, b, farve, Button);
}

void TImageMetoder::HentRGB(TColor F, quint8& R, quint8& G, quint8& B) {
    // 0x3366FF gives R 255, G 102, B 51.
    R = quint8(F & 255);
    G = quint8((F >> 8) & 255);
    B = quint8((F >> 16) & 255);
}

TColor TImageMetoder::GetTransCol1(TColor F1) {
    // Keeps green and blue and sets red to 0 when it was 128 or more, else 255: red 200 gives 0,
    // red 10 gives 255, so red always differs from F1's.
    return (F1 & 0xFFFF00u) | ((F1 & 255) >= 128 ? 0u : 255u);
}

TColor TImageMetoder::GetTransCol2(TColor F1, TColor F2) const {
    // Tries the transparent colour, then white, then 0x0000FF or 0xFF0000, taking the first that
    // neither argument rules out.
    if (F1 != TransFarve() && F2 != TransFarve())
        return TransFarve();
    if (F1 != kWhite && F2 != kWhite)
        return kWhite;
    return (F1 == 0x0000FF || F2 == 0x0000FF) ? 0xFF0000 : 0x0000FF;
}

TColor TImageMetoder::GetTransCol4(TColor F1, TColor F2, TColor F3, TColor F4) const {
    const TColor f[] = {F1, F2, F3, F4};
    // none(c) is true when none of the four arguments equals c.
    auto none = [&f](TColor c) {
        return std::none_of(std::begin(f), std::end(f), [c](TColor v) { return v == c; });
    };
    if (none(TransFarve()))
        return TransFarve();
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
    // Afstand colours have Afstand minus 1 steps between them, at least one: red 0 to 100 over 5
    // colours steps 25 at a time.
    const int n = std::max(checked::sub(Afstand, 1), 1);
    quint8 r1, g1, b1, r2, g2, b2;
    HentRGB(F1, r1, g1, b1);
    HentRGB(F2, r2, g2, b2);
    DivR = double(int(r2) - int(r1)) / n;
    DivG = double(int(g2) - int(g1)) / n;
    DivB = double(int(b2) - int(b1)) / n;
}

TColor TImageMetoder::RandomColor() {
    // Separate statements fix the order of the draws as red, green, blue, which arguments of one
    // call would not.
    const int r = Random().Random(255);
    const int g = Random().Random(255);
    return rgbColor(r, g, Random().Random(255));
}

void TImageMetoder::PolyXY() {
    // Any point within ±10000 replaces these start values; with no points the corners stay at
    // 10000 and -10000 before ordered().
    int minX = 10000, minY = 10000, maxX = -10000, maxY = -10000;
    // The points are counted from 1: List[1] to List[Count].
    for (int i = 1; i <= Points().Count; ++i) {
        const QPoint p = Points().List[i];
        minX = std::min(minX, p.x());
        maxX = std::max(maxX, p.x());
        minY = std::min(minY, p.y());
        maxY = std::max(maxY, p.y());
    }
    SetWork(WorkRect{minX, minY, maxX, maxY}.ordered());
}
