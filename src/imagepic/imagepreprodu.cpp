#include "imagepreprodu.h"

#include "checkedint.h"
#include "tools/shapes.h"
#include "tools/tooltable.h"

namespace {

// The colour line runs along its line; the other patterns fill an ordered rectangle.
bool alongLine(int toolNr) {
    const ToolRow* tool = FindTool(toolNr);
    return tool && tool->AlongLine;
}

} // namespace

TImagePreProdu::TImagePreProdu(QObject* AOwner) : TImageFile(AOwner) {}

TImagePreProdu::~TImagePreProdu() = default;

void TImagePreProdu::StartProdu() {
    if (!alongLine(FToolNr))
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
    if (alongLine(FToolNr))
        StregXY();
    MakeMetaEdit();
    FModified = true;
}

void TImagePreProdu::StregXY() {
    FR = grownRect(QPoint(X1, Y1), QPoint(X2, Y2), FPenWidth);
    X1 = FR.Left;
    Y1 = FR.Top;
    X2 = FR.Right;
    Y2 = FR.Bottom;
}
