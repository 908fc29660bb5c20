#include "imagepic/patterns/coloursequence.h"
#include "testprogram.h"
#include "testrandom.h"
#include "tst_patterns.h"

#include <QTest>
#include <climits>
#include <functional>
#include <random>

namespace {

using Colours = QList<quint32>;

struct Property {
    std::function<void(PatternSettings&, int)> set;
    std::function<int(const PatternSettings&)> get;
};

const Property kForced[] = {
    {&PatternSettings::SetProduAntal, &PatternSettings::ProduAntal},
    {&PatternSettings::SetFrekvens, &PatternSettings::Frekvens},
    {&PatternSettings::SetGrader, &PatternSettings::Grader},
    {&PatternSettings::SetFunkBredde, &PatternSettings::FunkBredde},
    {&PatternSettings::SetFunkHojde, &PatternSettings::FunkHojde},
};

Colours take(ColourSequence& seq, int n) {
    Colours out;
    for (int i = 0; i < n; ++i)
        out << seq.GetFarve();
    return out;
}

} // namespace

void PatternSettingsTest::initialValues() {
    const PatternSettings s;
    QCOMPARE(s.MellemFarve(), TColor(255));
    QVERIFY(!s.UseMellem() && !s.AnvendDybde() && !s.MinColDim());
    QCOMPARE(QList<int>({s.ProduAntal(), s.Frekvens(), s.Grader(), s.StartGrad(), s.SlutGrad()}),
             QList<int>({1, 1, 400, 0, 399}));
    QCOMPARE(QList<int>({s.CentrumX(), s.CentrumY(), s.FunkBredde(), s.FunkHojde()}),
             QList<int>({50, 50, 20, 20}));
    QCOMPARE(QList<int>({s.FarveMetode(), s.RepRetning(), s.Funktion(), s.FadeStregType()}),
             QList<int>({fmRandom, rrVandret, ftSinus, ftRektangel}));
    QCOMPARE(QList<int>({s.StartDybde(), s.SlutDybde(), s.MelDybde()}), QList<int>({50, 30, 20}));
}

void PatternSettingsTest::settersForceAtLeastOne_data() {
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("stored");
    QTest::newRow("zero") << 0 << 1;
    QTest::newRow("negative") << -7 << 1;
    QTest::newRow("lowest") << INT_MIN << 1;
    QTest::newRow("one") << 1 << 1;
    QTest::newRow("large") << INT_MAX << INT_MAX;
}

void PatternSettingsTest::settersForceAtLeastOne() {
    QFETCH(int, value);
    QFETCH(int, stored);
    for (const Property& p : kForced) {
        PatternSettings s;
        p.set(s, value);
        QCOMPARE(p.get(s), stored);
    }
    PatternSettings s;
    s.SetStartGrad(-5); // angles and centres are stored as given
    s.SetCentrumX(-20);
    QCOMPARE(s.StartGrad(), -5);
    QCOMPARE(s.CentrumX(), -20);
}

void ColourSequenceTest::intervalLengths_data() {
    QTest::addColumn<int>("afstand");
    QTest::addColumn<int>("produAntal");
    QTest::addColumn<int>("frekvens");
    QTest::addColumn<bool>("useMellem");
    QTest::addColumn<int>("repAntal");
    QTest::addColumn<qlonglong>("prodAntal");
    QTest::newRow("afstand-100") << 100 << 1 << 1 << false << 100 << 1LL;
    QTest::newRow("afstand-100-middle") << 100 << 1 << 1 << true << 50 << 2LL;
    QTest::newRow("three-passes-step-2") << 100 << 3 << 2 << false << 16 << 3LL;
    QTest::newRow("shorter-than-passes-gives-1") << 3 << 5 << 1 << false << 1 << 5LL;
    QTest::newRow("zero-length-gives-1") << 0 << 1 << 1 << true << 1 << 2LL;
    QTest::newRow("huge-passes-no-overflow")
        << 100 << INT_MAX << INT_MAX << true << 1 << 2LL * INT_MAX;
}

void ColourSequenceTest::intervalLengths() {
    QFETCH(int, afstand);
    QFETCH(int, produAntal);
    QFETCH(int, frekvens);
    QFETCH(bool, useMellem);
    PatternSettings s;
    s.SetProduAntal(produAntal);
    s.SetUseMellem(useMellem);
    HighestRandom random;
    ColourSequence seq;
    seq.Begin(s, kBlack, kWhite, random);
    seq.SetIntVal(afstand, frekvens);
    QTEST(seq.RepAntal(), "repAntal");
    QTEST(qlonglong(seq.ProdAntal()), "prodAntal");
    QCOMPARE(seq.IntCount(), 1);
}

void ColourSequenceTest::colours_data() {
    QTest::addColumn<int>("method");
    QTest::addColumn<quint32>("start");
    QTest::addColumn<quint32>("end");
    QTest::addColumn<bool>("useMellem");
    QTest::addColumn<bool>("depth");
    QTest::addColumn<int>("afstand");
    QTest::addColumn<Colours>("expected");
    const quint32 black = 0, white = 0xFFFFFF, red = 0x0000FF, blue = 0xFF0000;
    // 255 / 2 = 127.5 per step, truncated; the first colour of each interval is exact.
    QTest::newRow("interval-black-white-and-back")
        << int(fmInterval) << black << white << false << false << 3
        << Colours{black, 0x7F7F7F, white, white, 0x7F7F7F, black, black};
    // The step is added before the colour is returned, and halfway between the
    // two numbers is a grey, not a mixture of red and blue.
    QTest::newRow("whole-numbers-red-blue") << int(fmCol) << red << blue << false << false << 2
                                            << Colours{0x7F8080, blue, 0x7F8080, red, 0x7F8080};
    // Through red as the middle colour: start, middle, end, middle, start.
    QTest::newRow("interval-through-middle")
        << int(fmInterval) << black << white << true << false << 6
        << Colours{black, 0x00007F, red, red, 0x7F7FFF, white,
                   white, 0x7F7FFF, red, red, 0x00007F, black};
    QTest::newRow("whole-numbers-through-middle")
        << int(fmCol) << black << white << true << false << 4
        << Colours{0x80, red, 0x80007F, white, 0x80007F, red, 0x80, black};
    // The ends drift toward each other (start +127, end -76 per interval) and
    // cross; the channels stop at 0 and 255.
    QTest::newRow("depth-drifts-and-clamps")
        << int(fmInterval) << black << white << false << true << 2
        << Colours{black, white, 0xB3B3B3, 0x7F7F7F, 0xFEFEFE, 0x676767, 0x1B1B1B, white};
    // With the highest random value: one below the interpolated colour.
    QTest::newRow("random-below-interpolated")
        << int(fmRanInt) << black << white << false << false << 3
        << Colours{0x7E7E7E, 0xFEFEFE, 0xFEFEFE, 0x7E7E7E, 0, 0};
    QTest::newRow("random-box-top-left-out") << int(fmRandom) << black << white << false << false
                                             << 2 << Colours{0xFEFEFE, 0xFEFEFE, 0xFEFEFE};
}

void ColourSequenceTest::colours() {
    QFETCH(int, method);
    QFETCH(quint32, start);
    QFETCH(quint32, end);
    QFETCH(bool, useMellem);
    QFETCH(bool, depth);
    QFETCH(int, afstand);
    QFETCH(Colours, expected);
    PatternSettings s;
    s.SetFarveMetode(TFarveMet(method));
    s.SetUseMellem(useMellem);
    s.SetAnvendDybde(depth);
    HighestRandom random;
    ColourSequence seq;
    seq.Begin(s, start, end, random);
    seq.SetIntVal(afstand, 1);
    QCOMPARE(take(seq, int(expected.size())), expected);
}

void ColourSequenceTest::randomColoursStayInTheirBox() {
    PatternSettings s;
    RandomSource random(7);
    ColourSequence seq;
    seq.Begin(s, 0x402010, 0x102040, random);
    seq.SetIntVal(50, 1);
    for (quint32 c : take(seq, 200)) {
        QVERIFY((c & 0xFF) >= 0x10 && (c & 0xFF) < 0x40);
        QCOMPARE((c >> 8) & 0xFF, 0x20u); // no width: always the one value
        QVERIFY((c >> 16) >= 0x10 && (c >> 16) < 0x40);
    }
}

// Skipping n colours leaves the sequence, and the random source, where
// taking them would: the colours after are the same. Every method, with and
// without the middle colour and the drift, across interval ends and far past
// the point where the drifting ends settle.
void ColourSequenceTest::skipIsTakingWithoutTheColours() {
    const long long counts[] = {1, 2, 5, 6, 37, 1000, 4099, 100003};
    for (int method = fmRandom; method <= fmCol; ++method)
        for (int variant = 0; variant < 4; ++variant)
            for (long long n : counts) {
                PatternSettings s;
                s.SetFarveMetode(TFarveMet(method));
                s.SetUseMellem(variant & 1);
                s.SetAnvendDybde(variant & 2);
                s.SetProduAntal(3);
                s.SetMellemFarve(0x30C020);
                RandomSource takenRandom{quint32(n)}, skippedRandom{quint32(n)};
                ColourSequence taken, skipped;
                taken.Begin(s, 0x10E040, 0xF02090, takenRandom);
                skipped.Begin(s, 0x10E040, 0xF02090, skippedRandom);
                taken.SetIntVal(40, 1);
                skipped.SetIntVal(40, 1);
                take(taken, 3);
                take(skipped, 3);
                take(taken, int(n));
                skipped.Skip(n);
                QVERIFY2(take(taken, 30) == take(skipped, 30),
                         qPrintable(
                             QString("method %1 variant %2 n %3").arg(method).arg(variant).arg(n)));
            }
}

// The interpolated colours, k steps into an interval of d + 1, are
// from + (to - from) * k / d per channel, truncated and clamped: on random
// ends and lengths up to the largest, at random places (reached by Skip)
// and up to the interval's end, the same as that formula in doubles.
void ColourSequenceTest::interpolationIsTheExactQuotient() {
    std::mt19937 chance(91);
    auto pick = [&](long long lo, long long hi) {
        return std::uniform_int_distribution<long long>(lo, hi)(chance);
    };
    for (int i = 0; i < 300; ++i) {
        const TColor start = TColor(pick(0, 0xFFFFFF)), end = TColor(pick(0, 0xFFFFFF));
        const int afstand = int(pick(0, 2) ? pick(1, 5000) : pick(1, INT_MAX));
        PatternSettings s;
        s.SetFarveMetode(fmInterval);
        HighestRandom random;
        ColourSequence seq;
        seq.Begin(s, start, end, random);
        seq.SetIntVal(afstand, 1);
        const long long rep = seq.RepAntal(), d = std::max<long long>(rep - 1, 1);
        const long long from = pick(0, std::max<long long>(rep - 60, 0));
        seq.Skip(from);
        for (long long k = from; k < std::min(rep, from + 60); ++k) {
            auto channel = [&](int shift) {
                const int a = int((start >> shift) & 255), b = int((end >> shift) & 255);
                const double v = a + double(b - a) * double(k) / double(d);
                return quint32(v < 0 ? 0 : v > 255 ? 255 : int(v)) << shift;
            };
            QCOMPARE(seq.GetFarve(), channel(0) | channel(8) | channel(16));
        }
    }
}

ZK_TEST(PatternSettingsTest)
ZK_TEST(ColourSequenceTest)

// The meta-objects of every class in tst_patterns.h.
#include "moc_tst_patterns.cpp"
