#pragma once

#include "imagefile.h"
#include "patterns/patternsettings.h"

// Ninth layer: the settings of the generated patterns and the frame of every
// pattern run. A run draws its figures on a fresh drawn-object bitmap and
// merges them into the picture at the end, so the pattern becomes the
// current object.
class TImagePreProdu : public TImageFile, public PatternSettings {
public:
    explicit TImagePreProdu(QObject* AOwner = nullptr);
    ~TImagePreProdu() override;

protected:
    // Begins a run on the working rectangle: ordered (except for the colour
    // line, whose direction matters), its size in Bredde and Hojde, the run's
    // colours taken from pen and brush, and a fresh drawn-object bitmap whose
    // transparent colour is TransFarve.
    void StartProdu();
    // Merges the run's figures into the picture (transparently, through the
    // colour rule and the elliptic clip) and shows them.
    void SlutProdu();
    // Orders the working rectangle, grows it by the pen width on every side
    // and makes it the figure's rectangle FR: the one box of every drawn
    // figure, the drawing tools' included.
    void StregXY();
    // The run's start and end colours: pen and brush colour as it began.
    TColor RunStartFarve() const { return StartFarve; }
    TColor RunSlutFarve() const { return SlutFarve; }

private:
    TColor StartFarve = kBlack;
    TColor SlutFarve = kWhite;
};
