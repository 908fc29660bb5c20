/*
 * Checks keyboard marking of a square region on a picture in two ways. The data-driven test gives
 * KeyboardMarking::moved a starting rectangle, a 400 × 200 picture size, a key and modifiers, and
 * compares the rectangle it returns; the rows cover moving, Ctrl's larger step, Shift resizing,
 * the picture's edges and unrelated keys. The second test drives a shown TBilForm with real key
 * clicks and checks that Return takes the marked region.
 */
#include "chooserfixture.h"
#include "imagepic/imagepic.h"
#include "imagepic/imagepicview.h"
#include "picture/bilform.h"
#include "picture/bilpage.h"
#include "picture/keyboardmarking.h"
#include "scripteddialogs.h"
#include "testprogram.h"

#include <QTest>

using picture::KeyboardMarking;

// Marking the chooser's region with the keys alone.
class KeyboardMarkingTest : public QObject {
    Q_OBJECT
private slots:
    void keysMoveAndSizeTheRegionWithinThePicture_data();
    void keysMoveAndSizeTheRegionWithinThePicture();
    void enterTakesTheRegionAsTheMouseWould();
};

void KeyboardMarkingTest::keysMoveAndSizeTheRegionWithinThePicture_data() {
    QTest::addColumn<QRect>("before");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QRect>("after");
    const QRect middle(100, 50, 100, 100); // on a 400 × 200 picture: steps of 2
    // An empty region is not moved: the first arrow marks a centred 100 × 100 square, x = (400 −
    // 100) / 2 = 150 and y = (200 − 100) / 2 = 50.
    QTest::newRow("first key marks the middle")
        << QRect() << int(Qt::Key_Left) << 0 << QRect(150, 50, 100, 100);
    QTest::newRow("left") << middle << int(Qt::Key_Left) << 0 << QRect(98, 50, 100, 100);
    QTest::newRow("down") << middle << int(Qt::Key_Down) << 0 << QRect(100, 52, 100, 100);
    // Ctrl moves ten of the 2-point steps, so x goes from 100 to 120.
    QTest::newRow("ctrl: ten steps")
        << middle << int(Qt::Key_Right) << int(Qt::ControlModifier) << QRect(120, 50, 100, 100);
    // Shift resizes instead of moving: right and down add a step to both sides, left and up take
    // one off, so the region stays square.
    QTest::newRow("shift right grows the square")
        << middle << int(Qt::Key_Right) << int(Qt::ShiftModifier) << QRect(100, 50, 102, 102);
    QTest::newRow("shift up shrinks the square")
        << middle << int(Qt::Key_Up) << int(Qt::ShiftModifier) << QRect(100, 50, 98, 98);
    // Growing that would cross an edge is refused outright: 150 + 52 > 200, so the region keeps
    // its size rather than growing part of the way.
    QTest::newRow("grows no further than the lower edge")
        << QRect(0, 150, 50, 50) << int(Qt::Key_Down) << int(Qt::ShiftModifier)
        << QRect(0, 150, 50, 50);
    // Moving, unlike growing, is clamped: ten steps left from x = 1 would reach −19 and stop at 0
    // instead.
    QTest::newRow("stops at the edge") << QRect(1, 0, 50, 50) << int(Qt::Key_Left)
                                       << int(Qt::ControlModifier) << QRect(0, 0, 50, 50);
    QTest::newRow("grows no further than the edge")
        << QRect(390, 0, 10, 10) << int(Qt::Key_Right) << int(Qt::ShiftModifier)
        << QRect(390, 0, 10, 10);
    QTest::newRow("never narrower than a point")
        << QRect(0, 0, 1, 1) << int(Qt::Key_Left) << int(Qt::ShiftModifier) << QRect(0, 0, 1, 1);
    QTest::newRow("other keys leave it") << middle << int(Qt::Key_A) << 0 << middle;
}

void KeyboardMarkingTest::keysMoveAndSizeTheRegionWithinThePicture() {
    QFETCH(QRect, before);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QRect, after);
    QCOMPARE(KeyboardMarking::moved(before, QSize(400, 200), key, Qt::KeyboardModifiers(modifiers)),
             after);
}

void KeyboardMarkingTest::enterTakesTheRegionAsTheMouseWould() {
    ProgramFolder program;
    ScriptedDialogs dialogs;
    TBilForm form(program.path(), dialogs);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QImage photo(400, 200, QImage::Format_RGB32);
    photo.fill(Qt::darkCyan);
    form.image()->SetPicture(photo);
    ImagePicView* view = form.page()->Image;
    view->setFocus();
    // The first Right on an unmarked picture only marks the centred square at (150, 50); the
    // Shift+Right then grows it to 102 × 102, the size the description below reports.
    QTest::keyClick(view, Qt::Key_Right);
    QTest::keyClick(view, Qt::Key_Right, Qt::ShiftModifier);
    QVERIFY(form.image()->Selected());
    QVERIFY(view->accessibleName() == QString("Billede"));
    QCOMPARE(view->description(),
             QString("400 × 200 punkter, markeret område fra 150, 50, 102 × 102 punkter"));
    QVERIFY(!form.FokusOprettet());
    // FokusOprettet is false before Return and true after it, so Return is what accepts the marked
    // region.
    QTest::keyClick(view, Qt::Key_Return);
    QVERIFY(form.FokusOprettet());
}

ZK_TEST(KeyboardMarkingTest)
#include "tst_keyboardmarking.moc"
