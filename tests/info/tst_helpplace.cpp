#include "info/helpplace.h"
#include "sandbox.h"
#include "testprogram.h"

#include <QTemporaryDir>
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

    QTemporaryDir dir;
    const QString path = info::helpPlacePath(dir.path() + "/");
    QCOMPARE(path, dir.path() + "/information.txt");
    QVERIFY(info::writeHelpPlace(path, place));
    QCOMPARE(readFile(path), readFile(golden));
}

ZK_TEST(HelpPlaceTest)
#include "tst_helpplace.moc"
