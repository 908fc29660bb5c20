#include "coloursequence.h"

#include "patternrandom.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

int clampByte(double v) {
    return v < 0 ? 0 : v > 255 ? 255 : int(v);
}

// The steps that lead from a to b over `afstand` colours.
double stepOver(int a, int b, int afstand) {
    return double(b - a) / std::max(afstand - 1, 1);
}

// trunc(delta * percent / p): how far an interval end drifts per interval.
int driftOf(int delta, int percent, long long p) {
    return int(std::trunc(double(delta) * percent / double(p)));
}

} // namespace

void ColourSequence::Begin(const PatternSettings& s, TColor startFarve, TColor slutFarve) {
    s_ = s;
    startFarve_ = startFarve;
    slutFarve_ = slutFarve;
}

void ColourSequence::SetIntVal(int Afstand, int frekvens) {
    const long long passes = s_.UseMellem() ? 2LL * s_.ProduAntal() : s_.ProduAntal();
    const long long rep = Afstand / (passes * std::max(frekvens, 1));
    RepAntal_ = rep < 1 ? 1 : int(rep);
    ProdAntal_ = passes;
    RepCount_ = -1;
    IntCount_ = 0;
    auto split = [](TColor c) {
        return Bytes{int(c & 255), int((c >> 8) & 255), int(c >> 16 & 255)};
    };
    start_ = split(startFarve_);
    slut_ = split(slutFarve_);
    mel_ = split(s_.MellemFarve());
    SetCol();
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

// The increments from the current interval colours.
void ColourSequence::SetCol() {
    if (s_.FarveMetode() == fmInterval || s_.FarveMetode() == fmRanInt) {
        auto steps = [&](const Bytes& a, const Bytes& b) {
            return Channels{stepOver(a.r, b.r, RepAntal_), stepOver(a.g, b.g, RepAntal_),
                            stepOver(a.b, b.b, RepAntal_)};
        };
        ss_ = steps(start_, slut_);
        if (s_.UseMellem()) {
            sm_ = steps(start_, mel_);
            ms_ = steps(mel_, slut_);
        }
    } else if (s_.FarveMetode() == fmCol) {
        const double a = start_.colour(), b = slut_.colour(), m = mel_.colour();
        colSm_ = (m - a) / RepAntal_;
        colMs_ = (b - m) / RepAntal_;
        colSs_ = (b - a) / RepAntal_;
    }
}

void ColourSequence::drift() {
    auto move = [](Bytes& v, const Bytes& d) {
        v = Bytes{clampByte(v.r + d.r), clampByte(v.g + d.g), clampByte(v.b + d.b)};
    };
    move(start_, dStart_);
    move(slut_, dSlut_);
    if (s_.UseMellem())
        move(mel_, IntCount_ % 2 == 1 ? dMel1_ : dMel2_);
    SetCol();
}

void ColourSequence::SetNyInt() {
    if (s_.AnvendDybde() && IntCount_ != 0)
        drift();
    IntCount_ = IntCount_ >= 4 ? 1 : IntCount_ + 1;
    startInterval();
}

void ColourSequence::startInterval() {
    // The interval's first colour, its other end and the step toward it.
    const bool odd = IntCount_ % 2 == 1;
    const Bytes* from = odd ? &start_ : &slut_;
    const Bytes* to = odd ? &slut_ : &start_;
    Channels step = odd ? ss_ : Channels{-ss_.r, -ss_.g, -ss_.b};
    double colStep = odd ? colSs_ : -colSs_;
    if (s_.UseMellem()) {
        switch (IntCount_) {
        case 1:
            from = &start_, to = &mel_, step = sm_, colStep = colSm_;
            break;
        case 2:
            from = &mel_, to = &slut_, step = ms_, colStep = colMs_;
            break;
        case 3:
            from = &slut_, to = &mel_, step = Channels{-ms_.r, -ms_.g, -ms_.b}, colStep = -colMs_;
            break;
        default:
            from = &mel_, to = &start_, step = Channels{-sm_.r, -sm_.g, -sm_.b}, colStep = -colSm_;
            break;
        }
    }
    switch (s_.FarveMetode()) {
    case fmRandom:
        int_ =
            Bytes{std::abs(from->r - to->r), std::abs(from->g - to->g), std::abs(from->b - to->b)};
        min_ = Bytes{std::min(from->r, to->r), std::min(from->g, to->g), std::min(from->b, to->b)};
        break;
    case fmInterval:
    case fmRanInt:
        pos_ = *from;
        exact_ = Channels{double(from->r), double(from->g), double(from->b)};
        step_ = step;
        break;
    case fmCol:
        colPos_ = from->colour();
        colStep_ = colStep;
        break;
    }
}

TColor ColourSequence::GetFarve() {
    if (++RepCount_ >= RepAntal_) {
        SetNyInt();
        RepCount_ = 0;
    }
    switch (s_.FarveMetode()) {
    case fmRandom:
        pos_ = Bytes{min_.r + random_->Random(int_.r), min_.g + random_->Random(int_.g),
                     min_.b + random_->Random(int_.b)};
        return pos_.colour();
    case fmInterval: {
        exact_ = Channels{exact_.r + step_.r, exact_.g + step_.g, exact_.b + step_.b};
        const TColor before = pos_.colour();
        pos_ = Bytes{clampByte(exact_.r), clampByte(exact_.g), clampByte(exact_.b)};
        return before;
    }
    case fmRanInt:
        exact_ = Channels{exact_.r + step_.r, exact_.g + step_.g, exact_.b + step_.b};
        int_ = Bytes{clampByte(exact_.r), clampByte(exact_.g), clampByte(exact_.b)};
        pos_ = Bytes{random_->Random(int_.r), random_->Random(int_.g), random_->Random(int_.b)};
        return pos_.colour();
    case fmCol: {
        colPos_ += colStep_;
        const double v = std::nearbyint(colPos_);
        return v < 0 ? 0 : v > 0xFFFFFF ? 0xFFFFFF : TColor(v);
    }
    }
    return kWhite;
}
