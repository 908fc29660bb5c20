/*
 * Checks RingPlan's ring sequences for each frame kind and the frames that DrawProbe draws with
 * tools 30, 31 and 32. rings turns a plan into one letter per ring, outermost first. Drawn frames
 * are compared row by row with character patterns through verifyEverywhere and QVERIFY_PICTURE,
 * and the tests also check the undo caption and the rectangle left inside the frame.
 */
#include "drawprobe.h"
#include "imagepic/frames/ringplan.h"
#include "testprogram.h"

#include <QTest>

namespace {

// A ring sequence as letters, outermost first: r raised, s sunken, f flat.
QString rings(const RingPlan& plan) {
    QString s;
    // Ring positions run from 1 to count, not from 0.
    for (int i = 1; i <= plan.count(); ++i)
        s += "frs"[int(plan.at(i))]; // in the order of RingKind
    return s;
}

} // namespace

class FramesTest : public QObject {
    Q_OBJECT
private slots:
    void ringSequences_data();
    void ringSequences();
    void specialFrameRings_data();
    void specialFrameRings();
    void lineFrameOnChosenSides();
};

// Worked cases: rtUd with width 3 and depth 1 gives "rfs", depth 0 makes every ring raised, and
// depth 2 gives "rrs". rtInd mirrors this order. rtRifletUd with width 6, depth 1 and rib width 4
// gives two ribs, "rffs" twice, while rib width 0 gives "rfffs". A width of 0 gives no rings.
void FramesTest::ringSequences_data() {
    QTest::addColumn<int>("art");
    QTest::addColumn<int>("bredde");
    QTest::addColumn<int>("dybde");
    QTest::addColumn<int>("rifle");
    QTest::addColumn<QString>("expected");
    QTest::newRow("ingen-all-flat") << int(rtIngen) << 3 << 1 << 1 << "fff";
    QTest::newRow("ud-initial") << int(rtUd) << 3 << 1 << 1 << "rfs";
    QTest::newRow("ud-depth-0-all-raised") << int(rtUd) << 3 << 0 << 1 << "rrr";
    QTest::newRow("ud-deep-raised-wins") << int(rtUd) << 3 << 2 << 1 << "rrs";
    QTest::newRow("ind-mirror") << int(rtInd) << 4 << 1 << 1 << "sffr";
    QTest::newRow("ind-depth-0-all-sunken") << int(rtInd) << 2 << 0 << 1 << "ss";
    QTest::newRow("riflet-ud-two-ribs") << int(rtRifletUd) << 6 << 1 << 4 << "rffsrffs";
    QTest::newRow("riflet-ud-no-rib-width") << int(rtRifletUd) << 3 << 1 << 0 << "rfffs";
    QTest::newRow("riflet-ud-rib-too-narrow") << int(rtRifletUd) << 3 << 2 << 1 << "rrss";
    QTest::newRow("riflet-ud-depth-0-flat") << int(rtRifletUd) << 3 << 0 << 4 << "fff";
    QTest::newRow("riflet-ind-sunken-first") << int(rtRifletInd) << 4 << 1 << 3 << "sfrsfr";
    QTest::newRow("width-0-no-rings") << int(rtUd) << 0 << 1 << 1 << "";
}

void FramesTest::ringSequences() {
    QFETCH(int, art);
    QFETCH(int, bredde);
    QFETCH(int, dybde);
    QFETCH(int, rifle);
    QFETCH(QString, expected);
    // The braces fill RingPlan in the order art, width (bredde), depth (dybde), rib width (rifle).
    QCOMPARE(rings(RingPlan{TRammeXType(art), bredde, dybde, rifle}), expected);
}

void FramesTest::specialFrameRings_data() {
    QTest::addColumn<int>("art");
    QTest::addColumn<QStringList>("rows");
    QTest::newRow("ingen") << int(rtIngen)
                           << QStringList{"########", "########", "########", "###..###",
                                          "###..###", "########", "########", "########"};
    QTest::newRow("ud") << int(rtUd)
                        << QStringList{"llllllls", "l######s", "l#sssl#s", "l#s..l#s",
                                       "l#s..l#s", "l#slll#s", "l######s", "lsssssss"};
    QTest::newRow("ind") << int(rtInd)
                         << QStringList{"sssssssl", "s######l", "s#llls#l", "s#l..s#l",
                                        "s#l..s#l", "s#lsss#l", "s######l", "slllllll"};
    QTest::newRow("riflet-ud") << int(rtRifletUd)
                               << QStringList{"llllllls", "lsssssls", "lslllsls", "lslslsls",
                                              "lslslsls", "lslsssls", "lsllllls", "lsssssss"};
    QTest::newRow("riflet-ind") << int(rtRifletInd)
                                << QStringList{"sssssssl", "slllllsl", "slssslsl", "slslslsl",
                                               "slslslsl", "slslllsl", "slsssssl", "slllllll"};
}

// Three rings (four for the ribs of depth 1 and width 1) on an 8 x 8 picture.
void FramesTest::specialFrameRings() {
    QFETCH(int, art);
    QFETCH(QStringList, rows);
    DrawProbe p(8, 8);
    p.SetBrushColor(kWhite);
    p.SetPenWidth(3);
    p.Drawing().RamArt = TRammeXType(art);
    // Tool 31 is dragged over the whole 8 x 8 picture.
    p.dragWith(31, QPoint(0, 0), QPoint(8, 8));
    verifyEverywhere(p, rows, 'r'); // white is taken: the object's transparent colour is red
    QCOMPARE(p.InfoString(), QStringLiteral("Annuller specialramme"));
    // The pen width set before the drag is in force on both the picture and the screen canvas
    // afterwards.
    QCOMPARE(p.Picture().canvas().Pen.Width, 3);
    QCOMPARE(p.ScreenCanvas().Pen.Width, 3);
    int x1, y1, x2, y2;
    // GetRammeXY gives the rectangle left inside the rings, for example (3,3) to (5,5) for three
    // rings and (4,4) to (4,4) for four.
    p.GetRammeXY(x1, y1, x2, y2);
    const int rings = art >= int(rtRifletUd) ? 4 : 3;
    QCOMPARE(QRect(QPoint(x1, y1), QPoint(x2, y2)),
             QRect(QPoint(rings, rings), QPoint(8 - rings, 8 - rings)));

    p.Drawing().RamBredde = 0; // filled, no rings: the outlined rectangle alone
    // With RamBredde 0, tool 32 draws only the outlined rectangle, which is 4 x 3 pixels starting
    // at (1,1).
    p.dragWith(32, QPoint(1, 1), QPoint(5, 4));
    QVERIFY_PICTURE(p.Picture().Image(), QPoint(1, 1), {"####", "#..#", "####"});
    p.GetRammeXY(x1, y1, x2, y2);
    QCOMPARE(QRect(QPoint(x1, y1), QPoint(x2, y2)), QRect(QPoint(1, 1), QPoint(5, 4)));
}

void FramesTest::lineFrameOnChosenSides() {
    DrawProbe p;
    p.Drawing().BorderCount = 2;
    // BorderCount 2 with only the top and left sides chosen draws two lines on each of those
    // sides, one pixel apart.
    p.Drawing().BorderLines = (1 << blTop) | (1 << blLeft);
    p.dragWith(30, QPoint(0, 0), QPoint(8, 6));
    verifyEverywhere(p, {"#######.", "#.......", "#.#####.", "#.#.....", "#.#.....", "#.#....."});
    QCOMPARE(p.InfoString(), QStringLiteral("Annuller ramme"));

    DrawProbe none; // no side: one outline in the paper colour
    none.SetPapirfarve(kRed);
    none.Drawing().BorderLines = 0;
    none.Drawing().BorderCount = 1000000000; // the same outline each time: drawn once
    none.dragWith(30, QPoint(1, 1), QPoint(5, 4));
    QVERIFY_PICTURE(none.Picture().Image(), QPoint(0, 0),
                    {"......", ".rrrr.", ".r..r.", ".rrrr.", "......"});
}

ZK_TEST(FramesTest)
#include "tst_frames.moc"
