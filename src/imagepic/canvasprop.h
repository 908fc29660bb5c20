#pragma once

#include "imagecurs.h"
#include "imagepic/objects/colourrule.h"
#include "paintingrun.h"

#include <memory>

class TTekstX;

// Second layer: the picture (an off-screen bitmap shown unscaled at the
// control's top-left) and the pen, brush and colour settings. Pen and brush
// settings always hold on both canvases, the screen's and the picture's.
class TCanvasProp : public TImageCurs {
public:
    explicit TCanvasProp(QObject* AOwner = nullptr);
    ~TCanvasProp() override;

    Bitmap& Picture() { return *FPicture; }
    const Bitmap& Picture() const { return *FPicture; }
    // Copies `Value` into the owned picture (nullptr empties it).
    void SetPicture(const Bitmap* Value);
    void SetPicture(const QImage& Value);

    TColor Papirfarve() const { return FPapirfarve; }
    void SetPapirfarve(TColor v) { FPapirfarve = v; }
    TColor PenColor() const { return FPenColor; }
    void SetPenColor(TColor v);
    int PenWidth() const { return FPenWidth; }
    void SetPenWidth(int v);
    PenStyle GetPenStyle() const { return FPenStyle; }
    void SetPenStyle(PenStyle v);
    TColor BrushColor() const { return FBrushColor; }
    void SetBrushColor(TColor v);
    BrushStyle GetBrushStyle() const { return FBrushStyle; }
    void SetBrushStyle(BrushStyle v);
    int JpgKvalitet() const { return FJpgKvalitet; }
    void SetJpgKvalitet(int v) { FJpgKvalitet = v; }
    TColor RamFarveLys() const { return FRamFarveLys; }
    void SetRamFarveLys(TColor v) { FRamFarveLys = v; }
    TColor RamFarveSkygge() const { return FRamFarveSkygge; }
    void SetRamFarveSkygge(TColor v) { FRamFarveSkygge = v; }
    TTekstX* TekstBog() const { return FTekstBog; }
    void SetTekstBog(TTekstX* v) { FTekstBog = v; }
    TMetaMetode MetaMetode() const { return FMetaMetode; }
    void SetMetaMetode(TMetaMetode v) { FMetaMetode = v; }
    TColor MetaFarve() const { return FMetaFarve; }
    void SetMetaFarve(TColor v) { FMetaFarve = v; }
    TColor TransFarve() const { return FTransFarve; }
    void SetTransFarve(TColor v) { FTransFarve = v; }
    bool MetaTrans() const { return FMetaTrans; }
    void SetMetaTrans(bool v) { FMetaTrans = v; }
    bool Painting() const { return FPainting; }
    void SetPainting(bool v) { FPainting = v; }

    // The control takes the picture's size when AutoDim is on.
    void AutoDimensioner();

protected:
    // AutoDimensioner for a caller whose Transfer follows at once and copies
    // the picture over the whole surface: the surface's old pixels are not kept.
    void AutoDimensionerForTransfer();
    // Pen and brush settings onto the picture's canvas.
    void PictureCanvas();
    // Draws the picture at the control's top-left on the screen; a screen of
    // the picture's size takes the picture's pixels instead (ShareSurface).
    void ShowPicture();
    // Gives `c` the control's pen and brush.
    void applyPenAndBrush(Canvas& c) const;
    // Exchanges pen and brush colour (a right-button stroke draws with them swapped).
    void OmbytFarver();
    // Makes the picture a fresh empty bitmap; the canvas settings follow.
    void NewPicture();
    // Painting from now until the returned run ends.
    PaintingRun StartPainting() { return PaintingRun(FPainting); }

private:
    TColor FPapirfarve = kWhite;
    TColor FPenColor = kBlack;
    TColor FBrushColor = kWhite;
    int FJpgKvalitet = 100;
    int FPenWidth = 1;
    BrushStyle FBrushStyle = BrushStyle::Solid;
    PenStyle FPenStyle = PenStyle::Solid;
    TColor FRamFarveLys = 0xC0C0C0;
    TColor FRamFarveSkygge = 0x808080;
    TTekstX* FTekstBog = nullptr;
    TMetaMetode FMetaMetode = mmNormal;
    TColor FMetaFarve = kWhite;
    TColor FTransFarve = kWhite;
    bool FMetaTrans = false;
    bool FPainting = false;
    std::unique_ptr<Bitmap> FPicture;
};
