#include "goldenfile.h"
#include "info/helpplace.h"
#include "testprogram.h"

#include <QTest>

// The help window's place file on its own: the golden file's place, and the
// same bytes back.
class HelpPlaceTest : public QObject {
    Q_OBJECT
private slots:
    void goldenFileRoundTrip();
};

void HelpPlaceTest::goldenFileRoundTrip() {
    const QString golden = QStringLiteral(ZK_FORMATS "/information.txt");
    const QPoint place = info::readHelpPlace(golden);
    QCOMPARE(place, QPoint(210, -40));
    bool written = false;
    QCOMPARE(writtenBytes(golden, info::helpPlacePath,
                          [&](const QString& p) { written = info::writeHelpPlace(p, place); }),
             readFile(golden));
    QVERIFY(written);
}

ZK_TEST(HelpPlaceTest)
#include "tst_helpplace.moc"
