/*
 * Draws, animates and removes the selection rectangle on the screen surface. A drag runs
 * StartFocus, TegnFocus and SlutFocus, which keep the working rectangle FWork and the figure
 * rectangle FFR. TegnFR toggles the outline and records in FShownStyles and FShownAt what is on
 * screen, and SlutFocusMove uses that record to erase every outline still shown. For the animated
 * type a 200 ms timer toggles a solid outline over the dotted one.
 */
#include "imagefocus.h"

#include "checkedint.h"

#include <algorithm>

TImageFocus::TImageFocus(QObject* AOwner) : TCanvasProp(AOwner) {
    FTimer.setInterval(200);
    QObject::connect(&FTimer, &QTimer::timeout, this, [this] { OnTimer(); });
}

TImageFocus::~TImageFocus() = default;

void TImageFocus::AutoPerform(bool NewPicture) {
    if (OnAutoPerform)
        OnAutoPerform(this, NewPicture);
}

void TImageFocus::SetSizeFromCorners() {
    FBredde = FWork.width();
    FHojde = FWork.height();
    FNytR = Rect(0, 0, FBredde, FHojde);
}

void TImageFocus::OmbytXY() {
    FWork = FWork.ordered();
}

void TImageFocus::NoSelect() {
    FWork = {0, 0, Picture().Width(), Picture().Height()};
    SetSizeFromCorners();
    FFR = FWork.rect();
}

bool TImageFocus::outlineShown() const {
    return std::any_of(FShownStyles.begin(), FShownStyles.end(), [](bool b) { return b; });
}

bool TImageFocus::FocusOutlineShown(TRect& where) const {
    if (!outlineShown())
        return false;
    where = FShownAt;
    return true;
}

void TImageFocus::setOutlineStyle(PenStyle style) {
    FOutlineStyle = style;
    ScreenSettings().Pen.Style = style;
}

// Draws the outline once; drawing it again removes it. While an outline is on
// screen every further drawing goes to the same place, so a phase change or a
// removal can never leave a stray outline behind. The state is set before the
// drawing, so a view told of the change reads where the outline now is.
void TImageFocus::TegnFR() {
    // For ftNormal the solid slot records the dotted focus rectangle; for the other types the slot
    // of the current outline style flips, and FRin flips with it.
    const bool shown = outlineShown();
    Canvas& c = ScreenCanvas();
    if (FShownType == ftNormal) {
        if (!shown)
            FShownAt = FFR;
        FShownStyles[size_t(PenStyle::Solid)] = !FShownStyles[size_t(PenStyle::Solid)];
        c.DrawFocusRect(FShownAt.toQRect());
        return;
    }
    if (!shown)
        FShownAt = FWork.rect();
    FShownStyles[size_t(FOutlineStyle)] = !FShownStyles[size_t(FOutlineStyle)];
    FRin = !FRin;
    const CanvasPen keepPen = c.Pen;
    c.Brush.Style = BrushStyle::Clear;
    c.Pen.Mode = PenMode::Not;
    c.Pen.Width = 1;
    c.Pen.Style = FOutlineStyle;
    c.Rectangle(FShownAt.Left, FShownAt.Top, FShownAt.Right, FShownAt.Bottom);
    c.Pen = keepPen;
}

void TImageFocus::OpstartFocus() {
    FShownType = FFocusType;
    ScreenSettings().Pen.Width = 1;
    ReportObjekt(false, -2);
    // For the inverting types FRin is cleared here, so the first TegnFR below leaves it true.
    if (FShownType != ftNormal) {
        FRin = false;
        Canvas& c = ScreenCanvas();
        c.Brush.Style = BrushStyle::Clear;
        c.Pen.Mode = PenMode::Not;
        setOutlineStyle(FFocusLine);
    }
    TegnFR();
}

void TImageFocus::StartFocusMove() {
    if (FShownType != ftMove)
        return;
    // The dotted outline is drawn first if it is not yet shown; the solid one drawn on top starts
    // the animation in the D+S phase.
    if (!FRin)
        TegnFR();
    setOutlineStyle(PenStyle::Solid);
    TegnFR();
    FRin = true;
    FTimer.start();
}

void TImageFocus::OnTimer() {
    // A tick during painting is skipped, so the phase stays as it was until the next tick.
    if (Painting())
        return;
    setOutlineStyle(PenStyle::Solid);
    TegnFR();
    AutoPerform(false);
}

void TImageFocus::SlutFocusMove() {
    Canvas& c = ScreenSettings(); // the settings only: TegnFR draws
    if (FShownType == ftNormal) {
        if (outlineShown())
            TegnFR();
    } else {
        FTimer.stop();
        // Each style still marked as shown is drawn once more at the recorded place, which erases
        // it; in the D+S phase this erases both outlines.
        for (PenStyle style : {PenStyle::Solid, PenStyle::Dash, PenStyle::Dot, PenStyle::DashDot,
                               PenStyle::DashDotDot, PenStyle::Clear})
            if (FShownStyles[size_t(style)]) {
                FOutlineStyle = style;
                TegnFR();
            }
        setOutlineStyle(FFocusLine);
        c.Brush.Style = GetBrushStyle();
        c.Pen.Style = GetPenStyle();
        c.Pen.Mode = PenMode::Copy;
    }
    FShownStyles.fill(false);
    FRin = false;
    c.Pen.Width = PenWidth();
}

void TImageFocus::DrawFocus() {
    StartSelection();
    StartFocusMove();
}

void TImageFocus::FjernFocus() {
    if (FSelected)
        SlutFocusMove();
    FSelected = false;
}

void TImageFocus::DefFocusRect(int Fx1, int Fy1, int Fx2, int Fy2) {
    FWork = {Fx1, Fy1, Fx2, Fy2};
    FFR = FWork.rect();
}

void TImageFocus::NewFocusRect(int Fx1, int Fy1, int Fx2, int Fy2) {
    FjernFocus();
    DefFocusRect(Fx1, Fy1, Fx2, Fy2);
    // Sized first: corners too far apart end the call before anything is drawn.
    SetSizeFromCorners();
    DrawFocus();
    if (OnFocusEnd)
        OnFocusEnd(this, FFR);
    AutoPerform(false);
}

void TImageFocus::GetFocusXY(int& Fx1, int& Fy1, int& Fx2, int& Fy2) {
    // The working rectangle is ordered in place before its corners are read.
    OmbytXY();
    Fx1 = FWork.X1;
    Fy1 = FWork.Y1;
    Fx2 = FWork.X2;
    Fy2 = FWork.Y2;
}

void TImageFocus::GetRammeXY(int& Fx1, int& Fy1, int& Fx2, int& Fy2) const {
    Fx1 = FFrameInside.Left;
    Fy1 = FFrameInside.Top;
    Fx2 = FFrameInside.Right;
    Fy2 = FFrameInside.Bottom;
}

TRect TImageFocus::GetFocusRect() {
    // With no selection the focus becomes the whole picture.
    if (!FSelected)
        NoSelect();
    return FFR;
}

void TImageFocus::StartFocus(int X, int Y) {
    FjernFocus();
    FRin = false;
    FWork = WorkRect::at(QPoint(X, Y));
    FFR = FWork.rect();
    StartSelection();
}

void TImageFocus::TegnFocus(int X, int Y) {
    TegnFR();
    // The outline of the previous extent is erased, then drawn again over the rectangle between
    // the start and (X, Y), in either order.
    FWork = FWork.to(QPoint(X, Y));
    FokusRekt(FWork.X1, FWork.Y1, X, Y);
}

void TImageFocus::FokusRekt(int fX1, int fY1, int fX2, int fY2) {
    FFR = Rect(std::min(fX1, fX2), std::min(fY1, fY2), std::max(fX1, fX2), std::max(fY1, fY2));
    TegnFR();
}

void TImageFocus::SlutFocus() {
    // A press and release at one point removes the focus and drops the object instead of ending a
    // selection.
    if (FWork.start() == FWork.end()) {
        FjernFocus();
        dropObject();
        return;
    }
    StartFocusMove();
    OmbytXY();
    SetSizeFromCorners();
    if (OnFocusEnd)
        OnFocusEnd(this, FFR);
}
