/*
 * Checks the main form as a new and a returning user sees it: the folders and option file a first
 * start makes, the position, style and list a restart reads back, a list number outside its range,
 * style switching, the hint line and window titles. Each test builds a MainFixture, which opens
 * the form for bruger1 in a sandbox; closing writes the option file, and a restart or a remade
 * form reads it. The option file holds four CRLF-ended lines: style name, list number, x and y.
 */
#include "app/contactpanel.h"
#include "contactlist/reopenfilerx.h"
#include "dialogdriver.h"
#include "info/infform.h"
#include "info/spform.h"
#include "mainfixture.h"
#include "testprogram.h"
#include "toolkit/application.h"
#include "toolkit/listbox.h"
#include "toolkit/messagebox.h"
#include "toolkit/styles.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QStatusBar>
#include <QTest>
#include <QToolButton>
#include <QWindow>
#include <qpa/qplatformwindow.h>

namespace {

// The title a platform window hands the window system for a window's title
// (the X11 and Wayland windows join an application display name this way).
struct TitleBar : QPlatformWindow {
    static QString shown(const QString& title) {
        // formatWindowTitle is a static member of QPlatformWindow that joins a title with the
        // application display name through the given separator, here an em dash between spaces.
        return formatWindowTitle(title, QString::fromUtf8(" \u2014 "));
    }
};

} // namespace

class MainformTest : public QObject {
    Q_OBJECT
private slots:
    void firstStartOfNewUser();
    void restartReproducesPlaceStyleAndList();
    void listNumberOutsideRangeShowsNothing();
    void unknownStyleKeepsTheOneInForce();
    void hintLineShowsHintsOnlyInModeZero();
    void windowsCarryExactlyTheirCaptions();
};

void MainformTest::firstStartOfNewUser() {
    MainFixture f;
    // A new user gets an Egenskaber and a Kontakter folder under the user's own folder in the data
    // home.
    QVERIFY(QFileInfo(f.box.dataHome() + "/zunKontakter/Brugere/bruger1/Egenskaber").isDir());
    QVERIFY(QFileInfo(f.box.dataHome() + "/zunKontakter/Brugere/bruger1/Kontakter").isDir());
    QCOMPARE(f.form->windowTitle(), QString("bruger1"));
    QCOMPARE(f.form->pos(), QPoint(840, 300));
    QCOMPARE(f.form->size(), Tmainform::kClientSize);
    // Equal minimum and maximum sizes fix the form's size, and without a maximise button it cannot
    // be enlarged either.
    QCOMPARE(f.form->minimumSize(), f.form->maximumSize());
    QVERIFY(!(f.form->windowFlags() & Qt::WindowMaximizeButtonHint));
    QCOMPARE(toolkit::activeStyleName(), QString("Windows10 Clear Day"));
    QCOMPARE(f.form->panel->kontaktLabel->text(), QString("Alle kontakter"));
    QCOMPARE(f.form->panel->Kontaktliste->count(), 0);
    f.form->close();
    // Closing writes the option file: the style, list number 0 and the position 840, 300, each on
    // a CRLF-ended line.
    QCOMPARE(readFile(f.form->optFilnavn()),
             QByteArray("Windows10 Clear Day\r\n0\r\n840\r\n300\r\n"));
}

void MainformTest::restartReproducesPlaceStyleAndList() {
    MainFixture f;
    f.form->panel->listebut2->click(); // favourites
    f.form->setDesignName("Sky");
    f.form->move(100, 120);
    f.restart();
    // ListeNummer 1 is the favourites list chosen with listebut2 before the restart.
    QCOMPARE(f.form->Kontakter->ListeNummer, 1);
    QCOMPARE(f.form->panel->kontaktLabel->text(), QString("Favorit-kontakter"));
    QCOMPARE(f.form->pos(), QPoint(100, 120));
    QCOMPARE(f.form->DesignName(), QString("Sky"));
    QCOMPARE(toolkit::activeStyleName(), QString("Sky"));
}

void MainformTest::listNumberOutsideRangeShowsNothing() {
    Sandbox box;
    MainFixture f;
    // One entry in the contact list file, so the list has something to show once a valid list
    // number is in force.
    writeFile(f.kontakter() + "kontakter.txt", "A\r\nx\r\n0\r\n0\r\n");
    // List number 9 lies outside the lists the form knows.
    writeFile(f.form->optFilnavn(), "Windows\r\n9\r\n5\r\n6\r\n");
    f.form.reset();
    f.form = std::make_unique<Tmainform>(f.folders, "bruger1", f.dialogs);
    // The out-of-range number shows no entries, although the label names the list of all contacts.
    QCOMPARE(f.form->panel->Kontaktliste->count(), 0);
    QCOMPARE(f.form->panel->kontaktLabel->text(), QString("Alle kontakter"));
    QCOMPARE(f.form->panel->listebut1->text(), QString("Andre"));
    f.form->panel->listebut1->click(); // back to all contacts
    QCOMPARE(f.form->Kontakter->ListeNummer, 0);
    QCOMPARE(f.form->panel->Kontaktliste->count(), 1);
    f.form->close();
    // The number saved on close is the corrected 0, not the 9 that was read.
    QVERIFY(readFile(f.form->optFilnavn()).startsWith("Windows\r\n0\r\n"));
}

void MainformTest::unknownStyleKeepsTheOneInForce() {
    // A known style is made active first, so the failing call below has a style in force to keep.
    toolkit::setActiveStyle("Iceberg Classico");
    QString shown;
    // The text of the next message box goes into shown and the box is answered, so the failing
    // setActiveStyle does not wait for the user.
    acceptNextMessageBox(&shown);
    QVERIFY(!toolkit::setActiveStyle("Gammel stil"));
    QVERIFY(shown.contains("Gammel stil"));
    QCOMPARE(toolkit::activeStyleName(), QString("Iceberg Classico"));
    // Seven styles are listed, and each can be made active in turn.
    QCOMPARE(toolkit::styleNames().size(), 7);
    for (const QString& name : toolkit::styleNames())
        QVERIFY(toolkit::setActiveStyle(name));
}

void MainformTest::hintLineShowsHintsOnlyInModeZero() {
    struct Mode0 : UserOptions {
        // Options that report hint mode 0, the only mode in which the hint line shows hints.
        int hintMode() const override { return 0; }
    } mode0;
    MainFixture f;
    QVERIFY(!f.form->Info->isVisibleTo(f.form.get())); // design mode 1 hides it
    f.form->setUserOptions(&mode0);
    // The hint line can show now that the options report mode 0.
    f.form->setHintLine(true);
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(f.form->panel->SpeedButton46, &enter);
    QCOMPARE(f.form->Info->currentMessage(), QString("Flyt valgte op"));
    // A control without a hint of its own shows that of the control around it.
    QCoreApplication::sendEvent(f.form->panel->Kontaktliste->viewport(), &enter);
    QCOMPARE(f.form->Info->currentMessage(),
             QString("Indførte kontakter: Dobbeltklik for at åbne kontakten"));
    f.form->setUserOptions(nullptr);
    f.form->setHintLine(false);
    // With the options detached and the hint line off, Info is hidden again.
    QVERIFY(!f.form->Info->isVisibleTo(f.form.get()));
}

void MainformTest::windowsCarryExactlyTheirCaptions() {
    // The program's names are set before any window exists, so the titles below are checked with
    // them in force.
    toolkit::nameProgram();
    MainFixture f;
    info::Tspform question(f.form.get());
    info::Tinfform message(f.form.get());
    const std::pair<QWidget*, QString> windows[] = {
        {f.form.get(), "bruger1"}, {&question, "Spørgsmål"}, {&message, "Information"}};
    for (const auto& [window, caption] : windows) {
        // winId creates the native window, so windowHandle() is no longer null when its title is
        // read below.
        window->winId();
        QCOMPARE(window->windowTitle(), caption);
        // The title the window system gets equals the caption, so nothing is joined to it.
        QCOMPARE(TitleBar::shown(window->windowHandle()->title()), caption);
    }
    QString title;
    // The second pointer receives the title of the next message box.
    acceptNextMessageBox(nullptr, &title);
    toolkit::showStandardMessage(f.form.get(), "Besked");
    QCOMPARE(title, QString("zun Kontakter"));
    // Where the desktop shows the program, its name stays.
    QCOMPARE(QGuiApplication::applicationName(), QString("zunKontakter"));
    QCOMPARE(QGuiApplication::desktopFileName(), QString("zunKontakter"));
}

ZK_TEST(MainformTest)
#include "tst_mainform.moc"
