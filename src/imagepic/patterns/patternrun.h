#pragma once

#include "coloursequence.h"
#include "figurewalk.h"
#include "imagepic/bitmap.h"
#include "patternsettings.h"

#include <algorithm>
#include <array>

// One pattern run: a copy of the settings (a generator may raise Frekvens for
// its second direction), the walk over the rectangle, the colour sequence and
// the drawn-object bitmap the figures go to. The rectangle is ordered by the
// caller, except for the colour line, whose direction matters.
class PatternRun {
public:
    PatternRun(const PatternSettings& s, int x1, int y1, int x2, int y2, TColor startFarve,
               TColor slutFarve, ColourSequence& seq, RandomSource& random, Bitmap& layer)
        : S(s), W(x1, y1, x2, y2, S), Seq(seq), Layer(layer), Can(layer.canvas()),
          bits_(layer.Empty() ? nullptr : layer.Image().bits()),
          stride_(layer.Image().bytesPerLine()), width_(layer.Width()), height_(layer.Height()) {
        Seq.Begin(S, startFarve, slutFarve, random);
    }
    PatternRun(const PatternRun&) = delete;
    PatternRun& operator=(const PatternRun&) = delete;

    void SetIntVal(int afstand) { Seq.SetIntVal(afstand, S.Frekvens()); }
    // A line in the next colour; one whose ends lie further out than any
    // picture reaches (only a huge Frekvens steps a figure there) is skipped,
    // its colour still taken, so that no drawing arithmetic nears 32 bits.
    void Line(int x1, int y1, int x2, int y2) {
        Can.Pen.Color = Next();
        if (near(x1) && near(y1) && near(x2) && near(y2)) {
            Can.MoveTo(x1, y1);
            Can.LineTo(x2, y2);
        }
    }
    TColor Next() { return Seq.GetFarve(); }
    // The four conditions under which a figure in the box (x1, y1)-(x2, y2),
    // drawn with the current pen, can change a pixel of the layer: that its
    // columns do not all lie right of the layer, nor left of it, and its rows
    // not all below, nor above.
    std::array<bool, 4> ReachConditions(int x1, int y1, int x2, int y2) const {
        const long long before = PenReachBefore(), after = PenReachAfter();
        const long long left = std::min(x1, x2) - before, right = std::max(x1, x2) + after;
        const long long top = std::min(y1, y2) - before, bottom = std::max(y1, y2) + after;
        return {(left < width_), (right > 0), (top < height_), (bottom > 0)};
    }
    bool Reaches(int x1, int y1, int x2, int y2) const {
        const std::array<bool, 4> c = ReachConditions(x1, y1, x2, y2);
        return c[0] && c[1] && c[2] && c[3];
    }
    // One pixel of the layer; points outside it are ignored.
    void Pixel(long long x, long long y, TColor c) {
        if (x >= 0 && y >= 0 && x < width_ && y < height_)
            reinterpret_cast<QRgb*>(bits_ + y * stride_)[x] = toQRgb(c);
    }

    PatternSettings S;
    FigureWalk W;
    ColourSequence& Seq;
    Bitmap& Layer;
    Canvas& Can;

private:
    // A figure whose box runs from column lo to hi (hi the first outside)
    // paints columns lo - PenReachBefore() .. hi - 1 + PenReachAfter() at
    // most. A one-pixel pen paints lo .. hi - 1, though a curve through the
    // last column's centres may round into hi. A wider pen strokes a line
    // through those centres, painting the pixels whose centres lie within
    // half its width: (width + 1) / 2 is a column more than that for an odd
    // width, and the width / 1024 covers the stroker's round joins, which
    // are curves drawn to a fraction of that.
    long long PenReachBefore() const {
        const long long w = Can.Pen.Width;
        return w <= 1 ? 0 : (w + 1) / 2 + w / 1024;
    }
    long long PenReachAfter() const {
        const long long w = Can.Pen.Width;
        return w <= 1 ? 1 : (w + 1) / 2 + w / 1024;
    }
    static bool near(int v) { return v > -(1 << 30) && v < (1 << 30); }

    // The layer's pixels and size, read once: dots are drawn one at a time.
    uchar* bits_;
    qsizetype stride_;
    int width_, height_;
};

// The second direction of a cross pattern steps by at least 2, so that it
// does not paint over the whole first direction; Frekvens is restored after.
class SecondDirection {
public:
    explicit SecondDirection(PatternSettings& s) : s_(s), saved_(s.Frekvens()) {
        if (saved_ == 1)
            s.SetFrekvens(2);
    }
    ~SecondDirection() { s_.SetFrekvens(saved_); }
    SecondDirection(const SecondDirection&) = delete;
    SecondDirection& operator=(const SecondDirection&) = delete;

private:
    PatternSettings& s_;
    int saved_;
};
