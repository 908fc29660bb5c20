#pragma once

#include "imagepic/randomsource.h"

// Always the largest value allowed: makes the random colour methods predictable.
class HighestRandom : public RandomSource {
public:
    int Random(int n) override { return n > 0 ? n - 1 : 0; }
};
