#include "imagepic.h"

#include "checkedint.h"
#include "tooltable.h"

TImagePic::TImagePic(QObject* AOwner) : TImagePicture(AOwner) {}

TImagePic::~TImagePic() = default;

void TImagePic::MouseDown(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y) {
    Update(); // a repaint that is due happens before the stroke draws on the screen
    StopFocusTimer();
    const bool right = Button == Qt::RightButton;
    if (right && PopupMenu())
        return;
    if (FToolNr == 100) {
        PixelInfo(X, Y, Button);
        return;
    }
    if (right) {
        if (FToolNr == 0)
            return;
        OmbytFarver();
    }
    MusNede = true;
    SpecialTool = Shift.testFlag(Qt::ShiftModifier) || FToolNr == 80;
    TempEllipse = Shift.testFlag(Qt::ControlModifier) || FSomEllipse;
    if (FToolNr == 20 || FToolNr == 21)
        return; // the fills act at the press; the release reports the position
    pressTool(Button, X, Y);
    if (OnPosition)
        OnPosition(this, X, Y);
}

// Tools whose operations have not joined the chain yet only open the stroke.
void TImagePic::pressTool(Qt::MouseButton, int X, int Y) {
    switch (FToolNr) {
    case 0:
        StartFocus(X, Y);
        break;
    case 31:
    case 32:
        PWidth = Picture().canvas().Pen.Width;
        Picture().canvas().Pen.Width = 1;
        ScreenCanvas().Pen.Width = 1;
        break;
    case 101:
        StartFriFocus(X, Y);
        break;
    default:
        break;
    }
}

void TImagePic::MouseMove(Qt::KeyboardModifiers, int X, int Y) {
    if (MusNede) {
        if (FToolNr == 0)
            TegnFocus(X, Y);
        else if (FToolNr == 101)
            TegnFriFocus(X, Y);
    }
    if (OnMusPos)
        OnMusPos(this, X, Y);
}

void TImagePic::MouseUp(Qt::MouseButton Button, Qt::KeyboardModifiers, int, int) {
    if (!MusNede)
        return;
    MusNede = false;
    switch (FToolNr) {
    case 0:
        SlutFocus();
        break;
    case 31:
    case 32:
        Picture().canvas().Pen.Width = PWidth;
        ScreenCanvas().Pen.Width = PWidth;
        break;
    case 101:
        if (!NoFriFocus)
            SlutFriFocus();
        break;
    default:
        break;
    }
    SpecialTool = false;
    if (Button == Qt::RightButton && FToolNr > 0)
        OmbytFarver();
    if (OnPosition)
        OnPosition(this, FR.Left, FR.Top);
}

void TImagePic::Paint() {
    FPainting = true;
    const bool modified = FModified;
    const bool selected = FSelected;
    Transfer();
    FModified = modified;
    if (selected)
        DrawFocus();
    FPainting = false;
}

void TImagePic::MakeTool(int Nr, bool Autoperform) {
    if (Nr == -1)
        NewFocusRect(5, 10, checked::sub(Width(), 5), checked::sub(Height(), 5));
    else
        SetToolNr(Nr);
    if (!FSelected)
        return;
    if (!Autoperform) {
        FjernFocus();
        return;
    }
    TempEllipse = FSomEllipse;
    const ToolInfo* tool = FindTool(FToolNr);
    if (tool && tool->Dansk)
        StartEdit(Caption(tool->Dansk, tool->Engelsk));
    NewMeta(true);
    switch (FToolNr) {
    case 22:
        X1 = checked::add(X1, checked::sub(X2, X1) / 2);
        Y1 = checked::add(Y1, checked::sub(Y2, Y1) / 2);
        break;
    case 33:
    case 34:
        Y1 = checked::add(Y1, checked::sub(Y2, Y1) / 2);
        Y2 = Y1;
        break;
    default:
        break;
    }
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
    Bredde = 70;
    Hojde = 100;
    NytR = Rect(0, 0, B, H);
    Copy();
}

void TImagePic::SelectAlt() {
    FjernFocus();
    NoSelect();
    OpstartFocus();
    FSelected = true;
    if (OnFocusEnd)
        OnFocusEnd(this, FR);
}
