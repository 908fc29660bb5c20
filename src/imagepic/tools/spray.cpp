/*
 * Generates spray dots from a random source the caller supplies, and decides when a drag has moved
 * far enough for the next blot.
 */
#include "spray.h"

#include "imagepic/checkedint.h"
#include "shapes.h"

#include <cmath>
#include <cstdlib>

SprayBlot sprayBlot(QPoint centre, int radius, int procent, const RandomBelow& random) {
    SprayBlot blot;
    const int left = checked::sub(centre.x(), radius), top = checked::sub(centre.y(), radius);
    const int side = checked::add(checked::sub(checked::add(centre.x(), radius), left), 1);
    // A negative radius has no square to spray into.
    if (side < 1)
        return blot;
    // With r 0 and procent below 100 this gives 0 tries and no dots.
    blot.tries = checked::mul(checked::mul(side, procent), side) / 100;
    for (int i = 0; i < blot.tries; ++i) {
        const int px = left + random(side), py = top + random(side);
        const double dx = double(px) - centre.x(), dy = double(py) - centre.y();
        // Rounding trims the square's corners: with r 10, offset (7,7) rounds to 10 and is kept,
        // while (8,7) rounds to 11 and is dropped.
        if (roundEven(std::sqrt(dx * dx + dy * dy)) <= radius)
            blot.dots.emplace_back(px, py);
    }
    return blot;
}

bool sprayMovedOn(QPoint lastCentre, QPoint p, int radius) {
    return std::llabs(static_cast<long long>(p.x()) - lastCentre.x()) > radius ||
           std::llabs(static_cast<long long>(p.y()) - lastCentre.y()) > radius;
}
