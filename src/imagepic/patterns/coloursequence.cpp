#include "coloursequence.h"

#include "imagepic/randomsource.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// trunc(delta * percent / p): how far an interval end drifts per interval.
int driftOf(int delta, int percent, long long p) {
    return int(std::trunc(double(delta) * percent / double(p)));
}

} // namespace

void ColourSequence::Begin(const PatternSettings& s, TColor startFarve, TColor slutFarve,
                           RandomSource& random) {
    random_ = &random;
    s_ = s;
    startFarve_ = startFarve;
    slutFarve_ = slutFarve;
}

void ColourSequence::SetIntVal(int Afstand, int frekvens) {
    const long long passes = s_.UseMellem() ? 2LL * s_.ProduAntal() : s_.ProduAntal();
    const long long rep = Afstand / (passes * std::max(frekvens, 1));
    RepAntal_ = rep < 1 ? 1 : int(rep);
    rampDivisor_ = std::max(RepAntal_ - 1, 1);
    ProdAntal_ = passes;
    RepCount_ = -1;
    IntCount_ = 0;
    auto split = [](TColor c) {
        return Bytes{int(c & 255), int((c >> 8) & 255), int(c >> 16 & 255)};
    };
    start_ = split(startFarve_);
    slut_ = split(slutFarve_);
    mel_ = split(s_.MellemFarve());
    if (s_.AnvendDybde()) {
        const long long p = ProdAntal_ * 100;
        auto drifts = [&](const Bytes& from, const Bytes& to, int percent) {
            return Bytes{driftOf(to.r - from.r, percent, p), driftOf(to.g - from.g, percent, p),
                         driftOf(to.b - from.b, percent, p)};
        };
        if (!s_.UseMellem()) {
            dStart_ = drifts(start_, slut_, s_.StartDybde());
        } else {
            dStart_ = drifts(start_, mel_, s_.StartDybde());
            dMel1_ = drifts(mel_, start_, s_.MelDybde());
            dMel2_ = drifts(mel_, slut_, s_.MelDybde());
        }
        dSlut_ = drifts(slut_, start_, s_.SlutDybde());
    }
    SetNyInt();
}

void ColourSequence::drift() {
    auto move = [](Bytes& v, const Bytes& d) {
        v = Bytes{byteOf(v.r + d.r), byteOf(v.g + d.g), byteOf(v.b + d.b)};
    };
    move(start_, dStart_);
    move(slut_, dSlut_);
    if (s_.UseMellem())
        move(mel_, IntCount_ % 2 == 1 ? dMel1_ : dMel2_);
}

void ColourSequence::SetNyInt() {
    if (s_.AnvendDybde() && IntCount_ != 0)
        drift();
    IntCount_ = IntCount_ >= 4 ? 1 : IntCount_ + 1;
    if (!s_.UseMellem()) {
        const bool odd = IntCount_ % 2 == 1;
        from_ = odd ? start_ : slut_;
        to_ = odd ? slut_ : start_;
    } else {
        const Bytes* ends[4][2] = {
            {&start_, &mel_}, {&mel_, &slut_}, {&slut_, &mel_}, {&mel_, &start_}};
        from_ = *ends[IntCount_ - 1][0];
        to_ = *ends[IntCount_ - 1][1];
    }
    seekRamps(0);
}

ColourSequence::Ramp ColourSequence::rampAt(int from, int to, long long k) const {
    // Per channel (to - from) / d a step, d = RepAntal - 1: the interval's
    // last colour is its other end. In whole numbers, as exact as the
    // rational value itself (and so as the double arithmetic this replaces,
    // whose error stays far below the 1 / d a fraction lies from a whole).
    const long long d = rampDivisor_, delta = to - from;
    auto floorDiv = [d](long long n) { return n / d - (n % d < 0 ? 1 : 0); };
    const long long whole = floorDiv(delta * k), wholeStep = floorDiv(delta);
    return Ramp{from + whole, delta * k - whole * d, wholeStep, delta - wholeStep * d};
}

ColourSequence::Bytes ColourSequence::channelsAt(long long k) const {
    return Bytes{byteOf(rampAt(from_.r, to_.r, k).whole), byteOf(rampAt(from_.g, to_.g, k).whole),
                 byteOf(rampAt(from_.b, to_.b, k).whole)};
}

void ColourSequence::seekRamps(long long k) {
    ramps_[0] = rampAt(from_.r, to_.r, k);
    ramps_[1] = rampAt(from_.g, to_.g, k);
    ramps_[2] = rampAt(from_.b, to_.b, k);
    pos_ = Bytes{byteOf(ramps_[0].whole), byteOf(ramps_[1].whole), byteOf(ramps_[2].whole)};
}

double ColourSequence::numberAt(long long k) const {
    // As one number, (to - from) / RepAntal a step: the first colour returned
    // is already one step on.
    const double a = from_.colour(), b = to_.colour();
    return a + (b - a) * double(k) / RepAntal_;
}

void ColourSequence::step() {
    if (++RepCount_ >= RepAntal_) {
        SetNyInt();
        RepCount_ = 0;
    }
}

TColor ColourSequence::randomColour() {
    if (s_.FarveMetode() == fmRandom) {
        // Uniform in the box of the interval's two colours (its top side left out).
        auto pick = [&](int a, int b) { return std::min(a, b) + random_->Random(std::abs(a - b)); };
        return rgbColor(pick(from_.r, to_.r), pick(from_.g, to_.g), pick(from_.b, to_.b));
    }
    // Below the interpolated colour in every channel.
    const Bytes top = channelsAt(RepCount_ + 1);
    return rgbColor(random_->Random(top.r), random_->Random(top.g), random_->Random(top.b));
}

TColor ColourSequence::nextColour() {
    step();
    switch (s_.FarveMetode()) {
    case fmRandom:
    case fmRanInt:
        return randomColour();
    case fmInterval: {
        const TColor before = pos_.colour();
        seekRamps(RepCount_ + 1);
        return before;
    }
    case fmCol: {
        const double v = std::nearbyint(numberAt(RepCount_ + 1));
        return v < 0 ? 0 : v > 0xFFFFFF ? 0xFFFFFF : TColor(v);
    }
    }
    return kWhite;
}

void ColourSequence::Skip(long long n) {
    if (n <= 0)
        return;
    if (s_.FarveMetode() == fmRandom || s_.FarveMetode() == fmRanInt) {
        // How many values the source gives a colour depends on the values
        // themselves (a channel without room draws none, and the distribution
        // draws again on the rare value it cannot map evenly), so the source
        // cannot be jumped without changing the colours that follow. The
        // colours are drawn and dropped; only the figures are left out.
        for (; n > 0; --n) {
            step();
            randomColour();
        }
        return;
    }
    // RepCount_ is the last colour's place in its interval (-1 before the
    // first), and every RepAntal_-th colour opens the next interval.
    const long long place = RepCount_ + n;
    nextIntervals(place / RepAntal_);
    RepCount_ = int(place % RepAntal_);
    if (s_.FarveMetode() == fmInterval)
        seekRamps(RepCount_ + 1);
}

void ColourSequence::nextIntervals(long long m) {
    // The intervals repeat every four once their ends stop drifting, which
    // they do within a few hundred intervals: each channel of the start and
    // the end moves one way until clamped, and the middle colour's two
    // alternating drifts, clamped, are a monotone map of 0..255 over four
    // intervals, whose iterates settle.
    while (m > 0) {
        const Bytes ends[3] = {start_, slut_, mel_};
        const long long block = std::min<long long>(m, 4);
        for (long long i = 0; i < block; ++i)
            SetNyInt();
        m -= block;
        if (block == 4 && ends[0] == start_ && ends[1] == slut_ && ends[2] == mel_)
            m %= 4;
    }
}
