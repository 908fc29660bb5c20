#pragma once

#include "imagepic/colorref.h"

#include <QImage>
#include <QString>
#include <optional>

// The pixel work of the picture chooser, apart from its window: making the
// finished 112x112 picture from the cropped photo or as a plain figure, and
// storing it. Errors are thrown as std::runtime_error with a Danish text for
// the program's general error handler.
namespace picture {

constexpr int kSide = 112;

struct MadePicture {
    QImage image;
    // Whether the preview is to show it transparent from now on; no value
    // leaves the preview's setting as it was.
    std::optional<bool> transparent;
    // The photo road: the whole photo as scaled, which the chooser shows.
    QImage photo;
};

// The photo road. Scales `photo` in proportion with the area resampler, so
// that its shorter side becomes 112 (returned as `photo`), and lays it
// over a 112x112 square of `background` with a black outline; what passes the
// right or bottom edge is cut off. With `rounded`, the mask `circleFile` is
// laid on top where it is not white:
//
//   mask     . . W W . .     W  white: the photo shows
//            . W W W W .     .  the mask colour, also the bottom-left pixel,
//            . . W W . .        which the card leaves out when transparent
//
// A missing mask file leaves the picture square without a word.
// No `background` leaves the square unfilled (white), inside the outline.
MadePicture photoPicture(const QImage& photo, std::optional<TColor> background, bool rounded,
                         const QString& circleFile);

// The figure road: `onlyColorFile` with, in `background` and a black outline,
// a circle in the box (20, 20)-(82, 82) when `rounded`, else a square from
// (0, 0) to (111, 111). Without a colour only the outline is drawn.
// Throws when the canvas file is missing or unreadable.
MadePicture colourFigure(const QString& onlyColorFile, std::optional<TColor> background,
                         bool rounded);

// Writes `image` to `path` as a 24-bit Windows bitmap, replacing any old
// file atomically; throws when that fails.
void saveBitmap(const QString& path, const QImage& image);

} // namespace picture
