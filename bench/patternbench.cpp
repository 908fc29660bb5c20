// The pattern generators, each against a plain loop that does the same work
// in the plainest way: the same pixels written row by row with colours from
// the same random source, the same interpolation or the same curve values.
// A plain fill of the rectangle is printed beside them as the floor.
//
//   pattern_bench [--runs N]
//
// Dots with Frekvens 1 over 2000 x 2000 (a colour and a pixel for every pixel
// of the rectangle) and sine curves across a 6000 x 400 rectangle. Then the
// growing rectangles and ellipses over the whole layer with their centre far
// to the right, where most outlines miss the picture, against the same
// pattern centred on the right edge, which draws the outlines that land. The
// rectangle stands 10 pixels out on every side, as a drag across the
// picture from outside it does.

#include "benchrunner.h"
#include "imagepic/patterns/patterngenerators.h"
#include "imagepic/patterns/patternrun.h"
#include "imagepic/randomsource.h"

#include <QGuiApplication>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

constexpr TColor kStart = 0x000000, kEnd = 0xFFFFFF;

using Reference = std::function<void(QImage& layer, RandomSource& random)>;

QRgb* row(QImage& layer, int y) {
    return reinterpret_cast<QRgb*>(layer.scanLine(y));
}

// Three draws per pixel, each below the channel's distance between the two
// colours, as the random colour method draws them.
void randomDots(QImage& layer, RandomSource& random) {
    auto pick = [&](int a, int b) { return std::min(a, b) + random.Random(std::abs(a - b)); };
    for (int y = 0; y < layer.height(); ++y) {
        QRgb* line = row(layer, y);
        for (int x = 0; x < layer.width(); ++x)
            line[x] = toQRgb(rgbColor(pick(0, 255), pick(0, 255), pick(0, 255)));
    }
}

// Per pixel the colour k steps into the one interval from the start to the
// end colour over the whole rectangle, each channel on its own in double
// precision (the ends are read at run time, so no two channels can be
// computed as one).
void interpolatedDots(QImage& layer, RandomSource&) {
    volatile TColor ends[2] = {kStart, kEnd};
    const TColor from = ends[0], to = ends[1];
    const double steps = double(layer.width()) * layer.height() - 1;
    long long k = 0;
    auto at = [&](int shift) {
        const int a = int((from >> shift) & 255), b = int((to >> shift) & 255);
        return int(a + double(b - a) * double(k) / steps);
    };
    for (int y = 0; y < layer.height(); ++y) {
        QRgb* line = row(layer, y);
        for (int x = 0; x < layer.width(); ++x, ++k)
            line[x] = toQRgb(rgbColor(at(0), at(8), at(16)));
    }
}

// One sine curve per base row from the rectangle's top to its bottom plus
// twice the amplitude, each pixel where the curve lies inside it; the
// curve's values computed once.
void sineCurves(QImage& layer, RandomSource&) {
    const int w = layer.width(), h = layer.height(), height = 20, halfPeriod = 20;
    std::vector<int> value(static_cast<size_t>(w), 0);
    for (int x = 0; x < w; ++x)
        value[size_t(x)] = int(std::nearbyint(std::sin(x * M_PI / halfPeriod) * height));
    for (int base = 0; base < h + 2 * height; ++base) {
        const QRgb colour = toQRgb(rgbColor(base & 255, 0, 255 - (base & 255)));
        for (int x = 0; x < w; ++x) {
            const int y = base - height - value[size_t(x)];
            if (y >= 0 && y < h)
                row(layer, y)[x] = colour;
        }
    }
}

// One pattern on a w x h layer against its reference; the plain fill after.
void compare(const char* title, PatternGenerator generator, const Reference& reference, int w,
             int h, TFarveMet method, int runs) {
    Bitmap layer(w, h);
    QImage plain(w, h, QImage::Format_RGB32);
    PatternSettings s;
    s.SetFarveMetode(method);
    RandomSource random(1), plainRandom(1);
    ColourSequence seq;
    const auto [ref, pattern] = bench::measureSideBySide(
        "the same pixels in a plain loop",
        [&] {
            reference(plain, plainRandom);
            bench::keep(plain.constBits());
        },
        title,
        [&] {
            PatternRun run(s, 0, 0, w, h, kStart, kEnd, seq, random, layer);
            generator(run);
            bench::keep(layer.Image().constBits());
        },
        runs);
    // Each run fills in the other colour and the last pixel is read back, so
    // no run can be left out.
    QRgb colour = 0xFF336699u;
    const auto fill = bench::measure("plain fill of the rectangle (floor)", runs, [&] {
        colour ^= 0x00FFFFFFu;
        plain.fill(colour);
        bench::keep(plain.constBits());
    });
    if (plain.pixel(w - 1, h - 1) != colour)
        std::fprintf(stderr, "the plain fill did not reach the last pixel\n");
    bench::printTable(std::string(title) + ", ratio to the same pixels in a plain loop", ref,
                      {pattern, fill});
}

// A growing pattern over the w x h layer on a rectangle 10 pixels larger on
// every side, centred `centre` per cent of its width to the right and half
// way down, against the same centred on its right edge.
void farCentre(const char* title, PatternGenerator generator, int w, int h, int centre,
               TFarveMet method, int runs) {
    Bitmap near(w, h), far(w, h);
    RandomSource random(1);
    ColourSequence seq;
    auto grow = [&](Bitmap& layer, int centrumX) {
        PatternSettings s;
        s.SetFarveMetode(method);
        s.SetCentrumX(centrumX);
        PatternRun run(s, -10, -10, w + 10, h + 10, kStart, kEnd, seq, random, layer);
        generator(run);
        bench::keep(layer.Image().constBits());
    };
    const auto [ref, pattern] = bench::measureSideBySide(
        "centred on the right edge", [&] { grow(near, 100); }, title, [&] { grow(far, centre); },
        runs);
    bench::printTable(std::string(title) + ", ratio to the same centred on the right edge", ref,
                      {pattern});
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const int runs = bench::Arguments(app.arguments()).runs;
    compare("dots, Frekvens 1, random colours, 2000 x 2000", MakePrikker, randomDots, 2000, 2000,
            fmRandom, runs);
    compare("dots, Frekvens 1, interpolated colours, 2000 x 2000", MakePrikker, interpolatedDots,
            2000, 2000, fmInterval, runs);
    compare("sine curves across 6000 x 400", MakeFunktioner, sineCurves, 6000, 400, fmInterval,
            runs);
    farCentre("growing rectangles, 2000 x 2000, centre at 100000 %, interpolated", MakeZoomRekter,
              2000, 2000, 100000, fmInterval, runs);
    farCentre("growing rectangles, 2000 x 2000, centre at 100000 %, random", MakeZoomRekter, 2000,
              2000, 100000, fmRandom, runs);
    farCentre("growing ellipses, 400 x 400, centre at 100000 %, interpolated", MakeZoomElipser, 400,
              400, 100000, fmInterval, runs);
    return 0;
}
