/*
 * Holds the control's picture bitmap and its pen, brush and colour settings. Each pen or brush
 * setter stores the value and writes it to both the screen canvas and the picture's canvas, so
 * either one draws with the same tools. Loading a picture copies it in, lets AutoDim resize the
 * control and then requests a repaint. ShowPicture either shares the picture's pixels with the
 * screen or draws the picture at the top-left, depending on whether the sizes match.
 */
#include "canvasprop.h"

TCanvasProp::TCanvasProp(QObject* AOwner) : TImageCurs(AOwner), FPicture(new Bitmap) {
    // The control starts at 100 by 100. The picture's canvas gets all five pen and brush settings,
    // but the screen gets only pen colour, pen width and brush colour here.
    SetSize(100, 100);
    PictureCanvas();
    Canvas& s = ScreenSettings();
    s.Pen.Color = FPenColor;
    s.Pen.Width = FPenWidth;
    s.Brush.Color = FBrushColor;
}

TCanvasProp::~TCanvasProp() = default;

void TCanvasProp::SetPicture(const Bitmap* Value) {
    // A null pointer becomes a null QImage, so Assign empties the picture.
    SetPicture(Value ? Value->Image() : QImage());
}

void TCanvasProp::SetPicture(const QImage& Value) {
    FPicture->Assign(Value);
    // The control is resized to the new picture before the repaint is requested.
    AutoDimensioner();
    Invalidate();
}

void TCanvasProp::SetPenColor(TColor v) {
    FPenColor = v;
    ScreenSettings().Pen.Color = v;
    FPicture->canvas().Pen.Color = v;
}

void TCanvasProp::SetPenWidth(int v) {
    FPenWidth = v;
    ScreenSettings().Pen.Width = v;
    FPicture->canvas().Pen.Width = v;
}

void TCanvasProp::SetPenStyle(PenStyle v) {
    FPenStyle = v;
    ScreenSettings().Pen.Style = v;
    FPicture->canvas().Pen.Style = v;
}

void TCanvasProp::SetBrushColor(TColor v) {
    FBrushColor = v;
    ScreenSettings().Brush.Color = v;
    FPicture->canvas().Brush.Color = v;
}

void TCanvasProp::SetBrushStyle(BrushStyle v) {
    FBrushStyle = v;
    ScreenSettings().Brush.Style = v;
    FPicture->canvas().Brush.Style = v;
}

void TCanvasProp::AutoDimensioner() {
    if (AutoDim())
        SetSize(FPicture->Width(), FPicture->Height());
}

void TCanvasProp::AutoDimensionerForTransfer() {
    if (AutoDim())
        SetSizeForOverwrite(FPicture->Width(), FPicture->Height());
}

void TCanvasProp::PictureCanvas() {
    applyPenAndBrush(FPicture->canvas());
}

void TCanvasProp::ShowPicture() {
    const QImage& picture = FPicture->Image();
    // Pixels are shared only when the picture exactly fills the control, for example a 100×100
    // picture on a 100×100 control. A 50×50 picture is drawn at the top-left instead, and the rest
    // of the screen is left as it was.
    if (!picture.isNull() && picture.size() == QSize(Width(), Height()))
        ShareSurface(picture, picture.rect());
    else
        ScreenCanvas().Draw(0, 0, picture);
}

void TCanvasProp::applyPenAndBrush(Canvas& c) const {
    c.Pen.Color = FPenColor;
    c.Pen.Style = FPenStyle;
    c.Pen.Width = FPenWidth;
    c.Brush.Color = FBrushColor;
    c.Brush.Style = FBrushStyle;
}

void TCanvasProp::OmbytFarver() {
    // The pen colour is saved first because SetPenColor overwrites it. Both changes go through the
    // setters so both canvases follow.
    const TColor pen = FPenColor;
    SetPenColor(FBrushColor);
    SetBrushColor(pen);
}

void TCanvasProp::NewPicture() {
    // The stored pen and brush settings are applied to the picture's canvas again after clearing.
    FPicture->Clear();
    PictureCanvas();
}
