/*
 * Tracks a move series. Step shifts MoveX or MoveY by one step. StartAt records an area's current
 * place, and PlaceAt moves the area's rectangle to the current position. All sums go through
 * checked arithmetic.
 */
#include "moveseries.h"

#include "imagepic/checkedint.h"

void MoveSeries::Step(TFlytRetning retning, int step) {
    switch (retning) {
    case frLeft:
        MoveX = checked::sub(MoveX, step);
        break;
    case frRight:
        MoveX = checked::add(MoveX, step);
        break;
    case frUp:
        MoveY = checked::sub(MoveY, step);
        break;
    case frDown:
        MoveY = checked::add(MoveY, step);
        break;
    // A step with no direction leaves the position as it is.
    case frNone:
        break;
    }
}

void MoveSeries::StartAt(const TRect& area) {
    MoveX = MX1 = area.Left;
    MoveY = MY1 = area.Top;
    MX2 = area.Right;
    MY2 = area.Bottom;
    MR = area;
}

// For example, MoveX 10, MoveY 5, bredde 20 and hojde 8 give MR (10,5,30,13).
void MoveSeries::PlaceAt(int bredde, int hojde) {
    MX1 = MoveX;
    MY1 = MoveY;
    MX2 = checked::add(MX1, bredde);
    MY2 = checked::add(MY1, hojde);
    MR = Rect(MX1, MY1, MX2, MY2);
}
