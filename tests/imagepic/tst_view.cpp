/*
 * Checks ImagePicView and ImagePicScroller, which show a control's surface at some zoom and pass
 * mouse input back to the control in picture coordinates. Each test attaches a view to a
 * PaintProbe and drives it either with events sent to the view or with strokes sent straight to
 * the control. It then compares what the screen holds with the surface, or with resampleArea of
 * the surface at the view's size. Below one to one the view shows a reduced copy that must stay
 * exact after partial updates. A paint recorder checks that a stroke repaints only near where it
 * drew.
 */
#include "imagepic/cursortable.h"
#include "imagepic/imagepicscroller.h"
#include "imagepic/imagepicview.h"
#include "imagepic/resample.h"
#include "imagepic/tools/toolnumbers.h"
#include "paintprobe.h"
#include "testprogram.h"

#include <QScreen>
#include <QTest>
#include <QWheelEvent>
#include <cmath>

class ViewTest : public QObject {
    Q_OBJECT
private slots:
    void showsSurfaceAndFeedsTheMouse();
    void dragMarksPictureCoordinatesAtEveryZoom_data();
    void dragMarksPictureCoordinatesAtEveryZoom();
    void scrollerFitsLargePicturesOnlyAndZoomsWithCtrlWheel();
    void reducedViewKeepsUpWithStrokesAndMarkings_data();
    void reducedViewKeepsUpWithStrokesAndMarkings();
    void strokeRepaintsOnlyWhereItDrew();
};

namespace {

// What the window system holds of a shown view: what the paints so far left
// on screen, not a fresh rendering.
QImage onScreen(QWidget& view) {
    // Runs pending events so that queued paints reach the window first; grabWindow reads back what
    // the window system holds, whereas QWidget::grab renders the view again.
    QCoreApplication::processEvents();
    return view.screen()->grabWindow(view.winId()).toImage().convertToFormat(QImage::Format_RGB32);
}

// A stroke of the control's tool through `points`, the event loop (and with
// it the view's paints) running after each move.
void stroke(TImagePic& control, const QList<QPoint>& points) {
    // points must not be empty, since first() and last() are read; the first point also gets a
    // move, so a single point still produces one move.
    control.MouseDown(Qt::LeftButton, Qt::NoModifier, points.first().x(), points.first().y());
    for (const QPoint& p : points) {
        control.MouseMove(Qt::NoModifier, p.x(), p.y());
        // Lets the view repaint after every move, so each partial update reaches the screen before
        // the next one.
        QCoreApplication::processEvents();
    }
    control.MouseUp(Qt::LeftButton, Qt::NoModifier, points.last().x(), points.last().y());
    QCoreApplication::processEvents();
}

// The region a widget's paint events covered.
class PaintRecorder : public QObject {
public:
    QRegion painted;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            painted += static_cast<QPaintEvent*>(event)->region();
        // Returning false lets the view still receive and handle each paint event it records.
        return false;
    }
};

} // namespace

void ViewTest::showsSurfaceAndFeedsTheMouse() {
    PaintProbe control;
    control.SetAutoDim(true);
    control.SetFocusType(ftNormal);
    ImagePicView view(&control);
    control.SetPicture(patterned(80, 60));
    // The view takes the picture's size through the event loop, hence the retrying compare.
    QTRY_COMPARE(view.size(), QSize(80, 60));
    QTRY_COMPARE(control.Surface(), patterned(80, 60)); // the repaint ran from the event loop
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QCOMPARE(view.grab().toImage().convertToFormat(QImage::Format_RGB32), patterned(80, 60));

    control.SetToolNr(0);
    // Tool 0 must give the view a cursor whose hot spot is 15,15.
    QCOMPARE(view.cursor().hotSpot(), QPoint(15, 15));

    TRect ended;
    QList<QPoint> moves;
    control.OnFocusEnd = [&](QObject*, const TRect& r) { ended = r; };
    control.OnMusPos = [&](QObject*, int x, int y) { moves << QPoint(x, y); };
    QTest::mousePress(&view, Qt::LeftButton, Qt::NoModifier, QPoint(50, 40));
    // Sent by hand with the left button in the buttons state, as a move during a drag.
    QMouseEvent move(QEvent::MouseMove, QPointF(10, 20), view.mapToGlobal(QPointF(10, 20)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&view, &move);
    QTest::mouseRelease(&view, Qt::LeftButton, Qt::NoModifier, QPoint(10, 20));
    // A press at 50,40 dragged to 10,20 must end a focus with sorted corners, 10,20 to 50,40.
    QCOMPARE(ended, Rect(10, 20, 50, 40));
    QVERIFY(moves.contains(QPoint(10, 20)));
    QVERIFY(view.grab().toImage().convertToFormat(QImage::Format_RGB32) != patterned(80, 60));
}

void ViewTest::dragMarksPictureCoordinatesAtEveryZoom_data() {
    QTest::addColumn<double>("zoom");
    QTest::addColumn<bool>("clamp");
    QTest::addColumn<QPoint>("from"); // view coordinates
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<QRect>("marked"); // picture corners: left, top, right, bottom
    QTest::newRow("one-to-one") << 1.0 << false << QPoint(10, 5) << QPoint(50, 40)
                                << QRect(QPoint(10, 5), QPoint(50, 40));
    QTest::newRow("half") << 0.5 << false << QPoint(10, 5) << QPoint(30, 25)
                          << QRect(QPoint(20, 10), QPoint(60, 50));
    // At 0.25, 3 maps to 12, 15 to 60 and 11 to 44.
    QTest::newRow("quarter-rounds-down")
        << 0.25 << false << QPoint(3, 3) << QPoint(15, 11) << QRect(QPoint(12, 12), QPoint(60, 44));
    // At 2.0, 21 and 11 map to 10.5 and 5.5, which become 10 and 5; 100 and 80 map to 50 and 40.
    QTest::newRow("double") << 2.0 << false << QPoint(21, 11) << QPoint(100, 80)
                            << QRect(QPoint(10, 5), QPoint(50, 40));
    // Unclamped, a point past the view maps beyond the 80 by 60 picture: 200 / 0.5 = 400.
    QTest::newRow("past-the-edge-unclamped") << 0.5 << false << QPoint(10, 10) << QPoint(200, 90)
                                             << QRect(QPoint(20, 20), QPoint(400, 180));
    // Clamped, 400,-18 becomes 80,0, and sorting the corners with 20,20 gives top 0 and bottom 20.
    QTest::newRow("past-the-edge-clamped")
        << 0.5 << true << QPoint(10, 10) << QPoint(200, -9) << QRect(QPoint(20, 0), QPoint(80, 20));
}

void ViewTest::dragMarksPictureCoordinatesAtEveryZoom() {
    QFETCH(double, zoom);
    QFETCH(bool, clamp);
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    QFETCH(QRect, marked);
    PaintProbe control;
    control.SetAutoDim(true);
    control.SetFocusType(ftNormal);
    control.SetToolNr(0);
    ImagePicView view(&control);
    control.SetPicture(patterned(80, 60));
    view.setClampToPicture(clamp);
    view.setZoom(zoom);
    // The view size is the picture size times the zoom, rounded up: 0.25 gives 20 by 15 and 2.0
    // gives 160 by 120.
    QCOMPARE(view.size(), QSize(int(std::ceil(80 * zoom)), int(std::ceil(60 * zoom))));
    QList<QPoint> moves;
    control.OnMusPos = [&](QObject*, int x, int y) { moves << QPoint(x, y); };
    QTest::mousePress(&view, Qt::LeftButton, Qt::NoModifier, from);
    QMouseEvent move(QEvent::MouseMove, QPointF(to), view.mapToGlobal(QPointF(to)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&view, &move);
    QTest::mouseRelease(&view, Qt::LeftButton, Qt::NoModifier, to);
    const FocusFields f = control.Focus();
    QCOMPARE(QPoint(f.X1, f.Y1), marked.topLeft());
    QCOMPARE(QPoint(f.X2, f.Y2), marked.bottomRight());
    // The first position reported must equal the view's own mapping of the move point.
    QCOMPARE(moves.value(0), view.toPicture(QPointF(to)));
}

void ViewTest::scrollerFitsLargePicturesOnlyAndZoomsWithCtrlWheel() {
    // The controls outlive the scroller, whose views show them.
    PaintProbe control;
    PaintProbe small;
    ImagePicScroller scroller;
    scroller.setWidgetResizable(false);
    scroller.resize(420, 320);
    control.SetAutoDim(true);
    control.SetPicture(patterned(800, 600));
    scroller.setView(new ImagePicView(&control));
    scroller.show();
    QVERIFY(QTest::qWaitForWindowExposed(&scroller));
    const QSize area = scroller.maximumViewportSize();
    // The smaller of the two ratios lets the whole 800 by 600 picture fit the viewport.
    const double fit = std::min(area.width() / 800.0, area.height() / 600.0);
    QCOMPARE(scroller.view()->zoom(), fit);
    QVERIFY(scroller.fitted());

    // One notch of 120 upwards with Ctrl held must multiply the zoom by kStep and end the fitted
    // state.
    QWheelEvent wheel(QPointF(50, 50), scroller.mapToGlobal(QPointF(50, 50)), QPoint(),
                      QPoint(0, 120), Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(scroller.viewport(), &wheel);
    QCOMPARE(scroller.view()->zoom(), fit * ImagePicScroller::kStep);
    QVERIFY(!scroller.fitted());
    scroller.showActualSize();
    QCOMPARE(scroller.view()->zoom(), 1.0);
    QCOMPARE(scroller.view()->size(), QSize(800, 600));

    // A picture smaller than the area is never enlarged to fit.
    small.SetAutoDim(true);
    small.SetPicture(patterned(40, 30));
    // Replaces the view with one for a 40 by 30 picture, which stays at 1.0.
    scroller.setView(new ImagePicView(&small));
    QCOMPARE(scroller.view()->zoom(), 1.0);
}

void ViewTest::reducedViewKeepsUpWithStrokesAndMarkings_data() {
    QTest::addColumn<double>("zoom");
    QTest::newRow("half") << 0.5;
    QTest::newRow("third") << 1.0 / 3;
    QTest::newRow("0.37") << 0.37;
    QTest::newRow("0.8") << 0.8;
    QTest::newRow("0.123") << 0.123;
}

// Below one to one each change renews only part of the reduced copy; after
// strokes over the middle and the edges the screen must hold exactly what a
// whole new copy gives, and markings moved about and taken away must leave
// no outline behind.
void ViewTest::reducedViewKeepsUpWithStrokesAndMarkings() {
    QFETCH(double, zoom);
    PaintProbe control;
    control.SetFocusType(ftNormal);
    control.show(patterned(157, 93));
    ImagePicView view(&control);
    view.setZoom(zoom);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    // resampleArea at the view's size is what a whole new reduced copy gives, so it serves as the
    // reference.
    QCOMPARE(onScreen(view), resampleArea(control.Surface(), view.size()));

    control.SetToolNr(tool::Pencil);
    control.SetPenWidth(3);
    control.SetPenColor(0x2040C0);
    stroke(control, {{10, 10}, {40, 17}, {41, 17}, {90, 60}, {156, 92}});
    stroke(control, {{0, 92}, {0, 0}, {156, 0}, {156, 50}}); // along the edges
    control.SetPenWidth(1);
    control.SetPenColor(0xF0E010);
    // Steps of one pixel next to each other, then a long step.
    stroke(control, {{77, 3}, {78, 3}, {78, 4}, {120, 80}});
    QVERIFY(control.Surface() != patterned(157, 93));
    QCOMPARE(onScreen(view), resampleArea(control.Surface(), view.size()));

    control.SetToolNr(tool::Focus);
    stroke(control, {{20, 20}, {60, 50}, {100, 70}});
    stroke(control, {{5, 80}, {30, 40}});
    // While markings are shown, the screen must equal a fresh rendering, so no outline from an
    // earlier position may remain.
    QCOMPARE(onScreen(view), view.grab().toImage().convertToFormat(QImage::Format_RGB32));
    control.FjernFocus();
    TRect none;
    // Confirms that no marking is left, so the screen must now be the plain reduced surface.
    QVERIFY(!control.FocusOutlineShown(none));
    QCOMPARE(onScreen(view), resampleArea(control.Surface(), view.size()));
}

// Drawing on a large picture shown reduced repaints the view where the pen
// went, not the whole view.
void ViewTest::strokeRepaintsOnlyWhereItDrew() {
    PaintProbe control;
    control.show(patterned(800, 600));
    ImagePicView view(&control);
    view.setZoom(0.25);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    // Paints still queued from showing the view are done before recording starts, so they are not
    // counted.
    QCoreApplication::processEvents();
    PaintRecorder recorder;
    view.installEventFilter(&recorder);
    control.SetToolNr(tool::Pencil);
    stroke(control, {{400, 300}, {420, 310}});
    QVERIFY(!recorder.painted.isEmpty());
    // At 0.25 the stroke from 400,300 to 420,310 falls on view 100,75 to 105,77.5; every repaint
    // must stay within x 98 to 107 and y 73 to 80.
    QVERIFY(QRect(98, 73, 10, 8).contains(recorder.painted.boundingRect()));
}

ZK_TEST(ViewTest)
#include "tst_view.moc"
