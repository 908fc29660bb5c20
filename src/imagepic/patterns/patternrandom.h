#pragma once

// Where the patterns take their random numbers from: the control's one
// source in the program, a seeded one in tests.
class PatternRandom {
public:
    virtual ~PatternRandom() = default;
    // A uniform integer in 0..n-1; 0 when n is 0 or less.
    virtual int Random(int n) = 0;
};
