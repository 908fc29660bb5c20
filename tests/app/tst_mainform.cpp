#include "app/contactpanel.h"
#include "contactlist/reopenfilerx.h"
#include "dialogdriver.h"
#include "mainfixture.h"
#include "toolkit/listbox.h"
#include "toolkit/styles.h"

#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTest>
#include <QToolButton>

class MainformTest : public QObject {
    Q_OBJECT
private slots:
    void firstStartOfNewUser();
    void restartReproducesPlaceStyleAndList();
    void listNumberOutsideRangeShowsNothing();
    void unknownStyleKeepsTheOneInForce();
    void hintLineShowsHintsOnlyInModeZero();
};

void MainformTest::firstStartOfNewUser() {
    MainFixture f;
    QVERIFY(QFileInfo(f.box.dataHome() + "/zunKontakter/Brugere/bruger1/Egenskaber").isDir());
    QVERIFY(QFileInfo(f.box.dataHome() + "/zunKontakter/Brugere/bruger1/Kontakter").isDir());
    QCOMPARE(f.form->windowTitle(), QString("bruger1"));
    QCOMPARE(f.form->pos(), QPoint(840, 300));
    QCOMPARE(f.form->size(), Tmainform::kClientSize);
    QCOMPARE(f.form->minimumSize(), f.form->maximumSize());
    QVERIFY(!(f.form->windowFlags() & Qt::WindowMaximizeButtonHint));
    QCOMPARE(toolkit::activeStyleName(), QString("Windows10 Clear Day"));
    QCOMPARE(f.form->panel->kontaktLabel->text(), QString("Alle kontakter"));
    QCOMPARE(f.form->panel->Kontaktliste->count(), 0);
    f.form->close();
    QCOMPARE(readFile(f.form->optFilnavn()),
             QByteArray("Windows10 Clear Day\r\n0\r\n840\r\n300\r\n"));
}

void MainformTest::restartReproducesPlaceStyleAndList() {
    MainFixture f;
    f.form->panel->listebut2->click(); // favourites
    f.form->setDesignName("Sky");
    f.form->move(100, 120);
    f.restart();
    QCOMPARE(f.form->Kontakter->ListeNummer, 1);
    QCOMPARE(f.form->panel->kontaktLabel->text(), QString("Favorit-kontakter"));
    QCOMPARE(f.form->pos(), QPoint(100, 120));
    QCOMPARE(f.form->DesignName(), QString("Sky"));
    QCOMPARE(toolkit::activeStyleName(), QString("Sky"));
}

void MainformTest::listNumberOutsideRangeShowsNothing() {
    Sandbox box;
    MainFixture f;
    writeFile(f.kontakter() + "kontakter.txt", "A\r\nx\r\n0\r\n0\r\n");
    writeFile(f.form->optFilnavn(), "Windows\r\n9\r\n5\r\n6\r\n");
    f.form.reset();
    f.form = std::make_unique<Tmainform>(f.folders, "bruger1");
    QCOMPARE(f.form->panel->Kontaktliste->count(), 0);
    QCOMPARE(f.form->panel->kontaktLabel->text(), QString("Alle kontakter"));
    QCOMPARE(f.form->panel->listebut1->text(), QString("Andre"));
    f.form->panel->listebut1->click(); // back to all contacts
    QCOMPARE(f.form->Kontakter->ListeNummer, 0);
    QCOMPARE(f.form->panel->Kontaktliste->count(), 1);
    f.form->close();
    QVERIFY(readFile(f.form->optFilnavn()).startsWith("Windows\r\n0\r\n"));
}

void MainformTest::unknownStyleKeepsTheOneInForce() {
    toolkit::setActiveStyle("Iceberg Classico");
    QString shown;
    acceptNextMessageBox(&shown);
    QVERIFY(!toolkit::setActiveStyle("Gammel stil"));
    QVERIFY(shown.contains("Gammel stil"));
    QCOMPARE(toolkit::activeStyleName(), QString("Iceberg Classico"));
    QCOMPARE(toolkit::styleNames().size(), 7);
    for (const QString& name : toolkit::styleNames())
        QVERIFY(toolkit::setActiveStyle(name));
}

void MainformTest::hintLineShowsHintsOnlyInModeZero() {
    struct Mode0 : UserOptions {
        int hintMode() const override { return 0; }
    } mode0;
    MainFixture f;
    QVERIFY(!f.form->Info->isVisibleTo(f.form.get())); // design mode 1 hides it
    f.form->setUserOptions(&mode0);
    f.form->setHintLine(true);
    QStatusTipEvent tip("Flyt valgte op");
    QCoreApplication::sendEvent(f.form.get(), &tip);
    QCOMPARE(f.form->Info->currentMessage(), QString("Flyt valgte op"));
    f.form->setUserOptions(nullptr);
    f.form->setHintLine(false);
    QVERIFY(!f.form->Info->isVisibleTo(f.form.get()));
}

QTEST_MAIN(MainformTest)
#include "tst_mainform.moc"
