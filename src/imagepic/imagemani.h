#pragma once

#include "imageprodutool.h"

#include <QSize>

// Twelfth layer: operations on the whole picture or the focus area at once:
// clearing, cropping, scaling, flipping and rotating.
class TImageMani : public TImageProduTool {
public:
    explicit TImageMani(QObject* AOwner = nullptr);
    ~TImageMani() override;

    void ClearAll(TColor Col);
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

private:
    // The shared frame of the four proportional scalings and ScaleWH: `size`
    // gives the new size from the source's and sets Procent.
    bool scaleFrame(const QString& caption,
                    const std::function<QSize(int B, int H0, double& Procent)>& size);
    bool scaleByWidth(int newWidth);
    bool scaleByHeight(int newHeight);
    void reportDropped();
};
