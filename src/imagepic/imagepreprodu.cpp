/*
 * Frames a pattern run. StartProdu readies the working rectangle, keeps pen and brush as the run's
 * colours and starts a drawn-object bitmap. SlutProdu puts those colours back on the screen
 * settings and merges the figures transparently.
 */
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
    // The colour line keeps its drawn direction. Every other tool, and any tool number missing
    // from the table, gets the rectangle ordered.
    if (!alongLine(ToolNr()))
        OmbytXY();
    SetAreaSize(Work().width(), Work().height());
    StartFarve = PenColor();
    SlutFarve = BrushColor();
    NewMeta(false);
}

void TImagePreProdu::SlutProdu() {
    ScreenSettings().Pen.Color = StartFarve;
    ScreenSettings().Brush.Color = SlutFarve;
    SetMetaTrans(true);
    // Only the colour line's rectangle is grown here, so the merge covers its pen width.
    if (alongLine(ToolNr()))
        StregXY();
    MakeMetaEdit();
    SetModified(true);
}

void TImagePreProdu::StregXY() {
    SetWork(Work().grownBy(PenWidth()));
    SetFigureRect(Work().rect());
}
