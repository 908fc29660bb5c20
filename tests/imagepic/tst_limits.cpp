#include "asciipicture.h"
#include "imagepic/checkedint.h"
#include "imagepic/text/tekstx.h"
#include "paintprobe.h"
#include "testfont.h"
#include "testprogram.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTest>
#include <climits>
#include <functional>
#include <memory>

using Action = std::function<void(PaintProbe&)>;
Q_DECLARE_METATYPE(Action)

namespace {

const QStringList kPicture{"......", ".####.", ".#rr#.", ".####.", "......"};

void putOnClipboard(const QStringList& rows) {
    QGuiApplication::clipboard()->setImage(ascii::Picture(rows));
}

// A selected focus whose corners are then set through the public API to
// places no picture reaches.
Action focusThen(int x1, int y1, int x2, int y2, const Action& then) {
    return [=](PaintProbe& p) {
        p.NewFocus(1, 1, 4, 4);
        p.DefFocusRect(x1, y1, x2, y2);
        then(p);
    };
}

Action paste(bool toFocus, bool tiled = false) {
    return [=](PaintProbe& p) {
        p.SetPasteToFocus(toFocus);
        p.Paste(tiled);
    };
}

Action stroke(int tool, QPoint from, QPoint to, int penWidth = 1) {
    return [=](PaintProbe& p) {
        p.SetPenWidth(penWidth);
        p.SetToolNr(tool);
        p.drag(from, to);
    };
}

// A pattern whose centre lies the given per cent of the rectangle's sides
// away, dragged beside the picture.
Action patternCentredAt(int tool, int centrumX, int centrumY) {
    return [=](PaintProbe& p) {
        p.SetCentrumX(centrumX);
        p.SetCentrumY(centrumY);
        stroke(tool, {7, 6}, {60, 60})(p);
    };
}

// Circle fan rays from angle 0 to the end of the 32-bit range, 1000 apart:
// about two million rays round a circle beside the picture.
Action raysToTheLimit() {
    return [](PaintProbe& p) {
        p.SetSlutGrad(INT_MAX);
        p.SetFrekvens(1000);
        stroke(80, {7, 6}, {60, 60})(p);
    };
}

// One line of a million characters through the text tool, beside the picture.
Action millionCharacterLine() {
    auto bog = std::make_shared<TTekstX>();
    return [bog](PaintProbe& p) {
        p.SetTekstBog(bog.get());
        p.SetFont(testFont());
        p.SetAutolinier(false);
        p.SetTekstListe({QString(1000000, QLatin1Char('W'))});
        stroke(40, {7, 0}, {60, 40})(p);
    };
}

} // namespace

// Coordinates at the ends of the 32-bit range, given through the public
// operations: either the operation completes without touching pixels outside
// the pictures, or it ends with the checked-arithmetic error. Never a wrap,
// an access out of bounds or a crash (the sanitizer build runs these too).
class LimitsTest : public QObject {
    Q_OBJECT
private slots:
    void extremeCoordinates_data();
    void extremeCoordinates();
    void hugeStretchShowsOnlyItsVisiblePart();
};

void LimitsTest::extremeCoordinates_data() {
    QTest::addColumn<Action>("action");
    QTest::addColumn<bool>("fails");
    const int lo = INT_MIN, hi = INT_MAX;
    QTest::newRow("paste-stretched-focus-wider-than-32-bits")
        << focusThen(lo, lo, 10, 10, paste(true)) << true;
    QTest::newRow("paste-stretched-focus-at-min")
        << focusThen(lo, lo, lo + 3, lo + 3, paste(true)) << false;
    QTest::newRow("paste-stretched-focus-at-max")
        << focusThen(hi - 3, hi - 3, hi, hi, paste(true)) << false;
    QTest::newRow("paste-placed-at-max") << focusThen(hi - 1, hi - 1, hi, hi, paste(false)) << true;
    QTest::newRow("paste-placed-at-min")
        << focusThen(lo, lo, lo + 1, lo + 1, paste(false)) << false;
    QTest::newRow("paste-placed-just-left-of-max")
        << focusThen(hi - 2, 0, hi, 2, paste(false)) << false;
    QTest::newRow("paste-tiled-over-32-bits") << focusThen(lo, 0, hi, 3, paste(true, true)) << true;
    QTest::newRow("copy-focus-at-min")
        << focusThen(lo, lo, lo + 5, lo + 5, [](PaintProbe& p) { p.setNytR(5, 5); }) << false;
    QTest::newRow("copy-focus-at-max")
        << focusThen(hi - 5, hi - 5, hi, hi, [](PaintProbe& p) { p.setNytR(5, 5); }) << false;
    QTest::newRow("copy-focus-wider-than-32-bits")
        << focusThen(lo, 0, hi, 3, [](PaintProbe& p) { p.setNytR(5, 5); }) << true;
    QTest::newRow("copy-stretched-to-max")
        << focusThen(lo, lo, lo + 5, lo + 5, [](PaintProbe& p) { p.setNytR(hi, hi); }) << false;
    QTest::newRow("copy-stretched-to-min")
        << focusThen(1, 1, 4, 4, [](PaintProbe& p) { p.setNytR(lo, lo); }) << true;
    QTest::newRow("cut-focus-at-max")
        << focusThen(hi - 5, hi - 5, hi, hi, [](PaintProbe& p) { p.Cut(); }) << false;
    QTest::newRow("pen-width-max-line") << stroke(2, {1, 1}, {4, 3}, hi) << true;
    QTest::newRow("pen-width-max-ellipse") << stroke(8, {1, 1}, {4, 3}, hi) << true;
    QTest::newRow("pen-width-max-pencil") << stroke(1, {1, 1}, {4, 3}, hi) << true;
    QTest::newRow("pen-width-max-on-focus") << Action([](PaintProbe& p) {
        p.SetPenWidth(INT_MAX);
        p.NewFocus(1, 1, 4, 4);
        p.MakeTool(4, true);
    }) << true;
    QTest::newRow("rectangle-box-past-max") << stroke(3, {hi - 3, 1}, {hi, 4}) << true;
    QTest::newRow("ellipse-box-past-min") << stroke(7, {lo, lo}, {lo + 3, lo + 3}) << true;
    QTest::newRow("line-across-the-range") << stroke(2, {lo, 2}, {hi, 2}) << true;
    QTest::newRow("arrow-box-past-max") << stroke(33, {hi - 20, 2}, {hi, 2}) << true;
    QTest::newRow("pattern-box-past-max") << stroke(62, {hi - 3, 1}, {hi, 4}) << true;
    QTest::newRow("frame-box-past-max") << stroke(30, {hi - 3, 1}, {hi, 4}) << true;
    QTest::newRow("shrinking-rectangles-centre-at-the-limits")
        << patternCentredAt(62, hi, lo) << false;
    QTest::newRow("shrinking-ellipses-centre-at-the-limits")
        << patternCentredAt(70, hi, lo) << false;
    QTest::newRow("growing-rectangles-centre-at-the-limits")
        << patternCentredAt(63, hi, lo) << false;
    // About 10^9 rings, none reaching the picture a pixel beside them.
    QTest::newRow("growing-ellipses-centre-at-the-limits") << patternCentredAt(71, hi, lo) << false;
    QTest::newRow("circle-fan-to-the-last-angle") << raysToTheLimit() << false;
    QTest::newRow("text-line-of-a-million-characters") << millionCharacterLine() << false;
}

void LimitsTest::extremeCoordinates() {
    QFETCH(Action, action);
    QFETCH(bool, fails);
    putOnClipboard({"bb", "bb"});
    PaintProbe p;
    p.show(ascii::Picture(kPicture));
    p.SetPenColor(0x0000FF);
    bool failed = false;
    try {
        action(p);
    } catch (const PaintError&) {
        failed = true;
    }
    QCOMPARE(failed, fails);
    QCOMPARE(p.Picture().Image().size(), QSize(6, 5));
    if (!failed) // nothing the operation did lies inside the picture
        QVERIFY_PICTURE(p.Picture().Image(), QPoint(0, 0), kPicture);
}

// Stretching a small area to a side of 2^31 - 1 pixels computes only what
// lands on the bitmap: the copy's first 3 x 2 pixels all come from the
// area's first pixel.
void LimitsTest::hugeStretchShowsOnlyItsVisiblePart() {
    PaintProbe p;
    p.show(ascii::Picture(kPicture));
    p.NewFocus(2, 2, 4, 3);
    p.setNytR(INT_MAX, INT_MAX);
    const QImage copied =
        QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(copied.size(), QSize(70, 100));
    QVERIFY_PICTURE(copied, QPoint(0, 0), {"rrr", "rrr"});
}

ZK_TEST(LimitsTest)
#include "tst_limits.moc"
