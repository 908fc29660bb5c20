#pragma once

#include "colorref.h"

// Pen and brush of a canvas: their styles and modes, and the rules each
// primitive of the canvas follows with them.

enum class PenStyle { Solid, Dash, Dot, DashDot, DashDotDot, Clear };

// Copy draws the pen colour; Not inverts the pixels under the figure, so the
// same figure drawn twice leaves the surface as it was (rubber bands, focus).
enum class PenMode { Copy, Not };

// Hatches draw only their lines; the gaps keep what was there.
enum class BrushStyle {
    Solid,
    Clear,
    Horizontal,
    Vertical,
    FDiagonal,
    BDiagonal,
    Cross,
    DiagCross
};

// Surface: fill the connected area that has the given colour. Border: fill the
// connected area up to the given colour.
enum class FillStyle { Surface, Border };

struct CanvasPen {
    TColor Color = kBlack;
    int Width = 1; // pixels; styles other than Solid apply to width 1 only
    PenStyle Style = PenStyle::Solid;
    PenMode Mode = PenMode::Copy;
};

struct CanvasBrush {
    TColor Color = kWhite;
    BrushStyle Style = BrushStyle::Solid;
};
