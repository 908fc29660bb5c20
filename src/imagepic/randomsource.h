#pragma once

#include <QtGlobal>
#include <random>

// The paint control's one source of chance: the spray, RandomColor and the
// pattern generators draw from it. The program seeds it from the clock; a test
// seeds it, or replaces it with a subclass that returns scripted values.
class RandomSource {
public:
    RandomSource(); // seeded from the clock
    explicit RandomSource(quint32 seed) : engine_(seed) {}
    virtual ~RandomSource() = default;

    // A uniform integer in 0 .. range - 1; 0 when range is 0 or less.
    virtual int Random(int range);
    // A uniform real number in [0, 1).
    virtual double RandomReal();
    void Seed(quint32 seed) { engine_.seed(seed); }

private:
    std::mt19937 engine_;
};
