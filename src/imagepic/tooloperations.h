#pragma once

#include <Qt>

class TImagePic;

// Where a tool's operation is called from: the pointer position in picture
// coordinates and the button of the press or release (Qt::NoButton on moves
// and on the focus).
struct ToolPoint {
    int X = 0;
    int Y = 0;
    Qt::MouseButton Button = Qt::NoButton;
};

// One operation of a tool: a captureless lambda that calls the control's
// protected operations, e.g.
//   [](TImagePic& p, const ToolPoint& at) { p.StartLinie(at.X, at.Y); }
// nullptr: nothing is called.
using ToolOp = void (*)(TImagePic& pic, const ToolPoint& at);

// What a tool does; the rest of what is known about it is its row in
// tools/tooltable.cpp.
struct ToolOps {
    int ToolNr = -1;
    ToolOp Press = nullptr;
    ToolOp Move = nullptr;    // only while a stroke is open
    ToolOp Release = nullptr; // only when a stroke was open
    ToolOp Focus = nullptr;   // what MakeTool runs on the focus rectangle
};

// The operations of `toolNr`; all nullptr for a number without any.
const ToolOps& OperationsOf(int toolNr);
