/*
 * Exercises Canvas drawing on Bitmap pictures: line ends, rectangle edges, inverting figures,
 * dotted and hatched styles, flood fills, stretching and copying between pictures, text output and
 * the BGR colour layout. Most checks read the result back pixel by pixel, with inked() collecting
 * everything that is not white and fillNoise() giving a varied background so that inversions and
 * overwrites show. Each slot builds its own Bitmap, so no state passes between slots, and each
 * _data slot feeds rows through QTest columns to the slot of the same name. The long-text case
 * compares against the same line drawn by QPainter without antialiasing.
 */
#include "imagepic/bitmap.h"
#include "imagepic/checkedint.h"
#include "testfont.h"
#include "testprogram.h"

#include <QPainter>
#include <QTest>
#include <functional>

namespace {

// Pixels of `b` that differ from white, as a set of (x, y).
QSet<QPair<int, int>> inked(const Bitmap& b) {
    // The tests that count pixels rely on a fresh Bitmap being all white, so on such a bitmap the
    // set holds exactly the drawn pixels.
    QSet<QPair<int, int>> s;
    for (int y = 0; y < b.Height(); ++y)
        for (int x = 0; x < b.Width(); ++x)
            if (b.canvas().Pixel(x, y) != kWhite)
                s.insert({x, y});
    return s;
}

// A picture with some variety, so an inversion cannot pass by accident.
void fillNoise(Bitmap& b) {
    for (int y = 0; y < b.Height(); ++y) {
        // The cast treats each scan line as 32-bit pixels; pixel (3, 2), for example, gets
        // qRgb(111, 22, 6).
        auto* line = reinterpret_cast<QRgb*>(b.Image().scanLine(y));
        for (int x = 0; x < b.Width(); ++x)
            line[x] = qRgb((x * 37) & 255, (y * 11) & 255, (x * y) & 255);
    }
}

} // namespace

class CanvasTest : public QObject {
    Q_OBJECT
private slots:
    void lineLeavesOutItsEndPixel_data();
    void lineLeavesOutItsEndPixel();
    void rectangleRightAndBottomOutside();
    void solidRectanglesCoverTheirArea_data();
    void solidRectanglesCoverTheirArea();
    void invertedFigureTwiceRestores_data();
    void invertedFigureTwiceRestores();
    void focusRectIsDottedAndXor();
    void dottedPenSkipsPixels();
    void curvesStayInsideTheirBox();
    void floodFills();
    void hatchBrushLeavesGaps();
    void copyRectShrinksByAveraging();
    void copyRectClipsToTheTarget();
    void stretchComputesOnlyWhatShows();
    void textIsDrawnAndMeasured();
    void longTextIsDrawnAsAWhole_data();
    void longTextIsDrawnAsAWhole();
    void colourLayoutIsBgr();
};

void CanvasTest::lineLeavesOutItsEndPixel_data() {
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<int>("count");
    QTest::addColumn<QPoint>("last");
    // Each row gives the end points, how many pixels get ink and the inked pixel next to the end:
    // from (1, 1) to (5, 1) inks x = 1..4, four pixels, the last at (4, 1).
    QTest::newRow("horizontal") << QPoint(1, 1) << QPoint(5, 1) << 4 << QPoint(4, 1);
    QTest::newRow("leftwards") << QPoint(5, 1) << QPoint(1, 1) << 4 << QPoint(2, 1);
    QTest::newRow("vertical") << QPoint(2, 0) << QPoint(2, 6) << 6 << QPoint(2, 5);
    QTest::newRow("diagonal") << QPoint(0, 0) << QPoint(4, 4) << 4 << QPoint(3, 3);
    // With a count of 0 the last point is never read, so QPoint() only fills the column.
    QTest::newRow("same-point-draws-nothing") << QPoint(3, 3) << QPoint(3, 3) << 0 << QPoint();
}

void CanvasTest::lineLeavesOutItsEndPixel() {
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    QFETCH(int, count);
    QFETCH(QPoint, last);
    Bitmap b(10, 10);
    b.canvas().MoveTo(from.x(), from.y());
    b.canvas().LineTo(to.x(), to.y());
    const auto s = inked(b);
    QCOMPARE(s.size(), count);
    QVERIFY(!s.contains({to.x(), to.y()}));
    if (count)
        QVERIFY(s.contains({last.x(), last.y()}));
    // The pen position moves to the end point even when no pixel is drawn.
    QCOMPARE(b.canvas().PenPos(), to);
}

void CanvasTest::rectangleRightAndBottomOutside() {
    Bitmap b(8, 8);
    Canvas& c = b.canvas();
    c.Brush.Color = 0x0000FF;
    // Right and bottom are exclusive, so the frame spans x 1..4 and y 1..3, and the blue brush
    // fills the inside, (2, 2) and (3, 2).
    c.Rectangle(1, 1, 5, 4);
    QCOMPARE(c.Pixel(1, 1), kBlack);
    QCOMPARE(c.Pixel(4, 3), kBlack);
    QCOMPARE(c.Pixel(5, 1), kWhite);
    QCOMPARE(c.Pixel(1, 4), kWhite);
    QCOMPARE(c.Pixel(2, 2), TColor(0x0000FF));
    // All 4 x 3 pixels of the box count as inked: 10 black frame pixels plus 2 blue ones.
    QCOMPARE(inked(b).size(), 12);

    Bitmap swapped(8, 8);
    swapped.canvas().Brush.Color = 0x0000FF;
    swapped.canvas().Rectangle(5, 4, 1, 1); // corners in any order
    QCOMPARE(swapped.Image(), b.Image());
}

void CanvasTest::solidRectanglesCoverTheirArea_data() {
    QTest::addColumn<bool>("invert");
    QTest::addColumn<bool>("fillRect"); // FillRect rather than Rectangle
    QTest::addColumn<QRect>("corners"); // as (x1, y1) and (x2, y2)
    QTest::addColumn<QRect>("covered");
    // inside covers x 3..22 and y 4..13; past reaches beyond every edge and must clip to the whole
    // 30 x 20 picture.
    const QRect inside(3, 4, 20, 10), past(-5, -5, 100, 100), all(0, 0, 30, 20);
    for (bool invert : {false, true}) {
        const char* mode = invert ? "not" : "copy";
        QTest::addRow("rectangle-%s", mode) << invert << false << inside << inside;
        QTest::addRow("rectangle-past-the-edges-%s", mode) << invert << false << past << all;
        // Without a pen the fill leaves out the right and bottom edge.
        QTest::addRow("fillrect-%s", mode) << invert << true << inside << inside;
        QTest::addRow("fillrect-past-the-edges-%s", mode) << invert << true << past << all;
    }
}

// A solid pen and brush of one colour, or a solid brush alone: every covered
// pixel once, the rest untouched, and pixels shared with a copy stay the copy's.
void CanvasTest::solidRectanglesCoverTheirArea() {
    QFETCH(bool, invert);
    QFETCH(bool, fillRect);
    QFETCH(QRect, corners);
    QFETCH(QRect, covered);
    Bitmap b(30, 20);
    fillNoise(b);
    const QImage before = b.Image().copy();
    // An implicit share of the pixels before drawing; if it still equals `before` afterwards,
    // drawing wrote into its own copy rather than into shared data.
    const QImage shared = b.Image();
    Canvas& c = b.canvas();
    c.Pen.Mode = invert ? PenMode::Not : PenMode::Copy;
    // TColor keeps blue in the high byte, so 0x3366CC is red 0xCC, green 0x66, blue 0x33, which is
    // 0xFFCC6633 as a QRgb.
    c.Pen.Color = c.Brush.Color = 0x3366CC;
    QList<QRect> told;
    // Records every change notice, so the final check can require exactly one notice carrying the
    // clipped area.
    c.OnChange = [&](const QRect& r) { told << r; };
    if (fillRect)
        c.FillRect(corners);
    else
        c.Rectangle(corners.left(), corners.top(), corners.right() + 1, corners.bottom() + 1);
    QImage expected = before;
    for (int y = covered.top(); y <= covered.bottom(); ++y)
        for (int x = covered.left(); x <= covered.right(); ++x)
            expected.setPixel(x, y, invert ? before.pixel(x, y) ^ 0x00FFFFFFu : 0xFFCC6633u);
    QCOMPARE(b.Image(), expected);
    QCOMPARE(shared, before);
    QCOMPARE(told, QList<QRect>({covered}));
}

void CanvasTest::invertedFigureTwiceRestores_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("style");
    QTest::addColumn<std::function<void(Canvas&)>>("draw");
    // The last point repeats the first.
    const QPoint poly[] = {{3, 3}, {40, 8}, {20, 35}, {45, 30}, {3, 3}};
    using F = std::function<void(Canvas&)>;
    const QList<QPair<const char*, F>> figures = {
        {"line", [](Canvas& c) { c.MoveTo(2, 40), c.LineTo(45, 3); }},
        {"rectangle", [](Canvas& c) { c.Rectangle(5, 5, 40, 30); }},
        {"ellipse", [](Canvas& c) { c.Ellipse(4, 6, 44, 38); }},
        {"arc", [](Canvas& c) { c.Arc(4, 6, 44, 38, 44, 6, 4, 38); }},
        {"roundrect", [](Canvas& c) { c.RoundRect(4, 6, 44, 38, 10, 8); }},
        {"polygon", [poly](Canvas& c) { c.Polygon(poly, 4); }},
        {"polyline", [poly](Canvas& c) { c.Polyline(poly, 5); }},
    };
    for (const auto& f : figures) {
        // Each figure is tried thin, dotted and five pixels wide, all with a solid brush.
        QTest::addRow("%s-thin", f.first) << 1 << int(PenStyle::Solid) << f.second;
        QTest::addRow("%s-dotted", f.first) << 1 << int(PenStyle::Dot) << f.second;
        QTest::addRow("%s-thick", f.first) << 5 << int(PenStyle::Solid) << f.second;
    }
}

void CanvasTest::invertedFigureTwiceRestores() {
    QFETCH(int, width);
    QFETCH(int, style);
    QFETCH(std::function<void(Canvas&)>, draw);
    Bitmap b(50, 45);
    fillNoise(b);
    const QImage before = b.Image().copy();
    Canvas& c = b.canvas();
    c.Pen.Mode = PenMode::Not;
    c.Pen.Width = width;
    c.Pen.Style = PenStyle(style);
    c.Brush.Style = BrushStyle::Solid;
    draw(c);
    // Guards against a figure that draws nothing, which would pass the restore check trivially.
    QVERIFY(b.Image() != before);
    draw(c);
    // NOT applied twice gives back every pixel, so any pixel changed by only one of the two draws
    // shows up here.
    QCOMPARE(b.Image(), before);
}

void CanvasTest::focusRectIsDottedAndXor() {
    Bitmap b(20, 20);
    b.canvas().DrawFocusRect(QRect(2, 2, 10, 6));
    const auto s = inked(b);
    // (2, 2) is inked and (3, 2) is not, so the frame alternates pixels.
    QVERIFY(s.contains({2, 2}));
    QVERIFY(!s.contains({3, 2})); // every other pixel
    for (const auto& p : s)
        QVERIFY(p.first >= 2 && p.first <= 11 && p.second >= 2 && p.second <= 7);
    b.canvas().DrawFocusRect(QRect(2, 2, 10, 6));
    // Drawing the same focus rectangle again clears it, which shows it combines with the picture
    // rather than overwriting it.
    QVERIFY(inked(b).isEmpty());
}

void CanvasTest::dottedPenSkipsPixels() {
    Bitmap b(20, 3);
    b.canvas().Pen.Style = PenStyle::Dot;
    b.canvas().MoveTo(0, 1);
    b.canvas().LineTo(12, 1);
    QString row;
    for (int x = 0; x < 13; ++x)
        row += b.canvas().Pixel(x, 1) == kBlack ? '#' : '.';
    // The dots run as three on and three off; x = 12 is the end point, which is never drawn.
    QCOMPARE(row, QString("###...###...."));
}

void CanvasTest::curvesStayInsideTheirBox() {
    Bitmap b(40, 40);
    b.canvas().Brush.Color = 0x00FF00;
    b.canvas().Ellipse(5, 8, 25, 20);
    b.canvas().RoundRect(5, 22, 25, 35, 6, 6);
    int minX = 99, maxX = -1, minY = 99, maxY = -1;
    for (const auto& p : inked(b)) {
        minX = qMin(minX, p.first), maxX = qMax(maxX, p.first);
        minY = qMin(minY, p.second), maxY = qMax(maxY, p.second);
    }
    // Both figures exclude their right and bottom coordinates: x 25 gives at most 24, and the
    // round rectangle's bottom of 35 gives 34.
    QCOMPARE(minX, 5);
    QCOMPARE(maxX, 24);
    QCOMPARE(minY, 8);
    QCOMPARE(maxY, 34);
    QCOMPARE(b.canvas().Pixel(15, 14), TColor(0x00FF00)); // filled inside
}

void CanvasTest::floodFills() {
    Bitmap b(30, 30);
    Canvas& c = b.canvas();
    c.Brush.Style = BrushStyle::Clear;
    c.Rectangle(5, 5, 20, 20);
    c.Brush.Style = BrushStyle::Solid;
    c.Brush.Color = 0x0000FF;
    // Surface fill replaces the white region connected to (10, 10), which the black frame x 5..19,
    // y 5..19 encloses, so the white outside stays white.
    c.FloodFill(10, 10, kWhite, FillStyle::Surface);
    QCOMPARE(c.Pixel(10, 10), TColor(0x0000FF));
    QCOMPARE(c.Pixel(6, 18), TColor(0x0000FF));
    QCOMPARE(c.Pixel(5, 5), kBlack);
    QCOMPARE(c.Pixel(2, 2), kWhite);

    c.Brush.Color = 0x00FF00;
    // Border fill spreads from (1, 1) until it meets black, so it covers the outside but cannot
    // cross the frame to reach the blue inside.
    c.FloodFill(1, 1, kBlack, FillStyle::Border); // everything outside the frame
    QCOMPARE(c.Pixel(29, 29), TColor(0x00FF00));
    QCOMPARE(c.Pixel(10, 10), TColor(0x0000FF));
    QCOMPARE(c.Pixel(5, 5), kBlack);
}

void CanvasTest::hatchBrushLeavesGaps() {
    Bitmap b(16, 16);
    b.canvas().Brush.Style = BrushStyle::Horizontal;
    b.canvas().Brush.Color = 0x0000FF;
    b.canvas().FillRect(QRect(0, 0, 16, 16));
    // Rows 0 and 8 carry hatch lines while row 4 stays white, so the brush leaves gaps between its
    // lines.
    QCOMPARE(b.canvas().Pixel(3, 0), TColor(0x0000FF));
    QCOMPARE(b.canvas().Pixel(3, 8), TColor(0x0000FF));
    QCOMPARE(b.canvas().Pixel(3, 4), kWhite);
}

void CanvasTest::copyRectShrinksByAveraging() {
    QImage src(4, 2, QImage::Format_RGB32);
    src.fill(Qt::black);
    src.setPixel(0, 0, qRgb(200, 100, 40));
    src.setPixel(1, 1, qRgb(200, 100, 40));
    Bitmap b(2, 1);
    b.canvas().StretchDraw(QRect(0, 0, 2, 1), src);
    // Shrinking 4 x 2 to 2 x 1 averages each 2 x 2 block: two pixels of (200, 100, 40) and two
    // black give (100, 50, 20); the right block is all black.
    QCOMPARE(b.canvas().Pixel(0, 0), rgbColor(100, 50, 20));
    QCOMPARE(b.canvas().Pixel(1, 0), kBlack);

    Bitmap big(8, 4);
    big.canvas().StretchDraw(QRect(0, 0, 8, 4), src); // enlarging repeats
    // Enlarging to 8 x 4 doubles each source pixel, so both (0, 0) and (1, 1) come from source (0,
    // 0), and (7, 3) comes from the black source (3, 1).
    QCOMPARE(big.canvas().Pixel(0, 0), rgbColor(200, 100, 40));
    QCOMPARE(big.canvas().Pixel(1, 1), rgbColor(200, 100, 40));
    QCOMPARE(big.canvas().Pixel(7, 3), kBlack);
}

void CanvasTest::copyRectClipsToTheTarget() {
    QImage src(10, 10, QImage::Format_RGB32);
    src.fill(Qt::red);
    Bitmap b(6, 6);
    // The target spans x -5..4 and y 3..12, so only x 0..4, y 3..5 of the 6 x 6 picture are
    // written; Qt::red reads back as TColor 0x0000FF.
    b.canvas().CopyRect(QRect(-5, 3, 10, 10), src, QRect(0, 0, 10, 10));
    QCOMPARE(b.canvas().Pixel(0, 3), TColor(0x0000FF));
    QCOMPARE(b.canvas().Pixel(4, 5), TColor(0x0000FF));
    QCOMPARE(b.canvas().Pixel(5, 3), kWhite);
    QCOMPARE(b.canvas().Pixel(0, 2), kWhite);
}

// A stretch far beyond the target costs only the visible part: the same
// pixels as a full stretch, and no picture of the whole stretched size.
void CanvasTest::stretchComputesOnlyWhatShows() {
    Bitmap src(7, 5);
    fillNoise(src);
    Bitmap full(23, 17), part(10, 8);
    full.canvas().StretchDraw(QRect(0, 0, 23, 17), src.Image());
    part.canvas().StretchDraw(QRect(-6, -4, 23, 17), src.Image());
    // Moving the target by (-6, -4) makes part's (0, 0) the full stretch's (6, 4).
    QCOMPARE(part.Image(), full.Image().copy(6, 4, 10, 8));
    // From a source area partly outside the picture: that part reads as white.
    Bitmap outside(4, 4);
    // The source area spans x 5..8 and y 3..6 of a 7 x 5 picture, so only its top-left 2 x 2
    // corner exists; target (3, 3) reads source (8, 6).
    outside.canvas().CopyRect(QRect(0, 0, 4, 4), src.Image(), QRect(5, 3, 4, 4));
    QCOMPARE(outside.canvas().Pixel(0, 0), fromQRgb(src.Image().pixel(5, 3)));
    QCOMPARE(outside.canvas().Pixel(3, 3), kWhite);

    QImage two(2, 1, QImage::Format_RGB32);
    two.setPixel(0, 0, qRgb(255, 0, 0));
    two.setPixel(1, 0, qRgb(0, 0, 255));
    Bitmap shown(10, 10);
    // Target x = 9 out of 100000 lies in the left half, so it shows the red source pixel (TColor
    // 0x0000FF).
    shown.canvas().StretchDraw(QRect(0, 0, 100000, 100000), two);
    QCOMPARE(shown.canvas().Pixel(9, 9), TColor(0x0000FF));
    // Shifted left by 99990, the visible x = 0 lands at stretched x = 99990, in the right half,
    // which is blue (TColor 0xFF0000).
    shown.canvas().StretchDraw(QRect(-99990, 0, 100000, 100000), two);
    QCOMPARE(shown.canvas().Pixel(0, 0), TColor(0xFF0000));
    // An area to shrink far larger than any picture ends the operation.
    QVERIFY_THROWS_EXCEPTION(
        PaintError, shown.canvas().CopyRect(QRect(0, 0, 10, 10), two, QRect(0, 0, 100000, 100000)));
}

void CanvasTest::textIsDrawnAndMeasured() {
    Bitmap b(120, 40);
    Canvas& c = b.canvas();
    c.Brush.Style = BrushStyle::Clear;
    // The default font must give a positive size for non-empty text.
    QVERIFY(c.TextWidth("Hej") > 0);
    QVERIFY(c.TextHeight("Hej") > 0);
    c.TextOut(2, 2, "Hej");
    const auto s = inked(b);
    QVERIFY(!s.isEmpty());
    for (const auto& p : s)
        QVERIFY(p.first < 2 + c.TextWidth("Hej") + 1 && p.second < 2 + c.TextHeight("Hej"));
}

void CanvasTest::longTextIsDrawnAsAWhole_data() {
    QTest::addColumn<QFont>("font");
    QTest::addColumn<int>("x");
    QFont sans(QStringLiteral("DejaVu Sans"));
    sans.setPixelSize(15);
    sans.setItalic(true); // glyphs lean over their neighbours
    // The x values start left of the picture (-45), at its edge (0), inside it (37), one pixel
    // from the right edge of the 150-wide picture (149) and wholly to the right (170).
    for (const int x : {-45, 0, 37, 149, 170}) {
        QTest::newRow(qPrintable(QString("mono-at-%1").arg(x))) << testFont() << x;
        QTest::newRow(qPrintable(QString("italic-at-%1").arg(x))) << sans << x;
    }
}

// A line far longer than the picture (kerning pairs, ligatures, combining
// accents): the pixels are those of drawing the whole line.
void CanvasTest::longTextIsDrawnAsAWhole() {
    QFETCH(QFont, font);
    QFETCH(int, x);
    QString text;
    const QStringList words{"AVATAR", "fifl", "e\u0301te\u0301", "Wy", "To.", "\U0001F600", "gj"};
    // Words repeat until the text reaches 5000 UTF-16 units; each word whose index is a multiple
    // of 3 joins the next word with no space.
    for (int i = 0; text.size() < 5000; ++i)
        text += words[i % words.size()] + (i % 3 ? " " : "");
    Bitmap b(150, 24);
    Canvas& c = b.canvas();
    c.Font = font;
    c.FontColor = 0x0000FF;
    c.Brush.Style = BrushStyle::Clear;
    // TextOut takes the top of the text, while QPainter::drawText below takes the baseline, hence
    // the reference adds the ascent.
    c.TextOut(x, 3, text);
    QImage whole(150, 24, QImage::Format_RGB32);
    whole.fill(Qt::white);
    QPainter p(&whole);
    // Antialiasing is off so that the reference shows only pen-coloured and white pixels.
    p.setRenderHint(QPainter::TextAntialiasing, false);
    p.setFont(font);
    p.setPen(QColor::fromRgb(toQRgb(0x0000FF)));
    p.drawText(x, 3 + QFontMetrics(font).ascent(), text);
    p.end();
    QCOMPARE(b.Image(), whole);
    // Afterwards the pen sits after the whole line's advance, on the same top y.
    QCOMPARE(c.PenPos(), QPoint(x + QFontMetrics(font).horizontalAdvance(text), 3));
}

void CanvasTest::colourLayoutIsBgr() {
    // TColor holds red in the low byte and blue in the high byte, so rgbColor(1, 2, 3) packs to
    // 0x030201.
    QCOMPARE(toQRgb(0x0000FF), qRgb(255, 0, 0));
    QCOMPARE(fromQRgb(qRgb(0, 0, 255)), TColor(0xFF0000));
    QCOMPARE(rgbColor(1, 2, 3), TColor(0x030201));
}

ZK_TEST(CanvasTest)
#include "tst_canvas.moc"
