#pragma once

#include "imagepic/colorref.h"

#include <QString>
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

// One operation of a tool. The table fills these with captureless lambdas,
// which may call the control's protected operations, e.g.
//   [](TImagePic& p, const ToolPoint& at) { p.StartLinie(at.X, at.Y); }
// nullptr: nothing is called (a tool whose operations do not exist yet).
using ToolOp = void (*)(TImagePic& pic, const ToolPoint& at);

// An undo caption in both languages; Dansk == nullptr: the tool opens no undo
// point there.
struct ToolCaption {
    const char* Dansk = nullptr;
    const char* Engelsk = nullptr;
    bool Empty() const { return Dansk == nullptr; }
};

// The rubber band a stroke shows on the screen in the inverting pen mode.
enum class RubberBand { None, Line, Rectangle, RoundRect, Ellipse, Polygon };

// How the press ends.
enum class PressKind {
    Stroke,        // the press opens a stroke; moves and the release follow
    EndsAtPress,   // the press opens a stroke and does all the work (fills):
                   // OnPosition waits for the release
    WithoutStroke, // the press does its work and opens no stroke (pixel info)
};

// The transparent colour a new drawn object gets when a tool starts a figure
// (see GetTransCol2/GetTransCol4): a colour that none of the figure's own
// colours has.
enum class TransRule {
    Keep,         // the previous figure's transparent colour stays
    Pen,          // differs from the pen colour (outline tools)
    PenAndBrush,  // differs from pen and brush colour (filled tools, spray, text)
    FrameColours, // differs from pen, brush, frame light and frame shadow
};

// Everything the control knows about one tool number. Adding a tool adds a
// row in tooltable.cpp; the dispatch of presses, moves and releases,
// MakeTool, the cursor lookup and NewMeta all read it from here. Rows are
// written as Tool(nr, cursor) followed by the setters that differ from the
// defaults below, one per line:
//   Tool(2, 6).stroke(kStreg).band(RubberBand::Line).trans(TransRule::Pen)
//       .press([](TImagePic& p, const ToolPoint& at) { p.StartLinie(at.X, at.Y); })
struct ToolRow {
    int ToolNr = -1;
    int CursorNr = 0;    // number in the application's cursor table
    ToolCaption Stroke;  // undo caption of a stroke with the mouse
    ToolCaption OnFocus; // undo caption of MakeTool on the focus
    ToolOp Press = nullptr;
    ToolOp Move = nullptr;    // only while a stroke is open
    ToolOp Release = nullptr; // only when a stroke was open
    ToolOp Focus = nullptr;   // what MakeTool runs on the focus rectangle
    RubberBand Band = RubberBand::None;
    PressKind Kind = PressKind::Stroke;
    bool Filled = false;     // the figure is filled with the brush
    bool ThinPen = false;    // pen width 1 on the picture and the screen during the stroke
    bool EllipseClip = true; // the elliptic clip (Ctrl, SomEllipse) may cut the merged figure
    bool Special = false;    // the stroke always runs as if Shift were held
    TransRule Trans = TransRule::Keep;

    ToolRow& stroke(ToolCaption c) {
        Stroke = c;
        return *this;
    }
    ToolRow& onFocus(ToolCaption c) {
        OnFocus = c;
        return *this;
    }
    // The same caption for strokes and MakeTool.
    ToolRow& captions(ToolCaption c) {
        Stroke = OnFocus = c;
        return *this;
    }
    ToolRow& press(ToolOp op) {
        Press = op;
        return *this;
    }
    ToolRow& move(ToolOp op) {
        Move = op;
        return *this;
    }
    ToolRow& release(ToolOp op) {
        Release = op;
        return *this;
    }
    ToolRow& focus(ToolOp op) {
        Focus = op;
        return *this;
    }
    ToolRow& band(RubberBand b) {
        Band = b;
        return *this;
    }
    ToolRow& kind(PressKind k) {
        Kind = k;
        return *this;
    }
    ToolRow& filled() {
        Filled = true;
        return *this;
    }
    ToolRow& thinPen() {
        ThinPen = true;
        return *this;
    }
    ToolRow& noEllipseClip() {
        EllipseClip = false;
        return *this;
    }
    ToolRow& special() {
        Special = true;
        return *this;
    }
    ToolRow& trans(TransRule t) {
        Trans = t;
        return *this;
    }
};

// The row of `toolNr`, or nullptr for a number outside the table.
const ToolRow* FindTool(int toolNr);
