#pragma once

#include <QPoint>
#include <functional>
#include <vector>

// A uniform random integer in 0..n-1 (n >= 1), from the control's one source.
using RandomBelow = std::function<int(int n)>;

// One blot of the spray around `centre`: over the square of side 2r+1 it
// tries (side * procent * side) div 100 random pixels and keeps those whose
// distance from the centre, rounded, is at most r. With r 10 and procent 10
// that is 44 tries. The kept dots are returned in the order drawn, so the
// same blot can be put on several surfaces.
struct SprayBlot {
    int tries = 0;
    std::vector<QPoint> dots;
};
SprayBlot sprayBlot(QPoint centre, int radius, int procent, const RandomBelow& random);

// Whether a drag to `p` has left the last blot's square far enough for the
// next blot: more than the radius away along x or y.
bool sprayMovedOn(QPoint lastCentre, QPoint p, int radius);
