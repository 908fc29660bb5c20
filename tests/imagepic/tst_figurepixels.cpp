#include "imagepic/bitmap.h"
#include "imagepic/objects/metamerge.h"
#include "imagepic/objects/pendingmeta.h"
#include "imagepic/tools/figures.h"
#include "paintprobe.h"
#include "testfont.h"
#include "testprogram.h"

#include <QPainter>
#include <QPainterPath>
#include <QRandomGenerator>
#include <QTest>

// The filled figures and their merge under a colour rule, drawn run by run and
// in one pass, against plain per-pixel references on random settings.
class FigurePixelsTest : public QObject {
    Q_OBJECT
private slots:
    void ellipsesMatchAPerPixelWalkOfTheirMasks();
    void colourRuleFiguresMatchAPlainMerge();
    void runMergeMatchesTheBitmapMerge();
    void pendingFigureMatchesDirectDrawing();
};

namespace {

QImage noise(QRandomGenerator& rng, int w, int h) {
    QImage img(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            img.setPixel(x, y, 0xFF000000u | rng.bounded(0x1000000u));
    return img;
}

// A mask of `box` painted by QPainter, aliased, in the box's own coordinates.
QImage painted(const QRect& box, const std::function<void(QPainter&)>& paint) {
    QImage mask(box.size(), QImage::Format_Grayscale8);
    mask.fill(0);
    QPainter p(&mask);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.translate(-box.topLeft());
    paint(p);
    return mask;
}

bool covered(const QImage& mask, const QRect& box, int x, int y) {
    return box.contains(x, y) && mask.constScanLine(y - box.top())[x - box.left()] != 0;
}

// Canvas::Ellipse as a walk over every pixel of two whole masks: the outline
// stroked with the pen, the inside filled and the outline taken out of it,
// the brush (one pixel in eight of a cross hatch) and then the pen put on
// pixel by pixel, or inverted under PenMode::Not.
void referenceEllipse(QImage& img, QRect r, int penWidth, PenStyle penStyle, BrushStyle brush,
                      PenMode mode, QRgb pen, QRgb fill) {
    const QRectF centres(r.left() + 0.5, r.top() + 0.5, r.width() - 1, r.height() - 1);
    const QRect box =
        r.adjusted(-penWidth, -penWidth, penWidth + 1, penWidth + 1).intersected(img.rect());
    if (box.isEmpty())
        return;
    QPainterPath path;
    path.addEllipse(centres);
    const QImage outline = painted(box, [&](QPainter& p) {
        if (penStyle == PenStyle::Clear)
            return;
        QPen qpen(Qt::white);
        qpen.setWidth(penWidth > 1 ? penWidth : 0);
        qpen.setCapStyle(Qt::RoundCap);
        qpen.setJoinStyle(Qt::RoundJoin);
        if (penStyle == PenStyle::Dot)
            qpen.setDashPattern({3, 3});
        p.strokePath(path, qpen);
    });
    const QImage inside = painted(box, [&](QPainter& p) {
        if (brush != BrushStyle::Clear)
            p.fillPath(path, Qt::white);
    });
    auto put = [&](int x, int y, QRgb colour) {
        QRgb& px = reinterpret_cast<QRgb*>(img.scanLine(y))[x];
        px = mode == PenMode::Not ? px ^ 0x00FFFFFFu : colour;
    };
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            if (covered(inside, box, x, y) && !covered(outline, box, x, y) &&
                (brush == BrushStyle::Solid || (x & 7) == 0 || (y & 7) == 0))
                put(x, y, fill);
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            if (covered(outline, box, x, y))
                put(x, y, pen);
}

} // namespace

// Boxes of every size from a pixel to wider than the picture, so runs start
// and end anywhere in and across 16-pixel blocks, and each mask reuses memory
// an earlier, differently sized one left dirty.
void FigurePixelsTest::ellipsesMatchAPerPixelWalkOfTheirMasks() {
    QRandomGenerator rng(29);
    const PenStyle penStyles[] = {PenStyle::Solid, PenStyle::Dot, PenStyle::Clear};
    const BrushStyle brushes[] = {BrushStyle::Solid, BrushStyle::Cross, BrushStyle::Clear};
    for (int i = 0; i < 300; ++i) {
        const int w = 1 + rng.bounded(160), h = 1 + rng.bounded(90);
        Bitmap b(w, h);
        b.Image() = noise(rng, w, h);
        QImage expected = b.Image().copy();
        Canvas& c = b.canvas();
        c.Pen.Width = 1 + rng.bounded(4);
        c.Pen.Style = penStyles[rng.bounded(3)];
        if (c.Pen.Width > 1 && c.Pen.Style == PenStyle::Dot)
            c.Pen.Style = PenStyle::Solid; // wide pens are never dashed
        c.Brush.Style = brushes[rng.bounded(3)];
        c.Pen.Mode = rng.bounded(4) == 0 ? PenMode::Not : PenMode::Copy;
        c.Pen.Color = rng.bounded(0x1000000u);
        c.Brush.Color = rng.bounded(0x1000000u);
        const int x1 = rng.bounded(-20, w + 20), y1 = rng.bounded(-20, h + 20);
        const int x2 = rng.bounded(-20, w + 20), y2 = rng.bounded(-20, h + 20);
        c.Ellipse(x1, y1, x2, y2);
        const QRect r(QPoint(qMin(x1, x2), qMin(y1, y2)), QPoint(qMax(x1, x2), qMax(y1, y2)));
        if (r.width() > 1 && r.height() > 1)
            referenceEllipse(expected, r.adjusted(0, 0, -1, -1), c.Pen.Width, c.Pen.Style,
                             c.Brush.Style, c.Pen.Mode, toQRgb(c.Pen.Color), toQRgb(c.Brush.Color));
        if (b.Image() != expected)
            QFAIL(qPrintable(QString("case %1: %2 x %3, (%4, %5)-(%6, %7)")
                                 .arg(i)
                                 .arg(w)
                                 .arg(h)
                                 .arg(x1)
                                 .arg(y1)
                                 .arg(x2)
                                 .arg(y2)));
    }
}

// Filled and outlined ellipses and filled rectangles drawn one after another
// under mmFarve and mmNotFarve, in pens of every width and style and in solid
// and hatched brushes. Each is checked against the figure drawn on
// its own and merged pixel by pixel where the rule allows it; the drawn object
// must be its transparent colour everywhere else (its memory is reused), and
// undo must give back the picture before (the merge writes into the old undo
// point's pixels).
void FigurePixelsTest::colourRuleFiguresMatchAPlainMerge() {
    QRandomGenerator rng(2935);
    constexpr int kW = 97, kH = 61;
    const TColor palette[] = {kWhite, kBlack, 0x0000FF, 0x00FF00};
    QImage start(kW, kH, QImage::Format_RGB32);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x)
            start.setPixel(x, y, toQRgb(palette[(x / 7 + y / 5 * 3) % 4]));
    PaintProbe p;
    p.SetFocusType(ftNormal);
    p.show(start);
    const int tools[] = {4, 7, 8};
    for (int i = 0; i < 40; ++i) {
        const int tool = tools[rng.bounded(3)];
        p.SetToolNr(tool);
        p.SetMetaMetode(rng.bounded(2) ? mmFarve : mmNotFarve);
        p.SetMetaFarve(palette[rng.bounded(4)]);
        p.SetPenColor(palette[rng.bounded(4)] ^ 0x102030);
        p.SetBrushColor(rng.bounded(0x1000000u));
        p.SetPenWidth(1 + rng.bounded(4));
        p.SetPenStyle(p.PenWidth() == 1 && rng.bounded(3) == 0 ? PenStyle::Dot : PenStyle::Solid);
        p.SetBrushStyle(rng.bounded(3) == 0 ? BrushStyle::DiagCross : BrushStyle::Solid);
        const QPoint a(rng.bounded(-10, kW + 10), rng.bounded(-10, kH + 10));
        const QPoint z(rng.bounded(-10, kW + 10), rng.bounded(-10, kH + 10));
        const QImage before = p.Picture().Image().copy();
        p.drag(a, z);

        QImage meta(kW, kH, QImage::Format_RGB32);
        meta.fill(toQRgb(p.metaTransFarve()));
        Bitmap figure;
        figure.Assign(meta);
        figure.canvas().Pen = CanvasPen{p.PenColor(), p.PenWidth(), p.GetPenStyle()};
        figure.canvas().Brush.Style = p.GetBrushStyle();
        if (tool == 4)
            drawRectFigure(figure.canvas(), a, z, true, p.BrushColor());
        else
            drawEllipseFigure(figure.canvas(), a, z, tool == 8, p.PenColor(), p.BrushColor());
        QCOMPARE(p.meta().Image(), figure.Image());
        QImage expected = before.copy();
        const ColourRule rule{p.MetaMetode(), p.MetaFarve()};
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) {
                const QRgb m = figure.Image().pixel(x, y);
                if ((m & 0xFFFFFF) != (toQRgb(p.metaTransFarve()) & 0xFFFFFF) &&
                    rule.Allows(fromQRgb(before.pixel(x, y))))
                    expected.setPixel(x, y, m);
            }
        QCOMPARE(p.Picture().Image(), expected);
        QCOMPARE(p.Surface(), expected);
        if (i % 5 == 4) {
            p.Undo();
            QCOMPARE(p.Picture().Image(), before);
            p.Redo();
            QCOMPARE(p.Picture().Image(), expected);
        }
    }
}

namespace {

QImage fromPalette(QRandomGenerator& rng, QSize size, const QRgb* palette, int colours) {
    QImage img(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            img.setPixel(x, y, palette[rng.bounded(colours)]);
    return img;
}

} // namespace

// A figure held as runs (overlapping, hatched, inverting) merged straight from
// them, against the same runs painted into a bitmap of the transparent colour
// and merged from there; the screen gets the merged rows and nothing else.
void FigurePixelsTest::runMergeMatchesTheBitmapMerge() {
    QRandomGenerator rng(3629);
    const QRgb palette[] = {0xFFFFFFFFu, 0xFF000000u, 0xFF0000FFu, 0xFF00FF00u, 0xFFFF00FFu};
    const BrushStyle patterns[] = {BrushStyle::Solid, BrushStyle::Cross, BrushStyle::Horizontal,
                                   BrushStyle::DiagCross};
    const TMetaMetode rules[] = {mmNormal, mmFarve, mmNotFarve};
    for (int i = 0; i < 300; ++i) {
        const QSize size(1 + rng.bounded(70), 1 + rng.bounded(40));
        const QImage start = fromPalette(rng, size, palette, 4);
        const TColor trans = fromQRgb(palette[4]);
        std::vector<PaintRun> runs;
        QImage meta(size, QImage::Format_RGB32);
        meta.fill(toQRgb(trans));
        for (int n = rng.bounded(30); n > 0; --n) {
            const int left = rng.bounded(size.width());
            const PaintRun run{rng.bounded(size.height()),
                               left,
                               rng.bounded(left, size.width()),
                               palette[rng.bounded(4)] ^ 0x00102030u,
                               patterns[rng.bounded(4)],
                               rng.bounded(4) == 0 ? PenMode::Not : PenMode::Copy};
            runs.push_back(run);
            Canvas::Paint(reinterpret_cast<QRgb*>(meta.scanLine(run.y)), run);
        }
        const QRect area(rng.bounded(-10, size.width()), rng.bounded(-10, size.height()),
                         rng.bounded(1, 90), rng.bounded(1, 60));
        const ColourRule rule{rules[rng.bounded(3)], fromQRgb(palette[rng.bounded(4)])};

        QImage expected = start.copy();
        const QRect merged = MergeMeta(expected, meta, area, trans, true, rule);
        QImage screen =
            fromPalette(rng, size + QSize(rng.bounded(-5, 5), rng.bounded(-5, 5)), palette, 4);
        QImage expectedScreen = screen.copy();
        for (int y = 0; y < expectedScreen.height(); ++y)
            for (int x = 0; x < expectedScreen.width(); ++x)
                if (merged.contains(x, y))
                    expectedScreen.setPixel(x, y, expected.pixel(x, y));

        QImage picture = start; // shared, as with the undo point
        QCOMPARE(MergeRuns(picture, size, runs, area, trans, rule, &screen), merged);
        QVERIFY2(picture == expected, qPrintable(QString("case %1").arg(i)));
        QVERIFY2(screen == expectedScreen, qPrintable(QString("case %1").arg(i)));
    }
}

// A bitmap whose pixels are owed (stale ones in memory), drawn on with figures
// and text in any order, against one of the transparent colour drawn on
// directly: every area it prepares, and all of it once settled, are the same.
// Text in large and slanted fonts finds out whether glyphs stay within the
// area TextOut prepares.
void FigurePixelsTest::pendingFigureMatchesDirectDrawing() {
    QRandomGenerator rng(3630);
    const QString texts[] = {QStringLiteral("Wj"), QStringLiteral("ÅØæ gjpq"),
                             QStringLiteral("fff///"), QStringLiteral("|_|")};
    for (int i = 0; i < 150; ++i) {
        const int w = 20 + rng.bounded(140), h = 20 + rng.bounded(90);
        const QRgb trans = 0xFF000000u | rng.bounded(0x1000000u);
        Bitmap owed(w, h), direct(w, h);
        owed.Image() = noise(rng, w, h);
        direct.Image().fill(trans);
        PendingMeta pending;
        pending.start(owed, trans);
        for (int step = rng.bounded(1, 6); step > 0; --step) {
            const int op = rng.bounded(5);
            const int x1 = rng.bounded(-20, w + 20), y1 = rng.bounded(-20, h + 20);
            const int x2 = rng.bounded(-20, w + 20), y2 = rng.bounded(-20, h + 20);
            QFont font = testFont(6 + rng.bounded(60));
            font.setItalic(rng.bounded(2));
            const QString text = texts[rng.bounded(4)];
            const CanvasPen pen{rng.bounded(0x1000000u), 1 + rng.bounded(3),
                                rng.bounded(4) == 0 ? PenStyle::Dot : PenStyle::Solid,
                                rng.bounded(4) == 0 ? PenMode::Not : PenMode::Copy};
            const CanvasBrush brush{rng.bounded(0x1000000u),
                                    rng.bounded(3) == 0 ? BrushStyle::Cross : BrushStyle::Solid};
            for (Bitmap* b : {&owed, &direct}) {
                Canvas& c = b->canvas();
                c.Pen = pen;
                c.Brush = brush;
                c.Font = font;
                c.FontColor = pen.Color;
                if (op == 0)
                    c.Ellipse(x1, y1, x2, y2);
                else if (op == 1)
                    c.Rectangle(x1, y1, x2, y2);
                else if (op == 2) {
                    c.MoveTo(x1, y1);
                    c.LineTo(x2, y2);
                } else {
                    c.Brush.Style = BrushStyle::Clear;
                    c.TextOut(x1, y1, text);
                }
            }
            if (rng.bounded(3) == 0) {
                const QRect area(rng.bounded(-10, w), rng.bounded(-10, h), rng.bounded(1, w),
                                 rng.bounded(1, h));
                pending.prepare(area);
                const QRect inside = area.intersected(owed.Image().rect());
                QVERIFY2(inside.isEmpty() ||
                             owed.Image().copy(inside) == direct.Image().copy(inside),
                         qPrintable(QString("case %1").arg(i)));
            }
        }
        pending.settle();
        QVERIFY2(owed.Image() == direct.Image(), qPrintable(QString("case %1").arg(i)));
    }
}

ZK_TEST(FigurePixelsTest)
#include "tst_figurepixels.moc"
