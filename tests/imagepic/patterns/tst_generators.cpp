#include "asciipicture.h"
#include "imagepic/patterns/patterngenerators.h"
#include "imagepic/patterns/patternrun.h"
#include "imagepic/tools/tooltable.h"
#include "testprogram.h"
#include "testrandom.h"
#include "tst_patterns.h"

#include <QTest>
#include <climits>
#include <functional>
#include <random>

namespace {

constexpr TColor kRed = 0x0000FF, kBlue = 0xFF0000;

// A white layer and settings under which the colours alternate red, blue,
// red, ... (one colour per interval), so each figure's colour shows its order.
struct Layer {
    explicit Layer(int w, int h) : bitmap(w, h) {
        s.SetFarveMetode(fmInterval);
        s.SetProduAntal(1 << 20);
    }
    // Runs the generator on (x1, y1)-(x2, y2).
    void run(PatternGenerator g, int x1, int y1, int x2, int y2) {
        PatternRun r(s, x1, y1, x2, y2, kRed, kBlue, seq, random, bitmap);
        g(r);
    }
    const QImage& image() const { return bitmap.Image(); }
    PatternSettings s;
    HighestRandom random;
    ColourSequence seq;
    Bitmap bitmap;
};

using Setup = std::function<void(Layer&)>;

// A row per pattern tool of the tool table.
void patternTools() {
    QTest::addColumn<int>("toolNr");
    for (const ToolRow& tool : AllTools())
        if (tool.Generator)
            QTest::newRow(qPrintable(QString::number(tool.ToolNr))) << tool.ToolNr;
}

} // namespace

Q_DECLARE_METATYPE(Setup)

void GeneratorTest::pictures_data() {
    QTest::addColumn<int>("toolNr");
    QTest::addColumn<QRect>("rect"); // the corners as given: (x1, y1) and (x2, y2)
    QTest::addColumn<QSize>("size");
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<QStringList>("expected");
    auto corners = [](int x1, int y1, int x2, int y2) { return QRect(x1, y1, x2 - x1, y2 - y1); };
    auto direction = [](TRepRet r) { return Setup([r](Layer& l) { l.s.SetRepRetning(r); }); };
    // Columns first, then every second row at every second column (the
    // second direction of a cross never steps by 1).
    QTest::newRow("dots-cross") << 60 << corners(1, 1, 5, 5) << QSize(6, 6) << direction(rrKryds)
                                << QStringList{"......", ".rrbr.", ".bbbb.",
                                               ".rrbr.", ".bbbb.", "......"};
    // Diagonals sweeping from the top left reach one column left of the
    // rectangle and one row below it.
    QTest::newRow("dots-diagonal")
        << 60 << corners(2, 2, 5, 5) << QSize(7, 7) << direction(rrDia1)
        << QStringList{".......", ".......", "..rrb..", ".bbrb..", ".rbrr..", ".rbb...", "......."};
    // Every column, then every row over them.
    QTest::newRow("lines-cross") << 61 << corners(1, 1, 5, 5) << QSize(6, 6) << direction(rrKryds)
                                 << QStringList{"......", ".rrrr.", ".bbbb.",
                                                ".rrrr.", ".bbbb.", "......"};
    // The centre on the left edge: the left side stays, the others shrink.
    QTest::newRow("rectangles-centre-on-left-edge")
        << 62 << corners(1, 1, 7, 6) << QSize(8, 7) << Setup([](Layer& l) { l.s.SetCentrumX(0); })
        << QStringList{"........", ".rrrrrr.", ".bbbbbr.", ".rrrrbr.",
                       ".bbbbbr.", ".rrrrrr.", "........"};
    QTest::newRow("ellipses") << 70 << corners(1, 1, 8, 8) << QSize(9, 9) << Setup()
                              << QStringList{".........", "....rr...", "..rrbbr..",
                                             "..rbrbbr.", ".rbrrrbr.", ".rbbrbbr.",
                                             "..rbbbr..", "...rrr...", "........."};
    // From the centre point outward, the last outline the whole rectangle.
    QTest::newRow("growing-rectangles")
        << 63 << corners(1, 1, 8, 8) << QSize(9, 9) << Setup()
        << QStringList{".........", ".rrrrrrr.", ".rrrrrbr.", ".rrbbrbr.", ".rrbbrbr.",
                       ".rrrrrbr.", ".rbbbbbr.", ".rrrrrrr.", "........."};
    QTest::newRow("growing-ellipses")
        << 71 << corners(1, 1, 10, 10) << QSize(11, 11) << Setup()
        << QStringList{"...........", "..rbbbbb...", ".rbbbbbbb..", ".bbbbbbrbb.",
                       ".bbbrrbrbb.", ".bbbrrbrbb.", ".bbbbbbrbb.", ".bbrrrrrbb.",
                       "..bbbrbbb..", "...bbbbb...", ".....b....."};
    // Rays to the centre (3, 3), which each leaves out.
    QTest::newRow("rectangle-fan")
        << 64 << corners(1, 1, 6, 6) << QSize(7, 7) << Setup()
        << QStringList{".......", ".rbrbr.", ".brbrb.", ".rb.br.", ".brbrb.", ".rbrbr.", "......."};
    // A quarter turn: from the rightmost circle point anticlockwise to the top.
    QTest::newRow("circle-fan-quarter")
        << 80 << corners(1, 1, 11, 11) << QSize(12, 12)
        << Setup([](Layer& l) { l.s.SetSlutGrad(99); })
        << QStringList{"............", "......bbr...", "......bbrrr.", "......bbrrr.",
                       "......bbbrbr", "......bbrbbr", "......bbbbbb", ".......rrrrr",
                       "............", "............", "............", "............"};
    // Each pixel shows the point of the step before; a curve's first pixel
    // is the last point of the curve before it, (1, 1) here.
    QTest::newRow("sine-curves") << 65 << corners(1, 1, 11, 8) << QSize(12, 9)
                                 << Setup([](Layer& l) {
                                        l.s.SetFunkBredde(4);
                                        l.s.SetFunkHojde(2);
                                        l.s.SetFrekvens(4);
                                    })
                                 << QStringList{"............", ".b.r...b....", "..r.r.....r.",
                                                ".....r...r..", "......r.r...", ".r.b...r....",
                                                "..b.b.....b.", ".....b...b..", "............"};
    // Where the cosine rounds to 0 (x = 2, 6, 10) the value stays: two
    // pixels side by side, nothing thrown off the curve.
    QTest::newRow("tangent-curves-hold-at-poles")
        << 65 << corners(0, 0, 12, 9) << QSize(12, 9) << Setup([](Layer& l) {
               l.s.SetFunkBredde(4);
               l.s.SetFunkHojde(1);
               l.s.SetFrekvens(3);
               l.s.SetFunktion(ftTangens);
           })
        << QStringList{".r...r...r..", "b...r...r...", "..bb..bb..bb",
                       ".b...b...b..", "r...b...b...", "..rr..rr..rr",
                       ".r...r...r..", "b...r...r...", "..bb..bb..bb"};
    // Drawn right to left: the colours start at the press point (10, 1).
    // Wider than a pixel: a square on every 4th column of the grid.
    QTest::newRow("colour-line-wide")
        << 50 << corners(1, 1, 11, 6) << QSize(12, 7) << Setup([](Layer& l) {
               l.bitmap.canvas().Pen.Width = 3;
               l.s.SetFrekvens(4);
           })
        << QStringList{"............", "...rrr......", "...rrr......", "...rrr.bbb..",
                       ".......bbb..", ".......bbb..", "............"};
    QTest::newRow("colour-line-right-to-left")
        << 50 << corners(10, 1, 1, 3) << QSize(12, 5) << Setup()
        << QStringList{"............", "........rbr.", "....rbrb....", "..rb........",
                       "............"};
}

void GeneratorTest::pictures() {
    QFETCH(int, toolNr);
    QFETCH(QRect, rect);
    QFETCH(QSize, size);
    QFETCH(Setup, setup);
    QFETCH(QStringList, expected);
    Layer l(size.width(), size.height());
    if (setup)
        setup(l);
    l.run(GeneratorFor(toolNr), rect.left(), rect.top(), rect.left() + rect.width(),
          rect.top() + rect.height());
    QVERIFY_PICTURE(l.image(), QPoint(0, 0), expected);
}

// With Frekvens 1 the dots fill the rectangle row by row, the colour
// changing at every pixel.
void GeneratorTest::dotsInEveryColour() {
    Layer l(12, 12);
    l.s.SetProduAntal(1);
    l.run(MakePrikker, 1, 1, 11, 11);
    int previous = -1;
    for (int y = 1; y < 11; ++y)
        for (int x = 1; x < 11; ++x) {
            const int blue = int(fromQRgb(l.image().pixel(x, y)) >> 16);
            QVERIFY2(blue > previous, qPrintable(QString("at %1, %2").arg(x).arg(y)));
            previous = blue;
        }
    QCOMPARE(previous, 255); // the 100th is the end colour
    // Nothing outside the rectangle.
    const QString all = ascii::Rows(l.image(), l.image().rect()).join(QString());
    QCOMPARE(all.count('.'), 144 - 100);
}

void GeneratorTest::clickDrawsNothing_data() {
    patternTools();
}

void GeneratorTest::clickDrawsNothing() {
    QFETCH(int, toolNr);
    for (TRepRet r : {rrVandret, rrLodret, rrKryds, rrDia1, rrDia2, rrDiaKryds}) {
        Layer l(5, 5);
        l.s.SetRepRetning(r);
        l.run(GeneratorFor(toolNr), 2, 2, 2, 2);
        QVERIFY_PICTURE(l.image(), QPoint(0, 0), {".....", ".....", ".....", ".....", "....."});
    }
}

void GeneratorTest::hugeSettingsFinish_data() {
    patternTools();
}

// Huge steps, passes and turns end after the figures that fit; nothing
// loops through the 32-bit range or overflows.
void GeneratorTest::hugeSettingsFinish() {
    QFETCH(int, toolNr);
    for (TRepRet r : {rrVandret, rrKryds, rrDia1, rrDia2}) {
        Layer l(300, 300);
        l.s.SetRepRetning(r);
        l.s.SetFrekvens(INT_MAX);
        l.s.SetProduAntal(INT_MAX);
        l.s.SetGrader(INT_MAX);
        l.s.SetFarveMetode(fmCol);
        l.run(GeneratorFor(toolNr), 10, 10, 290, 290);
        l.s.SetFrekvens(1);
        l.s.SetSlutGrad(0);
        l.run(GeneratorFor(toolNr), 290, 290, 10, 10);
    }
}

namespace {

// Every shrinking figure, drawn whether it reaches the layer or not: the
// reference the clipped run must match.
void everyShrinkingFigure(Layer& l, int toolNr, int x1, int y1, int x2, int y2) {
    PatternRun r(l.s, x1, y1, x2, y2, kRed, kBlue, l.seq, l.random, l.bitmap);
    FigureWalk& w = r.W;
    r.SetIntVal(w.MaxA());
    w.SetStartVal(FigureWalk::Shrinking);
    while (w.Fx1 < w.Fx2 && w.Fy1 < w.Fy2) {
        r.Can.Pen.Color = r.Can.Brush.Color = r.Next();
        if (toolNr == 62)
            r.Can.Rectangle(w.Fx1, w.Fy1, w.Fx2, w.Fy2);
        else
            r.Can.Ellipse(w.Fx1, w.Fy1, w.Fx2, w.Fy2);
        w.SetVal(FigureWalk::Shrinking);
    }
}

// Runs `draw`(toolNr, clipped, reference, x1, y1, x2, y2, i) for 300 random
// settings of tool `a` or `b`, with centres inside and far outside the
// rectangle, and compares the two layers after each.
template <typename Draw> void onRandomConcentricSettings(unsigned seed, int a, int b, Draw draw) {
    std::mt19937 chance(seed);
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(chance); };
    for (int i = 0; i < 300; ++i) {
        const int toolNr = pick(0, 1) ? a : b;
        const int x1 = pick(-30, 20), y1 = pick(-30, 20);
        const int x2 = x1 + pick(1, 60), y2 = y1 + pick(1, 60);
        // A third of the centres lie far out, where most figures miss the layer.
        auto centre = [&] { return pick(0, 2) ? pick(-400, 500) : pick(-3000, 3000); };
        const int cx = centre(), cy = centre(), f = pick(1, 3), pen = pick(1, 6);
        const int method = pick(fmRandom, fmCol), passes = pick(1, 5), colours = pick(0, 3);
        Layer clipped(16, 12), reference(16, 12);
        for (Layer* l : {&clipped, &reference}) {
            l->s.SetCentrumX(cx);
            l->s.SetCentrumY(cy);
            l->s.SetFrekvens(f);
            l->s.SetFarveMetode(TFarveMet(method));
            l->s.SetProduAntal(passes);
            l->s.SetUseMellem(colours & 1);
            l->s.SetAnvendDybde(colours & 2);
            l->bitmap.canvas().Pen.Width = pen;
        }
        draw(toolNr, clipped, reference, x1, y1, x2, y2, i);
        QVERIFY2(clipped.image() == reference.image(),
                 qPrintable(QString("tool %1 on %2,%3 %4,%5 centre %6,%7 F %8 pen %9")
                                .arg(toolNr)
                                .arg(x1)
                                .arg(y1)
                                .arg(x2)
                                .arg(y2)
                                .arg(cx)
                                .arg(cy)
                                .arg(f)
                                .arg(pen)));
    }
}

} // namespace

// Shrinking figures stop once they miss the layer. On random settings the
// picture is exactly that of drawing every figure.
void GeneratorTest::shrinkingEndsAtThePicture() {
    onRandomConcentricSettings(
        29, 62, 70,
        [](int toolNr, Layer& clipped, Layer& reference, int x1, int y1, int x2, int y2, int) {
            clipped.run(GeneratorFor(toolNr), x1, y1, x2, y2);
            everyShrinkingFigure(reference, toolNr, x1, y1, x2, y2);
        });
}

namespace {

// Every growing outline, drawn whether it reaches the layer or not: the
// reference the run that stops once none can must match.
void everyGrowingFigure(Layer& l, RandomSource& random, int toolNr, int x1, int y1, int x2,
                        int y2) {
    PatternRun r(l.s, x1, y1, x2, y2, kRed, kBlue, l.seq, random, l.bitmap);
    FigureWalk& w = r.W;
    const int width = r.Can.Pen.Width;
    if (toolNr == 71)
        r.Can.Pen.Width = std::max(width, 2);
    r.Can.Brush.Style = BrushStyle::Clear;
    r.SetIntVal(toolNr == 71 ? w.MaxA() + 2 : w.MaxA());
    w.SetStartVal(FigureWalk::Growing);
    auto draw = [&] {
        r.Can.Pen.Color = r.Next();
        if (toolNr == 63)
            r.Can.Rectangle(w.Fx1, w.Fy1, w.Fx2, w.Fy2);
        else
            r.Can.Ellipse(w.Fx1, w.Fy1, w.Fx2, w.Fy2);
    };
    while (w.Fx1 > w.SlutX1 || w.Fy1 > w.SlutY1 || w.Fx2 < w.SlutX2 || w.Fy2 < w.SlutY2) {
        draw();
        w.SetVal(FigureWalk::Growing);
    }
    draw();
    r.Can.Pen.Width = width;
    r.Can.Brush.Style = BrushStyle::Solid;
}

} // namespace

// Growing outlines stop once no later one can reach the layer. On random
// settings, with colours from a seeded source, the picture is exactly that of
// drawing every outline.
void GeneratorTest::growingEndsAtThePicture() {
    onRandomConcentricSettings(
        63, 63, 71,
        [](int toolNr, Layer& clipped, Layer& reference, int x1, int y1, int x2, int y2, int i) {
            RandomSource once{quint32(i)}, again{quint32(i)};
            PatternRun run(clipped.s, x1, y1, x2, y2, kRed, kBlue, clipped.seq, once,
                           clipped.bitmap);
            GeneratorFor(toolNr)(run);
            everyGrowingFigure(reference, again, toolNr, x1, y1, x2, y2);
        });
}

namespace {

// Every ray of the circle fan, drawn whether a later one covers it or not:
// the reference the run that draws each circle point's last ray must match.
void everyRay(Layer& l, RandomSource& random, int x1, int y1, int x2, int y2) {
    PatternRun r(l.s, x1, y1, x2, y2, kRed, kBlue, l.seq, random, l.bitmap);
    FigureWalk& w = r.W;
    const int width = r.Can.Pen.Width;
    r.Can.Pen.Width = std::max(width, 2);
    r.SetIntVal(r.S.Grader());
    w.SetStartVal(FigureWalk::CircleFan);
    const long long last = r.S.SlutGrad();
    while (w.FVinkel <= last) {
        r.Line(w.Fx1, w.Fy1, w.Fx2, w.Fy2);
        if (w.FVinkel + static_cast<long long>(r.S.Frekvens()) > last)
            break;
        w.SetVal(FigureWalk::CircleFan);
    }
    r.Can.Pen.Width = width;
}

} // namespace

// The circle fan turning round its circle several times, on random settings
// and with colours from a seeded source: the picture is exactly that of
// drawing every ray.
void GeneratorTest::circleFanDrawsEachPointsLastRay() {
    std::mt19937 chance(80);
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(chance); };
    for (int i = 0; i < 300; ++i) {
        const int x1 = pick(-10, 10), y1 = pick(-10, 10);
        const int x2 = x1 + pick(1, 40), y2 = y1 + pick(1, 40);
        const int grader = pick(3, 60), start = pick(-100, 100), turns = pick(0, 6);
        const int end = start + turns * grader + pick(0, grader), f = pick(1, 9);
        const int cx = pick(-50, 150), cy = pick(-50, 150), pen = pick(1, 3);
        const int method = pick(fmRandom, fmCol), passes = pick(1, 4);
        Layer drawn(20, 16), reference(20, 16);
        for (Layer* l : {&drawn, &reference}) {
            l->s.SetGrader(grader);
            l->s.SetStartGrad(start);
            l->s.SetSlutGrad(end);
            l->s.SetFrekvens(f);
            l->s.SetCentrumX(cx);
            l->s.SetCentrumY(cy);
            l->s.SetFarveMetode(TFarveMet(method));
            l->s.SetProduAntal(passes);
            l->bitmap.canvas().Pen.Width = pen;
        }
        RandomSource once{quint32(i)}, again{quint32(i)};
        PatternRun run(drawn.s, x1, y1, x2, y2, kRed, kBlue, drawn.seq, once, drawn.bitmap);
        MakeCirkelVifte(run);
        everyRay(reference, again, x1, y1, x2, y2);
        QVERIFY2(drawn.image() == reference.image(),
                 qPrintable(QString("%1,%2 %3,%4 Grader %5 from %6 to %7 F %8 centre %9,%10")
                                .arg(x1)
                                .arg(y1)
                                .arg(x2)
                                .arg(y2)
                                .arg(grader)
                                .arg(start)
                                .arg(end)
                                .arg(f)
                                .arg(cx)
                                .arg(cy)));
    }
}

ZK_TEST(GeneratorTest)
