#pragma once

#include "imagepic/patterns/patternrandom.h"

#include <random>

// Always the largest value allowed: makes the random colour methods predictable.
class HighestRandom : public PatternRandom {
public:
    int Random(int n) override { return n > 0 ? n - 1 : 0; }
};

// A seeded generator: the same seed gives the same pattern.
class SeededRandom : public PatternRandom {
public:
    explicit SeededRandom(unsigned seed) : engine_(seed) {}
    int Random(int n) override {
        return n > 0 ? std::uniform_int_distribution<int>(0, n - 1)(engine_) : 0;
    }

private:
    std::mt19937 engine_;
};
