#pragma once

#include "imagepic/colorref.h"
#include "imagepic/patterns/patterngenerators.h"
#include "imagepic/tools/arrow.h"
#include "imagepic/tools/toolnumbers.h"

#include <vector>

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

// The editor's groups of tools (a tool bar group and a settings page each).
enum class ToolFamily { Markering, Tegning, Figurer, Udfyldning, Rammer, Tekst, Moenstre };

// Which of the two colours a tool paints with: the editor offers those.
enum class ToolColours { None, Pen, Brush, PenAndBrush };

// Settings that serve only some tools of their group (arrow heads only the
// arrows); a tool's row names the ones it uses.
enum class ToolSetting : unsigned {
    ArrowHead = 1u << 0,
    BrushStyle = 1u << 1,
    RoundCorners = 1u << 2,
    PolygonCorners = 1u << 3,
    Spray = 1u << 4,
    LineFrame = 1u << 5,
    SpecialFrame = 1u << 6,
};

// Everything known about one tool but its operations (those are the
// control's, in imagepic/tooloperations.cpp): the layers of the control, the
// editor, its icons and the pattern generators all read it from here.
// Adding a tool adds a row in tooltable.cpp, its operations and its icon.
// Rows are written as Tool(nr, cursor, family, name, icon) followed by the
// setters that differ from the defaults below, one per line:
//   Tool(tool::Line, 6, ToolFamily::Tegning, "Linje", "line")
//       .stroke(kStreg)
//       .band(RubberBand::Line)
struct ToolRow {
    int ToolNr = -1;
    int CursorNr = 0; // number in the application's cursor table
    ToolFamily Family = ToolFamily::Markering;
    const char* Navn = "";    // the Danish name the editor shows
    const char* IconKey = ""; // the editor's drawing of the tool
    ToolCaption Stroke;       // undo caption of a stroke with the mouse
    ToolCaption OnFocus;      // undo caption of MakeTool on the focus
    RubberBand Band = RubberBand::None;
    PressKind Kind = PressKind::Stroke;
    bool Filled = false;     // the figure is filled with the brush
    bool ThinPen = false;    // pen width 1 on the picture and the screen during the stroke
    bool EllipseClip = true; // the elliptic clip (Ctrl, SomEllipse) may cut the merged figure
    bool Special = false;    // the stroke always runs as if Shift were held
    bool KeepsPoint = false; // the next stroke goes on from the last point, not the figure's box
    bool AlongLine = false;  // a pattern drawn along its line, not inside an ordered rectangle
    bool RightSwaps = true;  // the right button draws with pen and brush colours swapped
    ArrowHeadStyle Head = ArrowHeadStyle::None;
    PatternGenerator Generator = nullptr; // the pattern tools' figures
    TransRule Trans = TransRule::Keep;
    ToolColours Colours = ToolColours::Pen;
    unsigned Settings = 0; // the ToolSetting values the tool uses

    bool Uses(ToolSetting s) const { return (Settings & unsigned(s)) != 0; }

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
    ToolRow& keepsPoint() {
        KeepsPoint = true;
        return *this;
    }
    ToolRow& alongLine() {
        AlongLine = true;
        return *this;
    }
    ToolRow& noRightSwap() {
        RightSwaps = false;
        return *this;
    }
    ToolRow& head(ArrowHeadStyle h) {
        Head = h;
        return *this;
    }
    ToolRow& pattern(PatternGenerator g) {
        Generator = g;
        return *this;
    }
    ToolRow& trans(TransRule t) {
        Trans = t;
        return *this;
    }
    ToolRow& colours(ToolColours c) {
        Colours = c;
        return *this;
    }
    ToolRow& uses(ToolSetting s) {
        Settings |= unsigned(s);
        return *this;
    }
};

// Every tool, in the order the editor offers them.
const std::vector<ToolRow>& AllTools();
// The row of `toolNr`, or nullptr for a number outside the table.
const ToolRow* FindTool(int toolNr);
// The generator of a pattern tool; nullptr for any other tool number.
PatternGenerator GeneratorFor(int toolNr);
