#include "imagepreprodu.h"

#include "checkedint.h"

namespace {

constexpr int kColourLine = 50;

} // namespace

TImagePreProdu::TImagePreProdu(QObject* AOwner) : TImageFile(AOwner) {}

TImagePreProdu::~TImagePreProdu() = default;

void TImagePreProdu::StartProdu() {
    if (FToolNr != kColourLine)
        OmbytXY();
    Bredde = checked::sub(X2, X1);
    Hojde = checked::sub(Y2, Y1);
    StartFarve = FPenColor;
    SlutFarve = FBrushColor;
    NewMeta(false);
}

void TImagePreProdu::SlutProdu() {
    ScreenCanvas().Pen.Color = StartFarve;
    ScreenCanvas().Brush.Color = SlutFarve;
    FMetaTrans = true;
    if (FToolNr == kColourLine)
        StregXY();
    MakeMetaEdit();
    FModified = true;
}

void TImagePreProdu::StregXY() {
    OmbytXY();
    X1 = checked::sub(X1, FPenWidth);
    Y1 = checked::sub(Y1, FPenWidth);
    X2 = checked::add(X2, FPenWidth);
    Y2 = checked::add(Y2, FPenWidth);
    FR = Rect(X1, Y1, X2, Y2);
}
