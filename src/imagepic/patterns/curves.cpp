#include "imagepic/checkedint.h"
#include "patterngenerators.h"
#include "patternrun.h"

#include <cmath>
#include <vector>

namespace {

using G = FigureWalk::Geometry;

// The curve's value at picture coordinate v, in whole pixels. Tangent and
// cotangent keep the previous value where their divisor rounds to 0.
class CurveFunction {
public:
    explicit CurveFunction(const PatternSettings& s)
        : kind_(s.Funktion()), width_(s.FunkBredde()), height_(s.FunkHojde()) {}

    long long operator()(long long v) {
        const double t = double(v) * M_PI / width_;
        switch (kind_) {
        case ftSinus:
            return last_ = whole(std::sin(t) * height_);
        case ftCosinus:
            return last_ = whole(std::cos(t) * height_);
        case ftTangens:
        case ftCotangens: {
            const double s = std::nearbyint(std::sin(t) * 100000);
            const double c = std::nearbyint(std::cos(t) * 100000);
            const double over = kind_ == ftTangens ? s : c, under = kind_ == ftTangens ? c : s;
            held_ = under == 0;
            if (!held_)
                last_ = whole(over / under * height_);
            return last_;
        }
        }
        return last_;
    }
    // Sine and cosine stay within the amplitude; the others have no bound.
    bool bounded() const { return kind_ == ftSinus || kind_ == ftCosinus; }
    // Whether the last call kept the value before it.
    bool held() const { return held_; }

private:
    static long long whole(double v) { return static_cast<long long>(std::nearbyint(v)); }

    TFunkType kind_;
    int width_, height_;
    long long last_ = 0;
    bool held_ = false;
};

// The values of one family's curves along [first, last], computed once: every
// curve has the same, except that values held at the start of a curve are
// the last value of the curve before (0 for the first curve).
class CurveValues {
public:
    CurveValues(const PatternSettings& s, long long first, long long last) : first_(first) {
        CurveFunction f(s);
        bounded_ = f.bounded();
        bool leading = true;
        for (long long a = first; a <= last; ++a) {
            values_.push_back(f(a));
            leading = leading && f.held();
            leadingHeld_ += leading;
        }
    }
    long long at(long long a, bool firstCurve) const {
        const long long i = a - first_;
        return !firstCurve && i < leadingHeld_ ? values_.back() : values_[size_t(i)];
    }
    long long lastValue(bool firstCurve) const {
        return at(first_ + values_.size() - 1, firstCurve);
    }
    bool bounded() const { return bounded_; }

private:
    long long first_;
    std::vector<long long> values_;
    long long leadingHeld_ = 0;
    bool bounded_ = true;
};

// One family of curves. `across` draws curves that run left to right (one per
// base row), otherwise top to bottom (one per base column). The pixel of each
// step is the point computed by the step before; the first pixel of a curve
// is the last point of the curve before it.
void curves(PatternRun& run, bool across, TColor& pixelFarve) {
    FigureWalk& w = run.W;
    w.SetStartVal(across ? G::CurvesAcross : G::CurvesDown);
    const int H = run.S.FunkHojde();
    const long long F = run.S.Frekvens();
    const long long span = across ? checked::sub(w.Fy2, w.Fy1) : checked::sub(w.Fx2, w.Fx1);
    const long long n = span / F + 8;
    run.SetIntVal(checked::fromWide(span + H));

    // Along the curve: a from first to last; across: the base moves by F.
    const long long first = across ? w.X1 : w.Y1, last = across ? w.ValX : w.ValY;
    const long long lo = across ? w.Y1 : w.X1, hi = across ? w.Y2 : w.X2; // the band, hi outside
    const CurveValues f(run.S, first, last);
    long long p = lo; // the cross coordinate of the next pixel
    auto plot = [&](long long a, long long b) {
        if (a >= first && a <= last && b >= lo && b < hi)
            across ? run.Pixel(a, b, pixelFarve) : run.Pixel(b, a, pixelFarve);
    };
    for (long long g = 1; g <= n; ++g) {
        const long long base = lo - 8 + g * F;
        pixelFarve = run.Next();
        // A bounded curve whose whole band misses the rectangle draws nothing
        // but its first pixel; only its last point is needed.
        if (f.bounded() && (base < lo || base - 2 * H >= hi)) {
            plot(first, p - H);
            if (first <= last)
                p = base - f.lastValue(g == 1);
            continue;
        }
        for (long long a = first; a <= last; ++a) {
            plot(a, p - H);
            p = base - f.at(a, g == 1);
        }
    }
}

} // namespace

void MakeFunktioner(PatternRun& run) {
    TColor pixelFarve = 0;
    switch (run.S.RepRetning()) {
    case rrVandret:
    case rrDia2:
        return curves(run, true, pixelFarve);
    case rrLodret:
    case rrDia1:
        return curves(run, false, pixelFarve);
    case rrKryds: {
        curves(run, false, pixelFarve);
        SecondDirection second(run.S);
        return curves(run, true, pixelFarve);
    }
    case rrDiaKryds: {
        curves(run, true, pixelFarve);
        SecondDirection second(run.S);
        return curves(run, false, pixelFarve);
    }
    }
}
