#pragma once

#include "patternsettings.h"

class RandomSource;

// The colours of a pattern: from the start colour to the end colour and back
// (through the middle colour with UseMellem), ProduAntal times over the
// pattern's length. Each interval yields RepAntal colours:
//
//   IntCount   without middle     with middle
//      1       start -> end       start  -> middle
//      2       end   -> start     middle -> end
//      3       start -> end       end    -> middle
//      4       end   -> start     middle -> start
//
// With AnvendDybde the interval ends drift toward each other from one
// interval to the next. Channels are clamped to 0..255 at every step.
class ColourSequence {
public:
    // The run's settings, its start and end colours (pen and brush) and the
    // source the random colour methods draw from until the next Begin.
    void Begin(const PatternSettings& s, TColor startFarve, TColor slutFarve, RandomSource& random);
    // Prepares the sequence for a pattern of Afstand steps of `frekvens`.
    void SetIntVal(int Afstand, int frekvens);
    // The next colour. Within an interval the interpolated colour (a dot
    // pattern takes one a pixel) is a few additions, inline.
    TColor GetFarve() {
        if (s_.FarveMetode() == fmInterval && RepCount_ + 1 < RepAntal_) {
            ++RepCount_;
            const TColor before = pos_.colour();
            stepRamps();
            return before;
        }
        return nextColour();
    }
    // Moves on by n colours, exactly as n calls of GetFarve would, for a run
    // that leaves figures out. The interpolating methods jump there; the
    // random ones still draw each skipped colour's values from the source,
    // so that the colours after are the same, but compute nothing else.
    void Skip(long long n);

    int RepAntal() const { return RepAntal_; }
    long long ProdAntal() const { return ProdAntal_; }
    int IntCount() const { return IntCount_; }

private:
    struct Bytes {
        int r = 0, g = 0, b = 0;
        TColor colour() const { return rgbColor(r, g, b); }
        bool operator==(const Bytes& o) const { return r == o.r && g == o.g && b == o.b; }
    };

    // One channel k steps into the interval: from + floor((to - from) * k / d)
    // with d = max(RepAntal - 1, 1), kept as its whole part and the
    // remainder, so that the next step takes additions only and stays as
    // exact as the division.
    struct Ramp {
        long long whole = 0, rest = 0, wholeStep = 0, restStep = 0;
    };

    TColor nextColour();
    // Counts one colour on, into the next interval after its last colour.
    void step();
    void SetNyInt();
    // m calls of SetNyInt, in at most a few hundred steps.
    void nextIntervals(long long m);
    void drift();
    // The colour of the random methods at the current step.
    TColor randomColour();
    // The colour `k` steps into the current interval, per channel or as one
    // number. Computed from the interval's ends, not summed step by step, so
    // the last step lands on the end colour exactly.
    Bytes channelsAt(long long k) const;
    double numberAt(long long k) const;
    Ramp rampAt(int from, int to, long long k) const;
    // pos_ and the ramps set to step k of the interval, or one step on.
    void seekRamps(long long k);
    void stepRamps() {
        for (Ramp& c : ramps_) {
            c.whole += c.wholeStep;
            c.rest += c.restStep;
            if (c.rest >= rampDivisor_) {
                c.rest -= rampDivisor_;
                ++c.whole;
            }
        }
        pos_ = Bytes{byteOf(ramps_[0].whole), byteOf(ramps_[1].whole), byteOf(ramps_[2].whole)};
    }
    static int byteOf(long long v) { return v < 0 ? 0 : v > 255 ? 255 : int(v); }

    RandomSource* random_ = nullptr;
    PatternSettings s_;
    TColor startFarve_ = 0, slutFarve_ = 0;

    int RepAntal_ = 1, RepCount_ = -1, IntCount_ = 0;
    long long ProdAntal_ = 1;
    Bytes start_, slut_, mel_;             // the interval colours
    Bytes dStart_, dSlut_, dMel1_, dMel2_; // drifts per interval
    Bytes from_, to_;                      // the current interval
    Bytes pos_;                            // the colour fmInterval returns next
    Ramp ramps_[3];                        // pos_ per channel
    long long rampDivisor_ = 1;
};
