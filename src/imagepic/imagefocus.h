#pragma once

#include "canvasprop.h"
#include "polylist.h"
#include "trect.h"
#include "workrect.h"

#include <QTimer>
#include <array>

enum TFocusType { ftNormal, ftInvers, ftMove };

// The focus fields as callers read them.
struct FocusFields {
    int X1, Y1, X2, Y2;
    int Bredde, Hojde;
    TRect FR, NytR;
};

// Third layer: the focus (the selection rectangle), drawn on the screen
// surface only, never in the picture. ftNormal is the dotted rectangle
// combined by exclusive-or; ftInvers and ftMove draw an inverted outline, and
// ftMove animates it every 200 ms between two phases:
//
//   D    the dotted outline alone
//   D+S  the dotted outline with a solid one inverted on top of it, which
//        shows the complementary dots
//
// Whatever is on screen is tracked per pen style together with the place it
// was drawn at, so removing the focus always restores the surface exactly.
class TImageFocus : public TCanvasProp {
public:
    using TFocusEndEvent = std::function<void(QObject* Sender, const TRect& FocusR)>;
    using TAutoPerformEvent = std::function<void(QObject* Sender, bool NewPicture)>;

    explicit TImageFocus(QObject* AOwner = nullptr);
    ~TImageFocus() override;

    TFocusType FocusType() const { return FFocusType; }
    void SetFocusType(TFocusType v) { FFocusType = v; }
    PenStyle FocusLine() const { return FFocusLine; }
    void SetFocusLine(PenStyle v) { FFocusLine = v; }
    bool Selected() const { return FSelected; }
    int PolyCount() const { return FPoly.Count; }
    void SetPolyCount(int v) { FPoly.Count = v; }
    FocusFields Focus() const {
        return {FWork.X1, FWork.Y1, FWork.X2, FWork.Y2, FBredde, FHojde, FFR, FNytR};
    }
    bool FocusAnimating() const { return FTimer.isActive(); }
    // Whether a focus outline is on the screen surface, and where: a view
    // that reduces the surface draws it again at its own scale.
    bool FocusOutlineShown(TRect& where) const;

    void FjernFocus();
    void DefFocusRect(int Fx1, int Fy1, int Fx2, int Fy2);
    void NewFocusRect(int Fx1, int Fy1, int Fx2, int Fy2);
    void GetFocusXY(int& Fx1, int& Fy1, int& Fx2, int& Fy2);
    void GetRammeXY(int& Fx1, int& Fy1, int& Fx2, int& Fy2) const;
    TRect GetFocusRect();

    TFocusEndEvent OnFocusEnd;
    TAutoPerformEvent OnAutoPerform;

protected:
    void OmbytXY();
    void NoSelect();
    void TegnFR();
    void OpstartFocus();
    void StartFocusMove();
    void SlutFocusMove();
    void DrawFocus();
    void StartFocus(int X, int Y);
    void TegnFocus(int X, int Y);
    void SlutFocus();
    void FokusRekt(int fX1, int fY1, int fX2, int fY2);
    void OnTimer();
    void StopFocusTimer() { FTimer.stop(); }
    void AutoPerform(bool NewPicture);
    // Draws the focus and marks it selected, without the animation.
    void StartSelection() {
        OpstartFocus();
        FSelected = true;
    }
    // The points of the free-form focus or of the polygon being drawn.
    PolyState& Points() { return FPoly; }
    const PolyState& Points() const { return FPoly; }
    // Bredde, Hojde and NytR from the corners.
    void SetSizeFromCorners();

    // The working rectangle.
    const WorkRect& Work() const { return FWork; }
    void SetWork(const WorkRect& w) { FWork = w; }
    // The figure's rectangle: where the current object or the focus lies.
    const TRect& FigureRect() const { return FFR; }
    void SetFigureRect(const TRect& r) { FFR = r; }
    // The size of the area an operation copies or makes (Bredde x Hojde),
    // and the rectangle of it a copy fills (NytR).
    QSize AreaSize() const { return QSize(FBredde, FHojde); }
    void SetAreaSize(int B, int H) {
        FBredde = B;
        FHojde = H;
    }
    const TRect& CopyTarget() const { return FNytR; }
    void SetCopyTarget(const TRect& r) { FNytR = r; }
    // The inside of the last special frame drawn, as GetRammeXY reports it.
    void SetFrameInside(const TRect& r) { FFrameInside = r; }

private:
    bool outlineShown() const;
    void setOutlineStyle(PenStyle style);

    bool FSelected = false;
    TFocusType FFocusType = ftMove;
    PenStyle FFocusLine = PenStyle::Dot;
    PolyState FPoly;
    QTimer FTimer;
    bool FRin = false;
    WorkRect FWork;
    int FBredde = 0, FHojde = 0;
    TRect FFR, FNytR;
    TRect FFrameInside;

    // The style the focus on screen was started in: FocusType applies from the
    // next focus on, so the one shown is animated and removed as it was drawn.
    TFocusType FShownType = ftMove;
    PenStyle FOutlineStyle = PenStyle::Dot;
    std::array<bool, 6> FShownStyles{}; // per PenStyle: an outline of it is on screen
    TRect FShownAt;                     // where the outline on screen was drawn
};
