// The pattern generators against a plain fill of the same rectangle (the
// least that drawing every pixel of it costs).
//
//   pattern_bench [--runs N]
//
// Dots with Frekvens 1 over 2000 x 2000 (a colour and a pixel for every pixel
// of the rectangle) and sine curves across a 6000 x 400 rectangle.

#include "benchrunner.h"
#include "imagepic/patterns/patterngenerators.h"
#include "imagepic/patterns/patternrun.h"
#include "imagepic/randomsource.h"

#include <QGuiApplication>
#include <cstdio>

namespace {

// One pattern on a fresh white layer of w x h against filling that layer.
void compare(const char* title, PatternGenerator generator, int w, int h, TFarveMet method,
             int runs) {
    Bitmap layer(w, h);
    PatternSettings s;
    s.SetFarveMetode(method);
    RandomSource random(1);
    ColourSequence seq;
    const auto [fill, pattern] = bench::measureSideBySide(
        "plain fill of the rectangle",
        [&] {
            layer.canvas().Brush.Color = 0x336699;
            layer.canvas().FillRect(QRect(0, 0, w, h));
            bench::keep(layer.Image().constBits());
        },
        title,
        [&] {
            PatternRun run(s, 0, 0, w, h, 0x000000, 0xFFFFFF, seq, random, layer);
            generator(run);
            bench::keep(layer.Image().constBits());
        },
        runs);
    bench::printTable(std::string(title) + ", ratio to a plain fill", fill, {pattern});
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const int runs = bench::Arguments(app.arguments()).runs;
    compare("dots, Frekvens 1, random colours, 2000 x 2000", MakePrikker, 2000, 2000, fmRandom,
            runs);
    compare("dots, Frekvens 1, interpolated colours, 2000 x 2000", MakePrikker, 2000, 2000,
            fmInterval, runs);
    compare("sine curves across 6000 x 400", MakeFunktioner, 6000, 400, fmInterval, runs);
    return 0;
}
