#pragma once

#include "patternsettings.h"

// The geometry of a pattern run on the rectangle (X1, Y1)-(X2, Y2): its
// centres, the current figure (Fx1, Fy1)-(Fx2, Fy2) and how the figure steps.
//
//   X1        RCentX        X2      RCentX, RCentY: the rectangle's middle
//   +-----------+----------+        FCentX, FCentY: the pattern centre at
//   |     FCent x          |        CentrumX, CentrumY per cent of the sides
//   |                      |        ValX, ValY: the last column and row
//   +----------------------+ Y2
//
// The rectangle's own arithmetic (sizes, centres, curve extents) is checked:
// leaving 32 bits is the error. A step of Frekvens only carries a figure past
// the end of its walk; it saturates at the 32-bit limits, so a huge Frekvens
// ends the walk after one figure instead of failing.
struct FigureWalk {
    // Walk geometries (SetStartVal/SetVal numbers).
    enum Geometry {
        Columns = 1,
        Rows = 2,
        DiagonalFromLeft = 3,
        DiagonalFromRight = 4,
        Shrinking = 5,
        BorderFan = 6,
        CircleFan = 7,
        CurvesAcross = 8,
        CurvesDown = 9,
        Growing = 10
    };

    // Sizes and centres of the rectangle as the run begins.
    FigureWalk(int x1, int y1, int x2, int y2, const PatternSettings& s);

    void SetStartVal(int Nr);
    void SetVal(int Nr);
    int GetCirkelX() const;
    int GetCirkelY() const;
    // The size of concentric figures: the largest (or, with MinColDim, the
    // smallest) distance from the pattern centre to an edge.
    int MaxA() const;
    // The growing walk in closed form: the number of steps after which the
    // figure is the whole rectangle (the walk's last figure), and the figure
    // after k steps, as SetStartVal(Growing) and k calls of SetVal(Growing)
    // leave it.
    long long GrowingSteps() const;
    void SetGrowing(long long k);

    const PatternSettings* S;
    int X1, Y1, X2, Y2;
    int Bredde, Hojde;
    int RCentX, RCentY, FCentX, FCentY;
    int FRadius;
    int FVinkel = 0;
    int Fx1 = 0, Fy1 = 0, Fx2 = 0, Fy2 = 0;
    int SlutX1 = 0, SlutY1 = 0, SlutX2 = 0, SlutY2 = 0;
    int ValX = 0, ValY = 0;
    bool IsDoneX = false, IsDoneY = false;
    // The border walk has come back past the top-left corner.
    bool BorderDone = false;

private:
    enum class Side { Top, Right, Bottom, Left };
    void stepAlongBorder(int F);
    // The border side the fan's point is on. Kept, not read off the
    // coordinates: on a rectangle one pixel wide or high, or where a step
    // lands on a corner, the coordinates match two sides at once.
    Side side_ = Side::Top;
};

// a + d, held at the 32-bit limits: for steps that end a walk.
int stepSaturated(int a, long long d);
