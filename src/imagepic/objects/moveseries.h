#pragma once

#include "imagepic/trect.h"

enum TFlytRetning { frLeft, frRight, frUp, frDown, frNone };

// Where a series of move steps has got to. For the whole picture, MoveX and
// MoveY are the picture's offset in the control; for a moved area or object
// they are its top-left corner, and MX1..MY2 (as MR) the area at its current
// place, so the next step knows what to restore.
struct MoveSeries {
    int MoveX = 0, MoveY = 0;
    int MX1 = 0, MY1 = 0, MX2 = 0, MY2 = 0;
    TRect MR;

    // One step of `step` pixels: left and right change MoveX, up and down MoveY.
    void Step(TFlytRetning retning, int step);
    // The series starts with the area where it is now.
    void StartAt(const TRect& area);
    // The area, bredde x hojde, now lies with its top-left at (MoveX, MoveY).
    void PlaceAt(int bredde, int hojde);
};
