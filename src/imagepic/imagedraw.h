#pragma once

#include "frames/lineframe.h"
#include "frames/ringplan.h"
#include "imagemani.h"
#include "tools/arrow.h"

#include <functional>

// The settings of the drawing tools and frames, with their initial values;
// they are read when a figure is drawn.
struct DrawSettings {
    int PilHojde = 16;     // arrow head length back from the tip
    int PilBredde = 8;     // full width of the head across the shaft
    int PilHak = 0;        // depth of the notch in the head's back; 0 = straight
    int RoundB = 2;        // corner ellipse width = rectangle width div RoundB
    int RoundH = 2;        // corner ellipse height = rectangle height div RoundH
    int PolyAntal = 3;     // corners of a polygon
    int SprayRadius = 10;  // pixels
    int SprayProcent = 10; // dots tried per blot, per cent of its square
    TBorderLines BorderLines = kAllBorderLines;
    int BorderSpace = 1; // empty pixels between two lines of the line frame
    int BorderCount = 1; // lines per side
    TRammeXType RamArt = rtUd;
    int RamBredde = 3;      // rings of the special frame
    int RamDybde = 1;       // relief rings at each edge, or per flank of a rib
    int RamRifleBredde = 1; // rings per rib

    ArrowHead Pil() const { return {PilHojde, PilBredde, PilHak}; }
    RingPlan Rings() const { return {RamArt, RamBredde, RamDybde, RamRifleBredde}; }
};

// Link of the class chain for the drawing tools and frames. A tool draws its
// figure into the drawn-object bitmap and then either the same figure on the
// picture and the screen, or (under a colour rule) merges the bitmap into the
// picture. The press, move and release operations below are what the tool
// table calls; a stroke keeps its start in X1, Y1 and the moving point in
// X2, Y2. While a rubber band shows, the screen pen inverts.
class TImageDraw : public TImageMani {
public:
    using TNotifyEvent = std::function<void(QObject* Sender)>;

    explicit TImageDraw(QObject* AOwner = nullptr);

    DrawSettings& Drawing() { return FDraw; }
    const DrawSettings& Drawing() const { return FDraw; }

    // Closes and finishes the polygon being drawn with the corners given so far.
    void AfslutPolygon();

    TNotifyEvent OnPoly;

protected:
    // The old undo point's pixels the running stroke took, for a change of
    // the picture the stroke makes itself (null once taken).
    QImage takeStrokeSpare() { return std::move(FStrokeSpare); }
    // Rubber bands of lines, arrows, rectangles, round rectangles, ellipses:
    // the press opens the stroke (new figure, undo point) and shows the band,
    // a move redraws it, the end of the band erases it.
    void StartBand(RubberBand kind, int X, int Y);
    void MoveBand(RubberBand kind, int X, int Y);
    void EndBand(RubberBand kind);
    void StartLinie(int X, int Y) { StartBand(RubberBand::Line, X, Y); }
    void TegnLinie(int X, int Y) { MoveBand(RubberBand::Line, X, Y); }
    void StartRektangel(int X, int Y) { StartBand(RubberBand::Rectangle, X, Y); }
    void Rektangel(int X, int Y) { MoveBand(RubberBand::Rectangle, X, Y); }
    void StartRundRekt(int X, int Y) { StartBand(RubberBand::RoundRect, X, Y); }
    void RundRekt(int X, int Y) { MoveBand(RubberBand::RoundRect, X, Y); }
    void StartEllipse(int X, int Y) { StartBand(RubberBand::Ellipse, X, Y); }
    void Ellipse(int X, int Y) { MoveBand(RubberBand::Ellipse, X, Y); }

    void StartFritegn(int X, int Y);
    void FriTegn(int X, int Y);
    void StartRedBlyant(int X, int Y);
    void RedBlyant(int X, int Y);
    // Releases of the rubber-band tools: the band goes, the figure is drawn.
    void SlutLinie() {
        EndBand(RubberBand::Line);
        TegnStreg(true);
    }
    void SlutRektangel() {
        EndBand(RubberBand::Rectangle);
        TegnRektangel(true);
    }
    void SlutRundRekt() {
        EndBand(RubberBand::RoundRect);
        TegnRundRekt(true);
    }
    void SlutEllipse() {
        EndBand(RubberBand::Ellipse);
        TegnEllipse(true);
    }
    void SlutPil() {
        EndBand(RubberBand::Line);
        TegnPil();
    }
    void SlutRamme() {
        EndBand(RubberBand::Rectangle);
        Ramme();
    }
    void SlutRammeArt() {
        EndBand(RubberBand::Rectangle);
        RammeArt();
    }
    void StartPolygon(int X, int Y);
    void Polygon(int X, int Y);
    void SlutPolygon();
    void StartSpray(int X, int Y);
    void SprayVidere(int X, int Y);
    void FarveUdfyld(int X, int Y);
    void FarveUdfyldTil(int X, int Y);

    // The figures; MedPic false draws the rubber band on the screen only.
    void TegnStreg(bool MedPic);
    void TegnRektangel(bool MedPic);
    void TegnRundRekt(bool MedPic);
    void TegnEllipse(bool MedPic);
    void TegnPolygon(bool MedPic);
    void TegnPil();
    void Spray(int X, int Y);
    void Ramme();
    void RammeArt();
    void PutPixel(int X, int Y);
    void PutRedPixel(int X, int Y);

    // Squares the working rectangle (Shift).
    void SpecialXY();
    // Shift, or a tool that always draws squared (or snapped) figures.
    void SetSpecialTool(bool on) { SpecialTool = on; }

private:
    bool SpecialTool = false;
    using Make = std::function<void(Canvas& c, bool filled)>;
    using Step = std::function<void()>;
    // Draws `make` for real: on the drawn-object bitmap, then either merged
    // through the colour rule (after `beforeMerge` set the working
    // rectangle) or drawn on the picture and the screen, after which
    // `afterDrawing` (by default StregXY of the pattern layer below: the
    // working rectangle ordered and grown by the pen width) sets the figure's
    // rectangle.
    void drawFigure(const Make& make, bool filled, const Step& beforeMerge = nullptr,
                    const Step& afterDrawing = nullptr);
    // A figure for real (MedPic) or as the rubber band.
    void figure(const Make& make, bool MedPic);
    void setWorkingRect(const TRect& r);
    void drawBand(RubberBand kind);
    // The colour rule refuses a point whose screen colour it protects.
    bool ruleRefuses(int X, int Y);
    void fill(int X, int Y, FillStyle style);
    void startStroke();
    QPoint start() const { return Work().start(); }
    QPoint moving() const { return Work().end(); }
    bool filledTool() const;

    DrawSettings FDraw;
    // The old undo point's pixels, taken when a stroke opens the next one, for
    // the stroke's first change of the picture (pixelops::SparePixels).
    QImage FStrokeSpare;
    QPoint FSprayCentre;
    int redX = -1, redY = -1;
};
