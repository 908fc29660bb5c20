#include "imagepreprodu.h"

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
    SetAreaSize(Work().width(), Work().height());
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
    SetWork(Work().grownBy(FPenWidth));
    SetFigureRect(Work().rect());
}
