/*
 * Turns mouse events into tool operations looked up by ToolNr. MouseDown sets up a stroke, which
 * means the colour swap, the special and ellipse flags and a thin pen, and then runs Press.
 * MouseMove forwards to Move only while that stroke runs. MouseUp runs Release, restores the pen
 * width and swaps the colours back. The stroke flag is the state the three share, so moves and
 * releases without a press do nothing. Paint redraws without touching the modified flag, and the
 * rest set up tools and focus rectangles.
 */
#include "imagepic.h"

#include "checkedint.h"
#include "imagepic/tools/tooltable.h"
#include "tooloperations.h"

TImagePic::TImagePic(QObject* AOwner) : TImagePicture(AOwner) {}

TImagePic::~TImagePic() = default;

void TImagePic::MouseDown(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y) {
    Update(); // a repaint that is due happens before the stroke draws on the screen
    StopFocusTimer();
    const bool right = Button == Qt::RightButton;
    // A right click that opens a popup menu starts no stroke.
    if (right && PopupMenu())
        return;
    const ToolRow* tool = FindTool(ToolNr());
    const ToolOps& ops = OperationsOf(ToolNr());
    const ToolPoint at{X, Y, Button};
    // WithoutStroke tools run Press and return before any stroke state, colour swap or pen change.
    if (tool && tool->Kind == PressKind::WithoutStroke) {
        run(ops.Press, at);
        return;
    }
    if (right) {
        // A tool with RightSwaps false ignores the right button; otherwise the colours are swapped
        // for the stroke and swapped back in MouseUp.
        if (tool && !tool->RightSwaps)
            return;
        OmbytFarver();
    }
    SetStrokeRunning(true);
    SetSpecialTool(Shift.testFlag(Qt::ShiftModifier) || (tool && tool->Special));
    SetTempEllipse(Shift.testFlag(Qt::ControlModifier) || SomEllipse());
    // Without a tool row the stroke still runs, but only the position is reported.
    if (!tool)
        return pressed(X, Y);
    if (tool->ThinPen) {
        // PWidth keeps the width for MouseUp to restore, so a ThinPen stroke draws with width 1 on
        // both picture and screen.
        PWidth = Picture().canvas().Pen.Width;
        Picture().canvas().Pen.Width = 1;
        ScreenSettings().Pen.Width = 1;
    }
    run(ops.Press, at);
    if (tool->Kind != PressKind::EndsAtPress)
        pressed(X, Y); // the fills report their position at the release
}

void TImagePic::pressed(int X, int Y) {
    if (OnPosition)
        OnPosition(this, X, Y);
}

void TImagePic::run(ToolOp op, const ToolPoint& at) {
    if (op)
        op(*this, at);
}

void TImagePic::MouseMove(Qt::KeyboardModifiers, int X, int Y) {
    if (StrokeRunning())
        run(OperationsOf(ToolNr()).Move, ToolPoint{X, Y, Qt::NoButton});
    if (OnMusPos)
        OnMusPos(this, X, Y);
}

void TImagePic::MouseUp(Qt::MouseButton Button, Qt::KeyboardModifiers, int X, int Y) {
    // A release with no stroke started, as after a popup or a WithoutStroke tool, is ignored.
    if (!StrokeRunning())
        return;
    SetStrokeRunning(false);
    const ToolRow* tool = FindTool(ToolNr());
    if (tool) {
        run(OperationsOf(ToolNr()).Release, ToolPoint{X, Y, Button});
        if (tool->ThinPen) {
            Picture().canvas().Pen.Width = PWidth;
            ScreenSettings().Pen.Width = PWidth;
        }
    }
    SetSpecialTool(false);
    // The same condition as the swap in MouseDown, so the colours return to their order.
    if (Button == Qt::RightButton && (!tool || tool->RightSwaps))
        OmbytFarver();
    if (OnPosition)
        OnPosition(this, FigureRect().Left, FigureRect().Top);
}

void TImagePic::Paint() {
    SetPainting(true);
    // Transfer may set the modified flag; restoring the value from before keeps a repaint from
    // marking the picture as changed.
    const bool modified = Modified();
    const bool selected = Selected();
    Transfer();
    SetModified(modified);
    if (selected)
        DrawFocus();
    SetPainting(false);
}

void TImagePic::MakeTool(int Nr, bool Autoperform) {
    // -1 means a focus rectangle 5 pixels inside the left, right and bottom edges and 10 from the
    // top, instead of a tool.
    if (Nr == -1)
        NewFocusRect(5, 10, checked::sub(Width(), 5), checked::sub(Height(), 5));
    else
        SetToolNr(Nr);
    if (!Selected())
        return;
    if (!Autoperform) {
        FjernFocus();
        return;
    }
    SetTempEllipse(SomEllipse());
    const ToolRow* tool = FindTool(ToolNr());
    // Only tools with an OnFocus caption open an undo point before running on the focus.
    if (tool && !tool->OnFocus.Empty())
        StartEdit(Caption(tool->OnFocus));
    NewMeta(true);
    // The Focus operation gets the work rectangle's top-left corner, with no button.
    run(OperationsOf(ToolNr()).Focus, ToolPoint{Work().X1, Work().Y1, Qt::NoButton});
    AutoPerform(false);
}

void TImagePic::NewFocus(int Fx1, int Fy1, int Fx2, int Fy2) {
    FjernFocus();
    DefFocusRect(Fx1, Fy1, Fx2, Fy2);
    SetSizeFromCorners();
    DrawFocus();
    AutoPerform(false);
}

void TImagePic::setNytR(int B, int H) {
    SetAreaSize(70, 100);
    SetCopyTarget(Rect(0, 0, B, H));
    Copy();
}

void TImagePic::SelectAlt() {
    FjernFocus();
    NoSelect();
    StartSelection();
    // OnFocusEnd receives FigureRect as StartSelection left it.
    if (OnFocusEnd)
        OnFocusEnd(this, FigureRect());
}
