#pragma once

#include "imageprodutool.h"
#include "objects/moveseries.h"

#include <QSize>

// Twelfth layer: operations on the whole picture or the focus area at once:
// clearing, cropping, scaling, flipping, rotating and recolouring; and moving
// the picture, the focus area or the current object in steps.
class TImageMani : public TImageProduTool {
public:
    explicit TImageMani(QObject* AOwner = nullptr);
    ~TImageMani() override;

    void ClearAll(TColor Col);
    // ClearAll after an undo point with `caption`; the cleared picture goes
    // into the pixels of the undo point before.
    void ClearAllWithUndo(TColor Col, const QString& caption);
    void CutToFocus();
    // Proportional scalings; the sizes are computed in double precision and
    // truncated, so 55 wide scaled to 112 gives 111 (55 * (112 / 55.0) < 112).
    bool ScalePicture(int Procent);
    bool ScaleHeight();
    bool ScaleHeight(int NewWidth);
    bool ScaleWidth();
    bool ScaleWidth(int NewHeight);
    void ScaleWH(int NewWidth, int NewHeight);
    // Lodret mirrors left and right, Vandret top and bottom; the focus area
    // only, unless HeleBilledet or no focus is selected.
    void Spejlvend(bool Lodret, bool Vandret, bool HeleBilledet);
    // Vend90Antal quarter turns counter-clockwise (1, 2 or 3).
    void Drej(int Vend90Antal);

    // Colour operations on the focus area, or the whole picture without a
    // selected focus; each opens its own undo point, even on an empty area.
    // Channel arguments outside 0..255 are clamped.
    void UdskiftPixels(TColor OldCol, TColor NewCol, int MetodeNr);
    void Inverter(); // xor BrushColor
    void MakeGray();
    void ReducerFarver(int Red, int Green, int Blue);
    void JusterFarver(int minR, int minG, int minB, int maxR, int maxG, int maxB);
    void GrayToColor(); // from the pen colour (black) to the brush colour (white)
    void Toning(int Interval, bool Lysere);
    // Blends toward a gradient from the pen to the brush colour; Bredde and
    // Hojde become the area's size plus one, the gradient's length.
    void IntFade(bool Vandret);
    // Outlines in the pen colour: of the regions of MetaFarve, or along every
    // colour boundary. Dropped while Painting.
    void TegnOmrids();
    void DrawOmrids();

    // Moving in steps of MoveStep pixels (0..255, 1 at first); a series of
    // steps is one undo point. A step arriving while Painting is dropped.
    int MoveStep() const { return FMoveStep; }
    void SetMoveStep(int Value);
    const MoveSeries& Move() const { return FMove; }
    // The whole picture inside the control; what it no longer covers is
    // paper colour, what it moves beyond the control is lost.
    void FlytBillede(TFlytRetning Retning);
    // A copy of the focus area, or the current object, across the picture.
    void Flyt(TFlytRetning Retning);
    // Back to the picture before the running series; the undo state stays.
    void AnnullerFlytning();
    void ResetMove();
    // The focus corners follow the moved area (nothing drawn).
    void MoveRtoFocusR();
    // Places the current object again under another colour rule.
    void PladserObjekt(TMetaMetode TempMetode);

protected:
    // The pixels of the previous undo point when nothing else holds them and
    // they have the picture's size, taken before the next undo point drops
    // them: the changed picture goes there instead of into fresh memory,
    // which on some systems costs far more than the pass itself.
    QImage recyclablePixels();

private:
    // The shared frame of the four proportional scalings and ScaleWH: `size`
    // gives the new size from the source's and sets Procent.
    bool scaleFrame(const QString& caption,
                    const std::function<QSize(int B, int H0, double& Procent)>& size);
    bool scaleByWidth(int newWidth);
    bool scaleByHeight(int newHeight);
    // The frame of the colour operations: the area, the undo point, `work` on
    // it, the changed area on screen, the events.
    void recolour(const QString& caption, bool busy,
                  const std::function<QRect(QImage& picture, const QRect& area)>& work);
    // recolour for the outlines, which are dropped while Painting.
    void outline(const std::function<QRect(QImage& picture, const QRect& area)>& work);
    // First step of a Flyt series: undo point, the area and what is moved.
    void startMoveSeries();
    void reportPosition();

    MoveSeries FMove;
    quint8 FMoveStep = 1;
};
