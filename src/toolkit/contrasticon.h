#pragma once

#include <QColor>
#include <QIcon>
#include <QImage>
#include <QList>
#include <functional>

// Our drawn icons on the ground of every style: a picture drawn in dark ink
// for a light ground would vanish on a dark one. Each time an icon is shown
// it is fitted to the palette in force: its dark grey ink takes the palette's
// text colour where it stands out too little, and any other edge that stands
// out too little gets a thin contour in that colour. A picture that already
// stands out is left exactly as drawn.
namespace toolkit {

// The relative luminance of a colour as the accessibility guidelines define
// it: 0 for black up to 1 for white.
double relativeLuminance(const QColor& c);

// The contrast ratio of two colours as the accessibility guidelines define
// it: 1 for equal colours up to 21 for black on white.
double contrastRatio(const QColor& a, const QColor& b);

// `picture` (with alpha) fitted to stand out at least `minimum`:1 from each of
// `grounds`, using `text` for the ink and the contour.
QImage standingOut(const QImage& picture, const QList<QColor>& grounds, const QColor& text,
                   double minimum = 3.0);

// An icon whose pictures come from `render` (a picture `side` pixels square)
// and are fitted to the application's palette whenever they are shown.
QIcon contrastingIcon(std::function<QPixmap(int side)> render, QList<int> sizes);

} // namespace toolkit
