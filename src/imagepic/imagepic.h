#pragma once

#include "imagepic/tooloperations.h"
#include "imagepicture.h"

// The paint control: the last layer of the chain. It turns presses, moves and
// releases into the operations of the current tool, repaints the surface and
// runs a tool on the focus.
class TImagePic : public TImagePicture {
public:
    explicit TImagePic(QObject* AOwner = nullptr);
    ~TImagePic() override;

    void MouseDown(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);
    void MouseMove(Qt::KeyboardModifiers Shift, int X, int Y);
    void MouseUp(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);
    void Paint() override;

    // Selects tool Nr (-1: keep the tool, set the focus inside the control's
    // border) and, with a selected focus and Autoperform, runs it on the focus.
    void MakeTool(int Nr, bool Autoperform);
    // Sets and shows a focus without reporting OnFocusEnd.
    void NewFocus(int Fx1, int Fy1, int Fx2, int Fy2);
    // The focus region, stretched to B x H, at the top-left of a 70 x 100
    // bitmap on the clipboard.
    void setNytR(int B, int H);
    // The whole picture as the focus, reported through OnFocusEnd.
    void SelectAlt();

private:
    // The tools' operations reach the protected ones of every layer.
    friend struct ToolOperations;

    void run(ToolOp op, const ToolPoint& at);
    // OnPosition after a dispatched press.
    void pressed(int X, int Y);

    int PWidth = 1; // the picture's pen width while a thin-pen tool draws
};
