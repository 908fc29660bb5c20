/*
 * Tests TTekstX by writing with it onto Bitmaps and comparing the pixels with pages built by
 * drawnPage, or by plain QPainter, in the fixed test font, where each character is kW by kH.
 * initTestCase first confirms those metrics, because every expected position in the data tables is
 * derived from them. The cases cover shortening with "...", alignment and margins, the accelerator
 * underline, the five states with their colours and shadow, the vertical and word-wrap writers,
 * restoring the brush, OnChange reports, Unicode fallback, and boxes or texts that are empty,
 * inverted or huge.
 */
#include "tst_tekstx.h"

#include "imagepic/text/tekstx.h"
#include "testprogram.h"
#include "textpage.h"

#include <QPainter>
#include <QTest>
#include <functional>

namespace {

// Writes `text` with `t` on a white page of w x h into (0, 0, w, h) in state 1.
QImage written(TTekstX& t, const QString& text, int w, int h, TRect* result = nullptr) {
    // The page is left as Bitmap creates it; the expected pages from drawnPage are white, so any
    // text drawn with a background would fail the compare.
    Bitmap b(w, h);
    // State 1 is the normal state in the statesAndShadow table: no offset and no shadow, so the
    // text lands exactly where alignment puts it.
    const TRect r = t.SkrivTekst(b.canvas(), Rect(0, 0, w, h), testFont(), text, 1);
    if (result)
        *result = r;
    return b.Image();
}

} // namespace

void TekstXTest::initTestCase() {
    // Without the font every pixel comparison fails for an unrelated reason, so this stops the run
    // with a clear message instead.
    QVERIFY2(testFontLoaded(), "the test font (fonts-dejavu-core) is missing");
    Bitmap b(1, 1);
    b.canvas().Font = testFont();
    // Nine letters at 8 pixels each must give exactly 72; the shortening table relies on widths
    // adding up with no rounding.
    QCOMPARE(b.canvas().TextWidth(QStringLiteral("abcdefghi")), 9 * kW);
    // "Fbjkgf" has ascenders and descenders, so the line height is the full 16 pixels.
    QCOMPARE(b.canvas().TextHeight(QStringLiteral("Fbjkgf")), kH);
}

void TekstXTest::shortening_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("bredde");
    QTest::addColumn<QString>("expected");
    QTest::newRow("fits-unchanged") << "abcdefghi" << 9 * kW << "abcdefghi";
    // A box 48 wide holds six characters, so three letters are kept and the three dots fill the
    // rest.
    QTest::newRow("nine-letters-in-a-box-for-six") << "abcdefghi" << 6 * kW << "abc...";
    // At 47 pixels "abc..." (48) no longer fits, so one more letter is dropped.
    QTest::newRow("one-pixel-short-of-six") << "abcdefghi" << 6 * kW - 1 << "ab...";
    // The two letters and the dots are kept even though 40 pixels exceed the 16-pixel box.
    QTest::newRow("under-three-kept-whole") << "abcdefghi" << 2 * kW << "ab...";
    // With zero width no letter is kept, only the dots.
    QTest::newRow("no-width") << "abcdefghi" << 0 << "...";
    // Each Danish letter is one QChar 8 pixels wide, so the result matches the plain ASCII row.
    QTest::newRow("danish-letters") << "æøåÆØÅæøå" << 6 * kW << "æøå...";
    const QString accent = QStringLiteral("e\u0301");
    // "e" plus U+0301 is two QChars but one character on screen; shortening counts it as one, so
    // six QChars come before the dots.
    QTest::newRow("combining-marks-stay-whole")
        << accent.repeated(9) << 6 * kW << accent.repeated(3) + "...";
}

void TekstXTest::shortening() {
    QFETCH(QString, text);
    QFETCH(int, bredde);
    QFETCH(QString, expected);
    TTekstX t;
    Bitmap b(1, 1);
    b.canvas().Font = testFont();
    t.SetCanvas(&b.canvas());
    // The box starts at x = 10, so the test data depends on bredde alone, the width, rather than
    // on the right edge.
    t.BeregnRekt(Rect(10, 0, 10 + bredde, 20));
    QCOMPARE(t.AfkortTekst(text), expected);
}

void TekstXTest::oneLineAlignment_data() {
    QTest::addColumn<int>("vandret");
    QTest::addColumn<int>("lodret");
    QTest::addColumn<QMargins>("margins");
    QTest::addColumn<QPoint>("at");
    // "Hej" is 24 x 16 in a 100 x 40 box.
    QTest::newRow("centred") << int(avCentrer) << int(alCentrer) << QMargins() << QPoint(38, 12);
    QTest::newRow("left-top") << int(avVenstre) << int(alOppe) << QMargins() << QPoint(0, 0);
    // Right and bottom leave 100 - 24 = 76 and 40 - 16 = 24.
    QTest::newRow("right-bottom") << int(avHojre) << int(alNede) << QMargins() << QPoint(76, 24);
    QTest::newRow("margins-move-the-box")
        << int(avVenstre) << int(alNede) << QMargins(10, 0, 0, 4) << QPoint(10, 20);
    QTest::newRow("margins-narrow-the-centre")
        << int(avCentrer) << int(alOppe) << QMargins(20, 3, 0, 0) << QPoint(48, 3);
}

void TekstXTest::oneLineAlignment() {
    QFETCH(int, vandret);
    QFETCH(int, lodret);
    QFETCH(QMargins, margins);
    QFETCH(QPoint, at);
    TTekstX t;
    t.SetAlignVandret(TAlignVandretX(vandret));
    t.SetAlignLodret(TAlignLodretX(lodret));
    t.SetMargenVenstre(margins.left());
    t.SetMargenOppe(margins.top());
    t.SetMargenHojre(margins.right());
    t.SetMargenNede(margins.bottom());
    TRect r;
    QCOMPARE(written(t, "Hej", 100, 40, &r), drawnPage(100, 40, {{"Hej", at.x(), at.y()}}));
    // The returned rectangle is the box minus the margins, whatever the alignment.
    QCOMPARE(r, Rect(margins.left(), margins.top(), 100 - margins.right(), 40 - margins.bottom()));
}

void TekstXTest::acceleratorIsUnderlinedAndOffset() {
    // "&Fil" left-aligned: "Fil" starts half an "&" (4 pixels) to the right,
    // and only the F carries an underline.
    TTekstX t;
    t.SetAlignVandret(avVenstre);
    t.SetAlignLodret(alOppe);
    t.SetGenkey(true);
    // The "&" is not drawn but still takes half its width, so "Fil" begins at x = 4.
    const QImage got = written(t, "&Fil", 60, 20);
    QCOMPARE(got, drawnPage(60, 20, {{"F", 4, 0, kBlack, true}, {"il", 4 + kW, 0}}));
    // Pixels black in the result but not in a plain "Fil" at the same place are the underline.
    const auto extra = pixelsOf(got, kBlack) - pixelsOf(drawnPage(60, 20, {{"Fil", 4, 0}}), kBlack);
    // The underline covers at least 7 of the F's 8 columns.
    QVERIFY(extra.size() >= kW - 1);
    for (const auto& p : extra)
        QVERIFY2(p.first >= 4 && p.first < 4 + kW, "the underline stays under the F");

    // A final "&" writes nothing; "&&" writes one underlined "&".
    QCOMPARE(written(t, "ab&", 60, 20), drawnPage(60, 20, {{"ab", 4, 0}}));
    // The escaped pair still begins 4 pixels in, like every text in this mode.
    QCOMPARE(written(t, "&&", 60, 20), drawnPage(60, 20, {{"&", 4, 0, kBlack, true}}));
}

void TekstXTest::statesAndShadow_data() {
    QTest::addColumn<int>("state");
    QTest::addColumn<QPoint>("offset");
    QTest::addColumn<uint>("colour");
    QTest::addColumn<bool>("shadow");
    // Only the inactive state draws a shadow: grey text with white ink one pixel down and right.
    QTest::newRow("inactive-grey-on-white-shadow") << 0 << QPoint(0, 0) << 0x808080u << true;
    QTest::newRow("normal") << 1 << QPoint(0, 0) << 0x0000FFu << false;
    // The active and pressed states shift the text by (1, 1) and use the active colour.
    QTest::newRow("active-moves-1-1") << 2 << QPoint(1, 1) << 0x00FF00u << false;
    QTest::newRow("over") << 3 << QPoint(0, 0) << 0xFF0000u << false;
    QTest::newRow("pressed-moves-1-1") << 4 << QPoint(1, 1) << 0x00FF00u << false;
}

void TekstXTest::statesAndShadow() {
    QFETCH(int, state);
    QFETCH(QPoint, offset);
    QFETCH(uint, colour);
    QFETCH(bool, shadow);
    TTekstX t;
    t.SetAlignVandret(avVenstre);
    t.SetAlignLodret(alOppe);
    t.SetFarveNormal(0x0000FF);
    t.SetFarveAktiv(0x00FF00);
    t.SetFarveOver(0xFF0000);
    const TColor paper = 0x404040; // neither text nor shadow colour
    Bitmap b(40, 30);
    b.Image().fill(QColor::fromRgb(toQRgb(paper)));
    // The box starts at (2, 3), so the state offset can be seen as a shift from that corner.
    const TRect r = t.SkrivTekst(b.canvas(), Rect(2, 3, 40, 30), testFont(), "Hx", state);

    // The glyph shape comes from a black page drawing at the same corner, and is then moved by the
    // state offset.
    const auto glyphs = pixelsOf(drawnPage(40, 30, {{"Hx", 2, 3}}), kBlack);
    const auto text = shifted(glyphs, offset.x(), offset.y());
    // Exactly the shape's pixels have the state colour, with none missing and none extra.
    QCOMPARE(pixelsOf(b.Image(), colour), text);
    // The shadow is the text shifted by (1, 1) and shows only where the text does not cover it.
    const auto shadowInk = shadow ? shifted(text, 1, 1) - text : QSet<QPair<int, int>>();
    // The paper is neither white nor a text colour, so every white pixel must be shadow.
    QCOMPARE(pixelsOf(b.Image(), kWhite), shadowInk);
    const QPoint moved = offset + (shadow ? QPoint(1, 1) : QPoint());
    // The returned rectangle moves with the state offset, plus (1, 1) more when a shadow is drawn.
    QCOMPARE(r, Rect(2 + moved.x(), 3 + moved.y(), 40 + moved.x(), 30 + moved.y()));
    // The inactive shadow is drawn while SkyggeTekst remains false.
    QVERIFY(!t.SkyggeTekst());
}

void TekstXTest::shadowPassShortensOnce() {
    // The text pass writes what the shadow pass shortened, not a second
    // shortening of it.
    TTekstX t;
    t.SetAlignVandret(avVenstre);
    t.SetAlignLodret(alOppe);
    t.SetSkyggeTekst(true);
    t.SetFarveSkygge(0x0000FF);
    // The box holds six characters, so both passes must write "abc...".
    const QImage got = written(t, "abcdefghi", 6 * kW, 20);
    // The blue shadow lies at (1, 1) under the black text at (0, 0); a second shortening would
    // make the text shorter than the shadow and fail the compare.
    QCOMPARE(got, drawnPage(6 * kW, 20, {{"abc...", 1, 1, 0x0000FF}, {"abc...", 0, 0}}));
}

void TekstXTest::vertical_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("lodret");
    QTest::addColumn<std::vector<Placed>>("expected");
    // "A" takes 16 rows, the space 8, so "B" starts at 24.
    QTest::newRow("space-is-half-a-line")
        << "A B" << 100 << int(alOppe) << std::vector<Placed>{{"A", 0, 0}, {"B", 0, 24}};
    // A line for "C" would end at 48, past the 40-pixel box, so writing stops after "B".
    QTest::newRow("stops-before-the-bottom")
        << "ABCD" << 40 << int(alOppe) << std::vector<Placed>{{"A", 0, 0}, {"B", 0, 16}};
    // "A" needs 16 rows in a 10-row box but is written anyway; "B" is not.
    QTest::newRow("first-always-written")
        << "AB" << 10 << int(alOppe) << std::vector<Placed>{{"A", 0, 0}};
    // 2 letters + a space: 40 pixels in 100, so 30 from the top.
    QTest::newRow("centred-by-summed-heights")
        << "A B" << 100 << int(alCentrer) << std::vector<Placed>{{"A", 0, 30}, {"B", 0, 54}};
    QTest::newRow("bottom-counts-every-character")
        << "AB" << 100 << int(alNede) << std::vector<Placed>{{"A", 0, 68}, {"B", 0, 84}};
    QTest::newRow("never-above-the-top")
        << "ABCDEFGH" << 40 << int(alNede) << std::vector<Placed>{{"A", 0, 0}, {"B", 0, 16}};
}

void TekstXTest::vertical() {
    QFETCH(QString, text);
    QFETCH(int, height);
    QFETCH(int, lodret);
    QFETCH(std::vector<Placed>, expected);
    TTekstX t;
    t.SetLodretTekst(true);
    t.SetAlignVandret(avVenstre);
    t.SetAlignLodret(TAlignLodretX(lodret));
    QCOMPARE(written(t, text, 30, height), drawnPage(30, height, expected));
}

void TekstXTest::wordWrap_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QSize>("box");
    QTest::addColumn<int>("linieAfstand");
    QTest::addColumn<std::vector<Placed>>("expected");
    const QSize twoWords(7 * kW, 100);
    QTest::newRow("space-at-the-break-dropped")
        << "abc def ghi" << twoWords << 0 << std::vector<Placed>{{"abc def", 0, 0}, {"ghi", 0, kH}};
    QTest::newRow("fits-on-one-line")
        << "abc def" << twoWords << 0 << std::vector<Placed>{{"abc def", 0, 0}};
    QTest::newRow("long-word-broken-between-characters")
        << "abcdefghij" << QSize(4 * kW, 100) << 0
        << std::vector<Placed>{{"abcd", 0, 0}, {"efgh", 0, kH}, {"ij", 0, 2 * kH}};
    QTest::newRow("line-distance-adds")
        << "abc def ghi" << twoWords << 4 << std::vector<Placed>{{"abc def", 0, 0}, {"ghi", 0, 20}};
    QTest::newRow("stops-at-the-first-line-below")
        << "abc def ghi jkl" << QSize(3 * kW, 40) << 0
        << std::vector<Placed>{{"abc", 0, 0}, {"def", 0, kH}};
    QTest::newRow("step-zero-stops")
        << "abc def ghi" << twoWords << -kH << std::vector<Placed>{{"abc def", 0, 0}};
    QTest::newRow("step-negative-stops")
        << "abc def ghi" << twoWords << -1000 << std::vector<Placed>{{"abc def", 0, 0}};
    QTest::newRow("character-wider-than-the-box")
        << "abc" << QSize(kW - 1, 100) << 0 << std::vector<Placed>{};
}

void TekstXTest::wordWrap() {
    QFETCH(QString, text);
    QFETCH(QSize, box);
    QFETCH(int, linieAfstand);
    QFETCH(std::vector<Placed>, expected);
    TTekstX t;
    t.SetOpdelTekst(true);
    t.SetLinieAfstand(linieAfstand);
    t.SetAlignVandret(avHojre); // the wrap writer ignores alignment
    t.SetAlignLodret(alNede);
    const QImage got = written(t, text, box.width(), box.height());
    QCOMPARE(got, drawnPage(box.width(), box.height(), expected));
}

void TekstXTest::brushComesBack() {
    // Each combination of brush style and writer gets a fresh TTekstX; writing may change the
    // brush, but it must come back with the same colour and style.
    for (BrushStyle style : {BrushStyle::Solid, BrushStyle::Clear, BrushStyle::Cross}) {
        for (bool vertical : {false, true}) {
            TTekstX t;
            t.SetLodretTekst(vertical);
            Bitmap b(40, 40);
            b.canvas().Brush = CanvasBrush{0x123456, style};
            t.SkrivTekst(b.canvas(), Rect(0, 0, 40, 40), testFont(), "ab", 1);
            QCOMPARE(b.canvas().Brush.Color, TColor(0x123456));
            QCOMPARE(b.canvas().Brush.Style, style);
        }
    }
}

void TekstXTest::onChange() {
    TTekstX t;
    int fired = 0;
    QObject* sender = nullptr;
    t.OnChange = [&](QObject* s) {
        ++fired;
        sender = s;
    };
    // Each of these thirteen setters reports once, passing t as the sender.
    const std::vector<std::function<void()>> reporting = {
        [&] { t.SetMargenVenstre(1); },      [&] { t.SetMargenNede(1); },
        [&] { t.SetAlignVandret(avHojre); }, [&] { t.SetAlignLodret(alNede); },
        [&] { t.SetLinieAfstand(2); },       [&] { t.SetGenkey(true); },
        [&] { t.SetLodretTekst(true); },     [&] { t.SetOpdelTekst(true); },
        [&] { t.SetFarveInaktiv(1); },       [&] { t.SetFarveSkygge(1); },
        [&] { t.SetSkyggeTekst(true); },     [&] { t.SetSkyggeDybdeL(2); },
        [&] { t.SetSkyggeDybdeV(2); }};
    for (const auto& set : reporting)
        set();
    QCOMPARE(fired, int(reporting.size()));
    QCOMPARE(sender, &t);

    fired = 0;
    // These three setters do not report.
    t.SetAktivVandret(3);
    t.SetAktivLodret(3);
    t.SetSkyggeInaktiv(false);
    QCOMPARE(fired, 0);
    Bitmap b(20, 20);
    // Writing an empty text reports nothing, while writing "a" below reports once.
    t.SkrivTekst(b.canvas(), Rect(0, 0, 20, 20), testFont(), "", 1);
    QCOMPARE(fired, 0);
    t.SkrivTekst(b.canvas(), Rect(0, 0, 20, 20), testFont(), "a", 1);
    QCOMPARE(fired, 1);
}

void TekstXTest::unicodeIsWrittenAsQtWritesIt_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("danish") << "Blåbærgrød ÆØÅ";
    QTest::newRow("combining-accent") << "Ame\u0301lie";
    // Greek code points, U+0370 among them, which the test font lacks, so drawing must use a
    // fallback font.
    QTest::newRow("not-in-the-font") << "A\u0370\u03CFB";
}

// Character by character (the accelerator and vertical writers) the text
// looks as Qt writes the whole line: nothing split, the same fallback.
void TekstXTest::unicodeIsWrittenAsQtWritesIt() {
    QFETCH(QString, text);
    TTekstX t;
    t.SetAlignVandret(avVenstre);
    t.SetAlignLodret(alOppe);
    // With Genkey on, the text begins 4 pixels in, as in the accelerator test, even when it holds
    // no "&".
    t.SetGenkey(true);
    const QImage got = written(t, text, 200, 20);
    QImage want(200, 20, QImage::Format_RGB32);
    want.fill(Qt::white);
    QPainter p(&want);
    p.setFont(testFont());
    p.setPen(Qt::black);
    // QPainter's y is the baseline; the ascent puts the top of the line at row 0, where TTekstX
    // writes it.
    p.drawText(4, QFontMetrics(testFont()).ascent(), text);
    p.end();
    QCOMPARE(got, want);
}

void TekstXTest::missingGlyphFallsBack() {
    // U+0370 is not in the test font but in DejaVu Sans: it is drawn from a
    // fallback font, not as the box of a character no font has.
    TTekstX t;
    t.SetAlignVandret(avVenstre);
    t.SetAlignLodret(alOppe);
    const QImage fallback = written(t, QStringLiteral("\u0370"), 20, 20);
    // The box drawn for a character no font has must differ from the fallback glyph.
    const QImage missing = written(t, QString::fromUcs4(U"\U0010FFFD"), 20, 20);
    QVERIFY(!pixelsOf(fallback, kBlack).isEmpty());
    QVERIFY(fallback != missing);
}

void TekstXTest::badInputNeverCrashes_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QRect>("box");
    QTest::addColumn<int>("writer"); // 0 one line, 1 vertical, 2 word wrap
    // 22 characters repeated 1500 times: 33000 characters with spaces and Danish letters.
    const QString huge = QStringLiteral("Lorem ipsum dolor æøå ").repeated(1500);
    // One word of 30000 characters with no space to break at.
    const QString oneWord = QStringLiteral("x").repeated(30000);
    for (int w = 0; w < 3; ++w) {
        const QByteArray n = QByteArray::number(w);
        QTest::newRow("empty-box-" + n) << "Hej" << QRect(10, 10, 0, 0) << w;
        // Negative width and height give a box whose right edge lies left of its left edge.
        QTest::newRow("inverted-box-" + n) << "Hej" << QRect(30, 30, -20, -20) << w;
        QTest::newRow("outside-the-page-" + n) << "Hej" << QRect(500, -300, 40, 40) << w;
        QTest::newRow("many-thousand-characters-" + n) << huge << QRect(0, 0, 200, 150) << w;
        QTest::newRow("one-long-word-" + n) << oneWord << QRect(0, 0, 200, 150) << w;
        QTest::newRow("only-spaces-" + n) << QString(500, ' ') << QRect(0, 0, 40, 150) << w;
        // Seven "&" characters are three escaped pairs and a final mark that writes nothing.
        QTest::newRow("only-marks-" + n) << "&&&&&&&" << QRect(0, 0, 40, 150) << w;
    }
}

void TekstXTest::badInputNeverCrashes() {
    QFETCH(QString, text);
    QFETCH(QRect, box);
    QFETCH(int, writer);
    TTekstX t;
    t.SetGenkey(true);
    t.SetLodretTekst(writer == 1);
    t.SetOpdelTekst(writer == 2);
    Bitmap b(200, 150);
    // Converted by edges, so the inverted box becomes left 30, right 10 unchanged.
    const TRect r = Rect(box.left(), box.top(), box.left() + box.width(), box.top() + box.height());
    // With no margins, no shadow and state 1, every writer returns the box it was given, however
    // odd.
    QCOMPARE(t.SkrivTekst(b.canvas(), r, testFont(), text, 1), r);
}

ZK_TEST(TekstXTest)

#include "moc_tst_tekstx.cpp"
