#pragma once

#include "colourrule.h"
#include "imagepic/pendingpixels.h"
#include "imagepic/trect.h"

#include <QImage>
#include <QPoint>
#include <QRect>
#include <vector>

// The one merge of a drawn figure into the picture. `meta` holds the figure at
// picture coordinates, its top-left pixel at `metaAt` (a moved object is
// merged from its own small bitmap); with `transparent` its pixels of
// `transFarve` are not part of it. Inside `area` every figure pixel whose
// place in the picture the rule allows replaces the picture's pixel; without
// `transparent` and with mmNormal the area is one block copy. Pixels outside
// either image are neither read nor written. Returns the area visited (`area`
// cut to both images); both images are Format_RGB32.
QRect MergeMeta(QImage& picture, const QImage& meta, const QRect& area, TColor transFarve,
                bool transparent, ColourRule rule, QPoint metaAt = QPoint());

// As MergeMeta with `transparent`, for a figure still held as its runs, drawn
// in order over `transFarve` in a bitmap of `metaSize` at the picture's
// origin. Each row's runs are painted into a row of scratch pixels and merged
// from there while the row is in the cache; the figure's bitmap is not used.
// With `screen`, each row of the area visited is copied there too, to the
// same place (clipped), while it is still in the cache.
QRect MergeRuns(QImage& picture, QSize metaSize, const std::vector<PaintRun>& runs,
                const QRect& area, TColor transFarve, ColourRule rule, QImage* screen = nullptr);

// Cuts the figure in `meta` to the filled ellipse whose bounding rectangle is
// `ellipse` (the canvas's ellipse, a one-pixel pen): pixels of `area` outside
// the ellipse, and every pixel outside `area`, become `transFarve`, so the
// figure left is only its elliptic part. Returns `area` cut to `meta`.
//
//   area:  . . # # # . .     '#' kept, '.' made transparent
//          . # # # # # .
//          . . # # # . .
QRect ClipToEllipse(QImage& meta, const TRect& ellipse, const QRect& area, TColor transFarve);
