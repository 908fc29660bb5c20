/*
 * Makes the finished picture in two ways and saves it. photoPicture scales a photo so its shorter
 * side is kSide, draws it over an outlined square and can cut it round with a mask file.
 * colourFigure draws a circle or a square onto a canvas file. Both set pen and brush through
 * setFigurePen. Every failure to read or write a file is raised through fail() as a
 * std::runtime_error carrying a Danish message.
 */
#include "picturemaker.h"

#include "imagepic/checkedint.h"
#include "imagepic/codecs/picturecodecs.h"
#include "imagepic/imagepic.h"
#include "imagepic/resample.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <stdexcept>

namespace picture {
namespace {

[[noreturn]] void fail(const QString& text) {
    throw std::runtime_error(text.toStdString());
}

// Always a black default pen. With a background the brush fills solid in that colour; without one
// the brush is clear, so only outlines are drawn.
void setFigurePen(Canvas& c, std::optional<TColor> background) {
    c.Pen = CanvasPen{};
    c.Pen.Color = kBlack;
    c.Brush.Style = background ? BrushStyle::Solid : BrushStyle::Clear;
    c.Brush.Color = background.value_or(kWhite);
}

QImage loadBitmap(const QString& path) {
    QImage image;
    // A read that reports success but yields a null image counts as a failure too.
    if (!picturecodecs::readBmp(path, image) || image.isNull())
        fail(QStringLiteral("Filen \"%1\" kunne ikke læses som billede.")
                 .arg(QDir::toNativeSeparators(path)));
    return image;
}

// The card leaves out every pixel of the mask's colour: a photo pixel that
// happens to have it is moved one step in blue, so the photo keeps no holes.
void keepApartFrom(QImage& photo, QRgb maskColour) {
    // Alpha is ignored when comparing. The nudge changes only the blue byte, which goes down by
    // one when it is 0xFF and up by one otherwise, so it never carries into green. A key of
    // 0x00FF00FF becomes 0x00FF00FE.
    const QRgb key = maskColour & 0x00FFFFFFu;
    const QRgb nudged = (key & 0xFFu) == 0xFFu ? key - 1 : key + 1;
    for (int y = 0; y < photo.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(photo.scanLine(y));
        for (int x = 0; x < photo.width(); ++x)
            if ((line[x] & 0x00FFFFFFu) == key)
                line[x] = 0xFF000000u | nudged;
    }
}

} // namespace

QImage scaledPhoto(const QImage& photo) {
    if (photo.isNull())
        return photo;
    const QImage rgb = photo.convertToFormat(QImage::Format_RGB32);
    // A 640x480 photo gives factor 112/480, so the size becomes 149x112 after truncation.
    const double factor = double(kSide) / std::min(rgb.width(), rgb.height());
    const QSize size(checked::trunc(rgb.width() * factor), checked::trunc(rgb.height() * factor));
    return resampleArea(rgb, size);
}

MadePicture photoPicture(const QImage& photo, std::optional<TColor> background, bool rounded,
                         const QString& circleFile) {
    Bitmap bm(kSide, kSide);
    setFigurePen(bm.canvas(), background);
    // The outlined, filled square goes down before the photo, which then covers it wherever the
    // photo reaches.
    bm.canvas().Rectangle(0, 0, kSide, kSide);
    const QImage scaled = scaledPhoto(photo);
    if (!scaled.isNull())
        bm.canvas().Draw(0, 0, scaled);

    MadePicture result;
    // Not rounded sets transparent to false. Rounded with a missing mask file leaves it unset, so
    // the preview keeps its setting.
    if (!rounded) {
        result.transparent = false;
    } else if (QFileInfo::exists(circleFile)) {
        Bitmap mask;
        mask.Assign(loadBitmap(circleFile));
        // The colour the card leaves out is taken from the mask's bottom-left pixel. The photo is
        // nudged off that colour before the mask is copied on, with white in the mask letting the
        // photo through.
        keepApartFrom(bm.Image(), mask.Image().pixel(0, mask.Height() - 1));
        TImagePicture::TransKopierBitmap(mask, bm, kWhite);
        result.transparent = true;
    }
    result.image = bm.Image();
    result.photo = scaled;
    return result;
}

MadePicture colourFigure(const QString& onlyColorFile, std::optional<TColor> background,
                         bool rounded) {
    if (!QFileInfo::exists(onlyColorFile))
        fail(QStringLiteral("Filen \"%1\" findes ikke.")
                 .arg(QDir::toNativeSeparators(onlyColorFile)));
    Bitmap bm;
    bm.Assign(loadBitmap(onlyColorFile));
    Canvas& c = bm.canvas();
    setFigurePen(c, background);
    // The figure boxes are fixed pixel coordinates and do not depend on the canvas file's size.
    if (rounded)
        c.Ellipse(20, 20, 82, 82);
    else
        c.Rectangle(0, 0, 111, 111);
    // Transparency follows rounded, and the figure road returns no photo.
    return {bm.Image(), rounded, QImage()};
}

void saveBitmap(const QString& path, const QImage& image) {
    if (!picturecodecs::writeBmp(path, image))
        fail(QStringLiteral("Billedet kunne ikke gemmes som \"%1\".")
                 .arg(QDir::toNativeSeparators(path)));
}

} // namespace picture
