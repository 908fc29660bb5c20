// The colour operations of TImageMani: each a short wrapper around one pixel
// operation, in the frame all of them share.
#include "checkedint.h"
#include "imagemani.h"
#include "longoperation.h"
#include "paintingrun.h"
#include "pixelops/channelops.h"
#include "pixelops/fade.h"
#include "pixelops/outlines.h"
#include "pixelops/sparepixels.h"

#include <optional>
#include <utility>

// The order every colour operation shares: fix the area, take the reusable undo pixels, open the
// undo point, run `work`, then update only the rectangle `work` returns on the screen.
void TImageMani::recolour(const QString& caption, bool busy,
                          const std::function<QRect(QImage&, const QRect&)>& work) {
    // Held in an optional so the busy cursor exists only when `busy` asks for it, and lasts to the
    // end of the call.
    std::optional<LongOperation> cursor;
    if (busy)
        cursor.emplace();
    // Without a selected focus, NoSelect makes the operation cover the whole picture.
    if (!Selected())
        NoSelect();
    OmbytXY();
    // The area handed to `work` is FigureRect, set from Work after OmbytXY.
    SetFigureRect(Work().rect());
    // Taken before StartEdit, because the new undo point would otherwise drop the previous point's
    // pixels.
    QImage spare = recyclablePixels();
    StartEdit(caption);
    // Checked before `work` runs, so it tells whether the screen shared the picture's pixels
    // before the change.
    const bool shown = SurfaceIs(Picture().Image());
    const QRect changed = [&] {
        // The spare pixels are on offer only while `work` runs; the loan ends with this scope,
        // before the screen is touched.
        const pixelops::SparePixels lent(std::move(spare));
        return work(Picture().Image(), FigureRect().toQRect());
    }();
    // A screen that held the picture's own pixels takes the changed ones.
    if (shown)
        ShareSurface(Picture().Image(), changed);
    else
        ScreenCanvas().CopyRect(changed, Picture().Image(), changed);
    // Whatever `work` changed, the picture counts as modified and the current object is cleared.
    SetModified(true);
    ClearObjekt();
    AutoPerform(false);
    dropObject();
}

// An empty picture takes nothing from the undo history; otherwise TakeUndoPixels is asked for
// pixels of exactly the picture's size.
QImage TImageMani::recyclablePixels() {
    if (Picture().Empty())
        return QImage();
    return TakeUndoPixels(Picture().Image().size());
}

void TImageMani::UdskiftPixels(TColor OldCol, TColor NewCol, int MetodeNr) {
    recolour(Caption("Annuller farveskift", "Undo color change"), true,
             [=](QImage& pic, const QRect& area) {
                 return pixelops::replaceColour(pic, area, OldCol, NewCol, MetodeNr);
             });
}

void TImageMani::Inverter() {
    recolour(Caption("Annuller invertering", "Undo invert"), true,
             [this](QImage& pic, const QRect& area) {
                 // BrushColor is read when `work` runs, after the undo point has opened.
                 return pixelops::invert(pic, area, BrushColor());
             });
}

void TImageMani::MakeGray() {
    // makeGray already has the (picture, area) shape, so it is passed without a wrapper.
    recolour(Caption("Annuller gråtoning", "Undo color change"), false, pixelops::makeGray);
}

void TImageMani::ReducerFarver(int Red, int Green, int Blue) {
    recolour(Caption("Annuller farvereducering", "Undo color change"), false,
             [=](QImage& pic, const QRect& area) {
                 return pixelops::reduceColours(pic, area, Red, Green, Blue);
             });
}

void TImageMani::JusterFarver(int minR, int minG, int minB, int maxR, int maxG, int maxB) {
    recolour(Caption("Annuller farvereducering", "Undo color change"), false,
             [=](QImage& pic, const QRect& area) {
                 return pixelops::clampColours(pic, area, {minR, minG, minB, maxR, maxG, maxB});
             });
}

void TImageMani::GrayToColor() {
    // Pen and brush colours are read before the undo point opens and captured by value.
    const Canvas& c = Picture().canvas();
    const TColor from = c.Pen.Color, to = c.Brush.Color;
    recolour(Caption("Annuller farveændring", "Undo color change"), false,
             [=](QImage& pic, const QRect& area) {
                 return pixelops::grayToColour(pic, area, from, to);
             });
}

void TImageMani::Toning(int Interval, bool Lysere) {
    recolour(Caption("Annuller farveændring", "Undo color change"), false,
             [=](QImage& pic, const QRect& area) {
                 return pixelops::tone(pic, area, Interval, Lysere);
             });
}

void TImageMani::IntFade(bool Vandret) {
    recolour(Caption("Annuller farveændring", "Undo color change"), false,
             [=](QImage& pic, const QRect& area) {
                 // Set inside `work`, after StartEdit: the area size becomes Work's width and
                 // height plus one each, so a width of 10 gives 11.
                 SetAreaSize(checked::add(Work().width(), 1), checked::add(Work().height(), 1));
                 return pixelops::fade(pic, area, PenColor(), BrushColor(), Vandret);
             });
}

void TImageMani::outline(const std::function<QRect(QImage&, const QRect&)>& work) {
    // A call while already Painting returns at once, with no undo point opened.
    if (Painting())
        return;
    // The PaintingRun is held across the whole recolour call, so an outline request arriving
    // during it is dropped by the check above.
    const PaintingRun run = StartPainting();
    recolour(Caption("Annuller omrids", "Undo borderline"), true, work);
}

void TImageMani::TegnOmrids() {
    outline([this](QImage& pic, const QRect& area) {
        // MetaFarve picks the regions to trace; the outline is drawn in the pen colour.
        return pixelops::traceOutline(pic, area, MetaFarve(), PenColor());
    });
}

void TImageMani::DrawOmrids() {
    outline([this](QImage& pic, const QRect& area) {
        return pixelops::drawBoundaries(pic, area, PenColor());
    });
}
