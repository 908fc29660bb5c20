/*
 * Tests the layout of lists of text lines: layoutTextLines places each line, and any extra text in
 * the smaller font after it, into TextPieces within a working rectangle; textObjectRect bounds
 * what was written; textAdvance measures lines and keeps long ones. Expected rectangles come from
 * the test font's fixed widths, 8 per character at 14 pixels and 6 at 10, so each row of data can
 * be traced by hand.
 */
#include "tst_textlines.h"

#include "imagepic/text/textlines.h"
#include "imagepic/textadvance.h"
#include "testfont.h"
#include "testprogram.h"

#include <QTest>

// Extra texts in the test font at 10 pixels: 6 wide, 11 high per character.
constexpr int kMerW = 6, kMerH = 11;

namespace {

TextLinesSettings settings(const QStringList& lines) {
    // Only the lines and the two fonts are set; every other field keeps its default, and each test
    // sets what it checks.
    TextLinesSettings s;
    s.TekstListe = lines;
    s.Font = testFont();
    s.MerFont = testFont(10);
    return s;
}

} // namespace

using Rects = QList<QRect>;

void TextLinesTest::lineGrid_data() {
    QTest::addColumn<bool>("autolinier");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("lodret");
    QTest::addColumn<int>("linieAfstand");
    QTest::addColumn<QList<int>>("tops"); // below Y1
    QTest::addColumn<int>("lineHeight");
    QTest::newRow("centred-26-down-16-apart")
        << true << 100 << int(alCentrer) << 0 << QList<int>{26, 42, 58} << 16;
    QTest::newRow("top") << true << 100 << int(alOppe) << 0 << QList<int>{0, 16, 32} << 16;
    // Bottom alignment starts them at 100 - 48 = 52.
    QTest::newRow("bottom") << true << 100 << int(alNede) << 0 << QList<int>{52, 68, 84} << 16;
    // Only two lines fit in 40 rows; they start at the top rather than being centred.
    QTest::newRow("two-fit-in-40") << true << 40 << int(alCentrer) << 0 << QList<int>{0, 16} << 16;
    QTest::newRow("exactly-three-from-the-top")
        << true << 48 << int(alNede) << 0 << QList<int>{0, 16, 32} << 16;
    QTest::newRow("line-distance-widens")
        << true << 100 << int(alCentrer) << 4 << QList<int>{20, 40, 60} << 20;
    // Without Autolinier the height is split into equal bands of 90 / 3 = 30, and the bottom
    // alignment does not move them.
    QTest::newRow("bands-of-30") << false << 90 << int(alNede) << 0 << QList<int>{0, 30, 60} << 30;
    QTest::newRow("zero-height") << true << 0 << int(alCentrer) << 0 << QList<int>{} << 0;
    // A line distance of -16 makes the step 0, so no line is laid out.
    QTest::newRow("step-zero") << true << 100 << int(alCentrer) << -16 << QList<int>{} << 0;
    QTest::newRow("step-negative") << true << 100 << int(alCentrer) << -40 << QList<int>{} << 0;
    // Bands of 2 / 3 of a pixel give no lines at all.
    QTest::newRow("bands-under-a-pixel") << false << 2 << int(alOppe) << 0 << QList<int>{} << 0;
}

void TextLinesTest::lineGrid() {
    QFETCH(bool, autolinier);
    QFETCH(int, height);
    QFETCH(int, lodret);
    QFETCH(int, linieAfstand);
    QFETCH(QList<int>, tops);
    QFETCH(int, lineHeight);
    TextLinesSettings s = settings({"Fbjkgf", "ab", "æøå"});
    s.Autolinier = autolinier;
    s.AlignLodret = TAlignLodretX(lodret);
    s.LinieAfstand = linieAfstand;
    const TRect w = Rect(5, 10, 200, 10 + height);
    const TextLinesLayout l = layoutTextLines(s, w);
    QCOMPARE(int(l.Pieces.size()), tops.size());
    QCOMPARE(l.MerLines, tops.size());
    for (int i = 0; i < tops.size(); ++i) {
        const TextPiece& p = l.Pieces[i];
        QCOMPARE(p.Tekst, s.TekstListe[i]);
        QVERIFY(!p.Mer);
        // Each piece is exactly as wide as its text: characters times 8.
        const int width = kW * int(p.Tekst.size());
        QCOMPARE(p.R, Rect(5, 10 + tops[i], 5 + width, 10 + tops[i] + lineHeight));
    }
    // When the lines are not set in one row, the working rectangle is returned unchanged.
    QCOMPARE(l.Working, w);
}

void TextLinesTest::extraTextAfterItsLine_data() {
    QTest::addColumn<int>("vandret");
    QTest::addColumn<QString>("mer");
    QTest::addColumn<Rects>("expected"); // main, then extra
    // "Hej" is 24 wide at X1 = 50, its line 16 high at Y1 = 0; "²3" 12 wide
    // and raised by 4.
    const QRect merAt(50 + 24, -4, 2 * kMerW, kMerH);
    QTest::newRow("left-follows-at-x1+w")
        << int(avVenstre) << "²3" << Rects{QRect(50, 0, 24, 16), merAt};
    QTest::newRow("centre-pair-on-the-line")
        << int(avCentrer) << "²3"
        << Rects{QRect(50 - 12, 0, 24 + 12, 16), QRect(50 - 12 + 24, -4, 24, kMerH)};
    QTest::newRow("right-pair-ends-at-the-line-edge")
        << int(avHojre) << "²3" << Rects{QRect(50 - 12, 0, 24, 16), merAt.translated(-12, 0)};
    QTest::newRow("empty-extra-writes-the-line-alone")
        << int(avCentrer) << "" << Rects{QRect(50, 0, 24, 16)};
}

void TextLinesTest::extraTextAfterItsLine() {
    QFETCH(int, vandret);
    QFETCH(QString, mer);
    QFETCH(Rects, expected);
    TextLinesSettings s = settings({"Hej"});
    s.AnvendMerFont = true;
    s.MerTekst = QStringList{mer};
    s.AlignVandret = TAlignVandretX(vandret);
    s.AlignLodret = alOppe;
    const TextLinesLayout l = layoutTextLines(s, Rect(50, 0, 300, 100));
    QCOMPARE(int(l.Pieces.size()), expected.size());
    for (int i = 0; i < expected.size(); ++i) {
        QCOMPARE(l.Pieces[i].R.toQRect(), expected[i]);
        // Only the second piece is flagged as extra text.
        QCOMPARE(l.Pieces[i].Mer, i == 1);
    }
}

void TextLinesTest::singleRow_data() {
    QTest::addColumn<int>("vandret");
    QTest::addColumn<int>("shift");
    // Three lines of 16 with extras of 6, 10 apart: the row is 3 * 32 = 96
    // pixels from X1 = 0 (the last gap included), in a box 200 wide.
    QTest::newRow("centred-by-half-the-free-space") << int(avCentrer) << 52;
    QTest::newRow("right-by-all-of-it") << int(avHojre) << 104;
    QTest::newRow("left-stays") << int(avVenstre) << 0;
}

void TextLinesTest::singleRow() {
    QFETCH(int, vandret);
    QFETCH(int, shift);
    TextLinesSettings s = settings({"ab", "cd", "ef"});
    // SomEnLinie lays the lines side by side in one row instead of one under another.
    s.AnvendMerFont = s.SomEnLinie = true;
    s.MerTekst = QStringList{"1", "2", "3"};
    s.AlignVandret = TAlignVandretX(vandret);
    s.LinieAfstand = 10;
    // 26 per line with the gap; 78 in 100 leaves 11 above.
    const TextLinesLayout l = layoutTextLines(s, Rect(0, 0, 200, 100));
    QCOMPARE(int(l.Pieces.size()), 6);
    QCOMPARE(l.MerLines, 3);
    QCOMPARE(l.Working, Rect(shift, 11, 200, 11 + 26));
    for (int i = 0; i < 3; ++i) {
        // Each step along the row is 16 for the line, 6 for its extra and 10 of gap: 32.
        const int x = shift + i * 32;
        QCOMPARE(l.Pieces[2 * i].R, Rect(x, 11, x + 16, 37));
        // Each extra is 6 wide, sits right after its line and is raised 4 to y = 7.
        QCOMPARE(l.Pieces[2 * i + 1].R, Rect(x + 16, 7, x + 16 + kMerW, 7 + kMerH));
    }
    // The object rectangle follows the row.
    std::vector<TRect> written;
    for (const TextPiece& p : l.Pieces)
        written.push_back(p.R);
    // The object rectangle runs from the row's start to the last extra's right edge, 2 * 32 + 16 +
    // 6 = 86 further, and from the raised extras at 7 down to 37.
    QCOMPARE(textObjectRect(l.Working, written, false, 1), Rect(shift, 7, shift + 86, 37));
}

void TextLinesTest::objectRect_data() {
    QTest::addColumn<Rects>("written");
    QTest::addColumn<bool>("shadow");
    QTest::addColumn<int>("aktiv");
    QTest::addColumn<QRect>("expected");
    const QRect w(10, 10, 100, 50);
    QTest::newRow("farthest-edges")
        << Rects{{10, 20, 30, 16}, {10, 36, 60, 16}} << false << 1 << QRect(10, 10, 60, 42);
    QTest::newRow("shadow-widens-right")
        << Rects{{10, 20, 30, 16}} << true << 2 << QRect(10, 10, 32, 26);
    QTest::newRow("shadow-with-negative-offset-widens-left")
        << Rects{{10, 20, 30, 16}} << true << -2 << QRect(8, 10, 32, 26);
    QTest::newRow("text-past-the-top-left-is-inside")
        << Rects{{4, 6, 30, 16}} << false << 1 << QRect(4, 6, 30, 16);
    // With nothing written, the result is an empty rectangle at the working corner.
    QTest::newRow("nothing-written") << Rects{} << false << 1 << QRect(10, 10, 0, 0);
}

void TextLinesTest::objectRect() {
    QFETCH(Rects, written);
    QFETCH(bool, shadow);
    QFETCH(int, aktiv);
    QFETCH(QRect, expected);
    std::vector<TRect> rects;
    for (const QRect& r : written)
        rects.push_back(Rect(r.left(), r.top(), r.left() + r.width(), r.top() + r.height()));
    const TRect o = textObjectRect(Rect(10, 10, 110, 60), rects, shadow, aktiv);
    QCOMPARE(o, Rect(expected.left(), expected.top(), expected.left() + expected.width(),
                     expected.top() + expected.height()));
}

// A long line's kept advance is given again only for the same font and the
// same characters: a line changed after it was measured, or the same line in
// another size, is measured anew.
void TextLinesTest::keptAdvanceFollowsFontAndText() {
    // The measurements below run while kept exists.
    const TextAdvanceKept kept;
    QString line(300, QLatin1Char('W'));
    QCOMPARE(textAdvance(testFont(), line), 300 * kW);
    // The same 300 characters at 10 pixels are measured at 6 each, not given the 14-pixel result.
    QCOMPARE(textAdvance(testFont(10), line), 300 * kMerW);
    const QString measured = line;
    // The line changes after it was measured, so the earlier measurement must not be given for it.
    line.append(QLatin1Char('W'));
    QCOMPARE(textAdvance(testFont(), line), 301 * kW);
    // The unchanged copy still measures 300 characters.
    QCOMPARE(textAdvance(testFont(), measured), 300 * kW);
    // A shorter prefix of the line is measured on its own: 299 * 8.
    QCOMPARE(textAdvance(testFont(), line.left(299)), 299 * kW);
}

ZK_TEST(TextLinesTest)

#include "moc_tst_textlines.cpp"
