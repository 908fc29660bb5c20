#pragma once

// The paint control's tool numbers. The numbers themselves stay as they are:
// callers select tools by them (SetToolNr, MakeTool) and settings store them.
namespace tool {

enum Number : int {
    Focus = 0,
    Pencil = 1,
    Line = 2,
    Rectangle = 3,
    FilledRectangle = 4,
    RoundRect = 5,
    FilledRoundRect = 6,
    Ellipse = 7,
    FilledEllipse = 8,
    Polygon = 9,
    FilledPolygon = 10,
    Fill = 20,
    FillToBorder = 21,
    Spray = 22,
    Frame = 30,
    SpecialFrame = 31,
    FilledSpecialFrame = 32,
    Arrow = 33,
    FilledArrow = 34,
    Text = 40,
    ColourLine = 50,
    Dots = 60,
    Lines = 61,
    Rectangles = 62,
    ZoomRectangles = 63,
    RectangleFan = 64,
    Curves = 65,
    Ellipses = 70,
    ZoomEllipses = 71,
    CircleFan = 80,
    PixelInfo = 100,
    FreeFocus = 101,
    EditPencil = 102,
};

} // namespace tool
