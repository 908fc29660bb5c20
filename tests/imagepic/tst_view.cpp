#include "imagepic/cursortable.h"
#include "imagepic/imagepicview.h"
#include "paintprobe.h"

#include <QTest>

class ViewTest : public QObject {
    Q_OBJECT
private slots:
    void showsSurfaceAndFeedsTheMouse();
};

void ViewTest::showsSurfaceAndFeedsTheMouse() {
    PaintProbe control;
    control.SetAutoDim(true);
    control.SetFocusType(ftNormal);
    ImagePicView view(&control);
    control.SetPicture(patterned(80, 60));
    QTRY_COMPARE(view.size(), QSize(80, 60));
    QTRY_COMPARE(control.Surface(), patterned(80, 60)); // the repaint ran from the event loop
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QCOMPARE(view.grab().toImage().convertToFormat(QImage::Format_RGB32), patterned(80, 60));

    control.SetToolNr(0);
    QCOMPARE(view.cursor().hotSpot(), QPoint(15, 15));

    TRect ended;
    QList<QPoint> moves;
    control.OnFocusEnd = [&](QObject*, const TRect& r) { ended = r; };
    control.OnMusPos = [&](QObject*, int x, int y) { moves << QPoint(x, y); };
    QTest::mousePress(&view, Qt::LeftButton, Qt::NoModifier, QPoint(50, 40));
    QMouseEvent move(QEvent::MouseMove, QPointF(10, 20), view.mapToGlobal(QPointF(10, 20)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&view, &move);
    QTest::mouseRelease(&view, Qt::LeftButton, Qt::NoModifier, QPoint(10, 20));
    QCOMPARE(ended, Rect(10, 20, 50, 40));
    QVERIFY(moves.contains(QPoint(10, 20)));
    QVERIFY(view.grab().toImage().convertToFormat(QImage::Format_RGB32) != patterned(80, 60));
}

QTEST_MAIN(ViewTest)
#include "tst_view.moc"
