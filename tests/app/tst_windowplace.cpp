/*
 * Checks where the main window is placed: first the placeOnScreens rule against made-up screen
 * layouts, then a real Tmainform started on the two test screens, with and without a place saved
 * in its options file. The expected points take the window's outer size as 899×640. A place that
 * fits is kept. Otherwise the window moves onto the screen it overlaps most, or else the nearest
 * one, and is pulled inside it. Closing the form saves its place, so the last check reads that
 * back.
 */
#include "mainfixture.h"
#include "testprogram.h"
#include "toolkit/screenplace.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>

// Runs on two screens side by side: "small" 1280×720 at 0,0 and "beside"
// 1024×768 at 1280,0 (see smallscreens.json).
class WindowPlaceTest : public QObject {
    Q_OBJECT
private slots:
    void placeOnScreens_data();
    void placeOnScreens();
    void placeOnTheScreensThere_data();
    void placeOnTheScreensThere();
};

void WindowPlaceTest::placeOnScreens_data() {
    QTest::addColumn<QPoint>("place");
    QTest::addColumn<QList<QRect>>("screens");
    QTest::addColumn<QPoint>("expected");
    const QRect wide(0, 0, 1920, 1080);
    const QRect laptop(0, 0, 1366, 768);
    const QRect right(1920, 0, 1280, 1024);
    const QRect left(-1280, 100, 1280, 1024);
    QTest::newRow("fits-kept") << QPoint(840, 300) << QList{wide} << QPoint(840, 300);
    // 840+899=1739 overruns 1366 and 300+640=940 overruns 768, so both are pulled back, to
    // 467,128.
    QTest::newRow("first-start-on-a-laptop")
        << QPoint(840, 300) << QList{laptop} << QPoint(1366 - 899, 768 - 640);
    QTest::newRow("only-too-low") << QPoint(10, 600) << QList{laptop} << QPoint(10, 768 - 640);
    QTest::newRow("far-off") << QPoint(100000, -100000) << QList{wide} << QPoint(1920 - 899, 0);
    // Must give the same result as far-off, so working out the far corner must not wrap at the int
    // limits.
    QTest::newRow("far-off-int-limits")
        << QPoint(INT_MAX, INT_MIN) << QList{wide} << QPoint(1920 - 899, 0);
    QTest::newRow("larger-than-screen")
        << QPoint(50, 50) << QList{QRect(0, 0, 800, 600)} << QPoint(0, 0);
    QTest::newRow("on-second-screen-kept")
        << QPoint(2000, 100) << QList{wide, right} << QPoint(2000, 100);
    // The window spans 1700..2599: 220 pixels lie on wide and 679 on right, so it moves to right
    // and x clamps to 1920.
    QTest::newRow("mostly-on-second")
        << QPoint(1700, 100) << QList{wide, right} << QPoint(1920, 100);
    // Spans 1300..2199: 620 pixels on wide against 279 on right, so it stays on wide and is pulled
    // back to 1021.
    QTest::newRow("mostly-on-first")
        << QPoint(1300, 100) << QList{wide, right} << QPoint(1920 - 899, 100);
    // Touches neither screen; left is nearer, so x clamps to its edge at -1280 while y 300 already
    // fits.
    QTest::newRow("nearest-of-two-apart")
        << QPoint(-3000, 300) << QList{wide, left} << QPoint(-1280, 300);
    // Lies across left horizontally only, so only y is pulled up, to that screen's bottom less
    // 640: 484.
    QTest::newRow("below-left-screen")
        << QPoint(-1000, 2000) << QList{wide, left} << QPoint(-1000, 100 + 1024 - 640);
    // With no screens the place comes back unchanged.
    QTest::newRow("no-screens") << QPoint(-5, -5) << QList<QRect>{} << QPoint(-5, -5);
}

void WindowPlaceTest::placeOnScreens() {
    QFETCH(QPoint, place);
    QFETCH(QList<QRect>, screens);
    QFETCH(QPoint, expected);
    QCOMPARE(toolkit::placeOnScreens(place, Tmainform::kOuterSize, screens), expected);
}

void WindowPlaceTest::placeOnTheScreensThere_data() {
    QTest::addColumn<QByteArray>("settings"); // empty: a first start
    QTest::addColumn<QPoint>("expected");
    // 840, 300 lies more on "beside" than on "small".
    QTest::newRow("first-start") << QByteArray() << QPoint(1280, 768 - 640);
    // x 100000 is nearest beside, so the window is put against its right edge at
    // 1280+1024-899=1405, and y clamps to 0.
    QTest::newRow("far-off-hand-edit")
        << QByteArray("Windows10 Clear Day\r\n0\r\n100000\r\n-100000\r\n")
        << QPoint(1280 + 1024 - 899, 0);
    QTest::newRow("other-screen-kept")
        << QByteArray("Windows10 Clear Day\r\n0\r\n1300\r\n20\r\n") << QPoint(1300, 20);
}

void WindowPlaceTest::placeOnTheScreensThere() {
    QFETCH(QByteArray, settings);
    QFETCH(QPoint, expected);
    // The expected points assume the two-screen layout described above.
    QCOMPARE(QGuiApplication::screens().size(), 2);
    MainFixture f;
    if (!settings.isEmpty()) {
        // Closed before the file is written, since closing saves the place and would overwrite the
        // hand-edited settings; the new form reads them when it is made.
        f.form->close();
        writeFile(f.form->optFilnavn(), settings);
        f.form = std::make_unique<Tmainform>(f.folders, "bruger1", f.dialogs);
        f.form->show();
    }
    QCOMPARE(f.form->pos(), expected);
    const QRect frame = f.form->frameGeometry();
    // The whole frame, decorations included, must lie in the usable area of the screen under its
    // corner; on failure the message shows the frame.
    QVERIFY2(QGuiApplication::screenAt(frame.topLeft())->availableGeometry().contains(frame),
             qPrintable(QString("%1,%2 %3x%4")
                            .arg(frame.x())
                            .arg(frame.y())
                            .arg(frame.width())
                            .arg(frame.height())));
    // The place saved is where the window stands now.
    f.form->close();
    QCOMPARE(readFile(f.form->optFilnavn()), QString("Windows10 Clear Day\r\n0\r\n%1\r\n%2\r\n")
                                                 .arg(expected.x())
                                                 .arg(expected.y())
                                                 .toUtf8());
}

ZK_TEST(WindowPlaceTest)
#include "tst_windowplace.moc"
