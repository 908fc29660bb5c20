#include "imagepic/frames/ringplan.h"

#include <QTest>

namespace {

// A ring sequence as letters, outermost first: r raised, s sunken, f flat.
QString rings(const RingPlan& plan) {
    QString s;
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
};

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
    QCOMPARE(rings(RingPlan{TRammeXType(art), bredde, dybde, rifle}), expected);
}

QTEST_GUILESS_MAIN(FramesTest)
#include "tst_frames.moc"
