/*
 * Tests EditorHistory, an undo and redo store built from a start picture and fed whole pictures
 * through record. They check that every earlier picture comes back exactly, that only the
 * rectangle of changed pixels is kept, measured by bytes() as width × height × 4, and that a size
 * change keeps whole pictures instead. They also check that a new step after an undo drops the
 * steps that could have been redone, and that the oldest steps go past a step or byte limit. The
 * free function changedArea is tested to return the bounding rectangle of the pixels that differ.
 */
#include "pictureeditor/editorhistory.h"
#include "pictures.h"
#include "testprogram.h"

#include <QPainter>
#include <QTest>

using pictureeditor::EditorHistory;

namespace {

// `before` with the rectangle `r` filled in `colour`.
QImage filled(const QImage& before, const QRect& r, QRgb colour) {
    // Works on a copy, so the earlier state the tests keep is not painted over.
    QImage after = before.copy();
    // The painter is a temporary, so it finishes at the end of this statement, before the image is
    // returned.
    QPainter(&after).fillRect(r, QColor::fromRgb(colour));
    return after;
}

qint64 pixelBytes(const QRect& r) {
    // Four bytes per pixel, counted in 64 bits so a large rectangle cannot overflow; a 3 × 3
    // rectangle is 36 bytes.
    return qint64(r.width()) * r.height() * 4;
}

} // namespace

class HistoryTest : public QObject {
    Q_OBJECT
private slots:
    void walksBackAndForthThroughEveryStep();
    void keepsOnlyTheChangedRectangle();
    void sizeChangesKeepTheWholePicture();
    void aNewStepAfterUndoDropsWhatWasUndone();
    void letsTheOldestGoPastTheLimits();
    void changedArea_data();
    void changedArea();
};

// 25 steps, then all the way back and all the way forward again: every
// picture in between comes back exactly, with its caption.
void HistoryTest::walksBackAndForthThroughEveryStep() {
    QList<QImage> states = {patterned(60, 40)};
    EditorHistory h(states.front());
    QVERIFY(!h.canUndo() && !h.canRedo() && !h.changedFromStart());
    for (int i = 0; i < 25; ++i) {
        // Step i paints a 5 × 7 block at x = 2i and y = i mod 30 in its own colour; at i = 24 it
        // reaches x = 53, still inside the 60 pixel width.
        states << filled(states.back(), QRect(i * 2, i % 30, 5, 7), qRgb(i * 9, 40, 200));
        QVERIFY(h.record(states.back(), QStringLiteral("trin %1").arg(i)));
    }
    // record reports whether a step was made: the same image or a pixel-equal copy makes none.
    QVERIFY(!h.record(states.back(), QStringLiteral("intet")));        // same picture: no step
    QVERIFY(!h.record(states.back().copy(), QStringLiteral("intet"))); // same pixels
    for (int i = 24; i >= 0; --i) {
        QCOMPARE(h.undoCaption(), QStringLiteral("trin %1").arg(i));
        QCOMPARE(h.undo(), states[i]);
    }
    QVERIFY(!h.canUndo());
    // Back at the start nothing counts as changed; after every step is redone it does again.
    QVERIFY(!h.changedFromStart());
    for (int i = 0; i < 25; ++i) {
        QCOMPARE(h.redoCaption(), QStringLiteral("trin %1").arg(i));
        QCOMPARE(h.redo(), states[i + 1]);
    }
    QVERIFY(!h.canRedo());
    QVERIFY(h.changedFromStart());
}

// A dot on a large picture costs the dot, not the picture, and stays so
// through undo and redo.
void HistoryTest::keepsOnlyTheChangedRectangle() {
    // The three rectangles cost 3 × 3 × 4 = 36, 10 × 4 × 4 = 160 and 1 × 1 × 4 = 4 bytes, 200 in
    // all; the second one ends exactly at the right edge, 1990 + 10 = 2000.
    const QImage start = patterned(2000, 1500);
    EditorHistory h(start);
    const QRect dots[] = {{10, 20, 3, 3}, {1990, 1400, 10, 4}, {500, 0, 1, 1}};
    QImage now = start;
    qint64 expected = 0;
    for (const QRect& r : dots) {
        now = filled(now, r, qRgb(1, 2, 3));
        h.record(now, QString());
        expected += pixelBytes(r);
    }
    QCOMPARE(h.bytes(), expected);
    // Undo and redo swap the pixels kept for a step with the ones shown, and the rectangle is the
    // same size either way, so the total does not move.
    h.undo();
    h.undo();
    h.redo();
    QCOMPARE(h.bytes(), expected);
}

void HistoryTest::sizeChangesKeepTheWholePicture() {
    const QImage start = patterned(30, 20);
    const QImage scaled = patterned(60, 40);
    EditorHistory h(start);
    h.record(scaled, QStringLiteral("Annuller skalering"));
    // The step keeps the whole 30 × 20 start, 2400 bytes; after undo it keeps the whole 60 × 40
    // picture, 9600 bytes, the one needed to go forward again.
    QCOMPARE(h.bytes(), pixelBytes(start.rect()));
    QCOMPARE(h.undo(), start);
    QCOMPARE(h.bytes(), pixelBytes(scaled.rect()));
    QCOMPARE(h.redo(), scaled);
    // An empty picture is recorded as a step too, and undo brings the scaled picture back.
    h.record(QImage(), QString()); // emptied
    QCOMPARE(h.undo(), scaled);
}

void HistoryTest::aNewStepAfterUndoDropsWhatWasUndone() {
    const QImage start = patterned(20, 20);
    EditorHistory h(start);
    const QImage a = filled(start, {0, 0, 4, 4}, qRgb(255, 0, 0));
    h.record(a, QStringLiteral("a"));
    h.record(filled(a, {5, 5, 4, 4}, qRgb(0, 255, 0)), QStringLiteral("b"));
    h.undo();
    const QImage c = filled(a, {10, 10, 9, 9}, qRgb(0, 0, 255));
    h.record(c, QStringLiteral("c"));
    QVERIFY(!h.canRedo());
    QCOMPARE(h.stepCount(), 2);
    // Step b is gone: what is kept is a's 4 × 4 block, 64 bytes, plus c's 9 × 9 block, 324 bytes,
    // 388 in all.
    QCOMPARE(h.bytes(), pixelBytes({0, 0, 4, 4}) + pixelBytes({10, 10, 9, 9}));
    QCOMPARE(h.undo(), a);
    QCOMPARE(h.undo(), start);
}

// Past the number of steps or the bytes the oldest go; what is left still
// walks back correctly, and the start counts as changed for good.
void HistoryTest::letsTheOldestGoPastTheLimits() {
    const QImage start = patterned(100, 100);
    struct Limit {
        int steps;
        qint64 bytes;
        int kept;
    };
    // Each step paints 10 × 10 pixels: 400 bytes.
    for (const Limit& limit : {Limit{20, 1 << 20, 20}, Limit{1000, 3000, 7}}) {
        EditorHistory h(start, limit.steps, limit.bytes);
        QList<QImage> states = {start};
        for (int i = 0; i < 30; ++i) {
            states << filled(states.back(), QRect(i * 3, i * 3, 10, 10), qRgb(i, i, 255));
            h.record(states.back(), QString());
            QVERIFY(h.bytes() <= limit.bytes);
        }
        QCOMPARE(h.stepCount(), limit.kept);
        for (int i = 0; i < limit.kept; ++i)
            QCOMPARE(h.undo(), states[29 - i]);
        QVERIFY(!h.canUndo());
        // Once the oldest steps are gone the start cannot be reached again, so the picture still
        // counts as changed.
        QVERIFY(h.changedFromStart());
    }
}

// The rows cover both corners, a block inside, and a full row and column, so the bounding
// rectangle is tried at every edge of the 16 × 12 picture.
void HistoryTest::changedArea_data() {
    QTest::addColumn<QRect>("painted");
    QTest::newRow("one pixel at the corner") << QRect(0, 0, 1, 1);
    QTest::newRow("the last pixel") << QRect(15, 11, 1, 1);
    QTest::newRow("a middle block") << QRect(3, 4, 6, 2);
    QTest::newRow("a whole row") << QRect(0, 7, 16, 1);
    QTest::newRow("a whole column") << QRect(9, 0, 1, 12);
}

void HistoryTest::changedArea() {
    QFETCH(QRect, painted);
    const QImage before = patterned(16, 12);
    QCOMPARE(pictureeditor::changedArea(before, filled(before, painted, qRgb(1, 1, 1))), painted);
    // A pixel-equal copy gives an empty rectangle.
    QVERIFY(pictureeditor::changedArea(before, before.copy()).isEmpty());
}

ZK_TEST(HistoryTest)
#include "tst_history.moc"
