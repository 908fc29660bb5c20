/*
 * Tests CardWindows, which keeps an MDI area of contact cards (mdi) and a tab bar (tc) in step,
 * through a full MainFixture. Cards are opened by name with openwin or from the contact list, and
 * the tests read back tab texts, the active subwindow and the on/off state of lukAktuelle and
 * lukAlle. The closing tests give ScriptedDialogs a queue of answers: 1 is "Ja", 2 is "Nej", 0 is
 * the close box. They check which questions appeared and which edits reached each card's
 * kontaktfil.txt. A close is often followed by processEvents so that the tab removal has taken
 * effect before tabs are read.
 */
#include "app/cardwindows.h"
#include "app/contactpanel.h"
#include "card/cardpage.h"
#include "card/winform.h"
#include "contactlist/reopenfilerx.h"
#include "dialogdriver.h"
#include "mainfixture.h"
#include "testprogram.h"
#include "toolkit/action.h"

#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTabBar>
#include <QTest>

namespace {

// Texts as the tab bar holds them, so an ampersand appears doubled.
QStringList tabs(const CardWindows& w) {
    QStringList list;
    for (int i = 0; i < w.tc->count(); ++i)
        list << w.tc->tabText(i);
    return list;
}

// Null when no card has that caption or the card is not a Twinform.
Twinform* cardNamed(const CardWindows& w, const QString& caption) {
    return qobject_cast<Twinform*>(w.findCard(caption));
}

QString activeCaption(const CardWindows& w) {
    // An empty string when no card is active.
    return w.mdi->activeSubWindow() ? w.mdi->activeSubWindow()->windowTitle() : QString();
}

} // namespace

class CardWindowsTest : public QObject {
    Q_OBJECT
private slots:
    void doubleClickTwiceGivesOneCard();
    void tabsFollowCardsInOpeningOrder();
    void closeCommandsEnabling();
    void closingAsksOnlyAboutChangedCards();
    void tabOperationsMatchIgnoringAsciiCase();
    void quittingAsksAboutEachChangedCard_data();
    void quittingAsksAboutEachChangedCard();
    void ctrlF4ClosesTheActiveCardAsIs();
    void ampersandInNameIsShownAndMatched();
};

void CardWindowsTest::doubleClickTwiceGivesOneCard() {
    MainFixture f;
    // The folders exist before the rows are inserted, so each row has a folder behind it.
    QDir().mkpath(f.kontakter() + "Anna");
    QDir().mkpath(f.kontakter() + "Bo");
    f.form->Kontakter->InsertItem(f.kontakter() + "Anna", "Anna", 0, 0);
    f.form->Kontakter->InsertItem(f.kontakter() + "Bo", "Bo", 0, 0);
    // Three double-clicks on two rows: a row whose card is already open adds no second card.
    f.doubleClickItem(1);
    f.doubleClickItem(0);
    f.doubleClickItem(1);
    CardWindows& w = *f.form->cardWindows;
    QCOMPARE(w.cards().size(), 2);
    QCOMPARE(tabs(w), (QStringList{"Anna", "Bo"}));
    QCOMPARE(activeCaption(w), QString("Anna"));
    QCOMPARE(w.tc->currentIndex(), 0);
    QVERIFY(w.activeCard()->isMaximized());
}

void CardWindowsTest::tabsFollowCardsInOpeningOrder() {
    MainFixture f;
    CardWindows& w = *f.form->cardWindows;
    for (const char* name : {"A", "B", "C"})
        w.openwin(name);
    QCOMPARE(tabs(w), (QStringList{"A", "B", "C"}));
    QCOMPARE(w.tc->currentIndex(), 2);
    w.findCard("B")->close();
    QCoreApplication::processEvents();
    QCOMPARE(tabs(w), (QStringList{"A", "C"}));
    // The user clicks the first tab: its card comes to the front.
    QTest::mouseClick(w.tc, Qt::LeftButton, {}, w.tc->tabRect(0).center());
    QCOMPARE(activeCaption(w), QString("A"));
    // Activating a card by clicking into it selects its tab.
    w.mdi->setActiveSubWindow(w.findCard("C"));
    // After B is closed, C's tab has index 1.
    QCOMPARE(w.tc->currentIndex(), 1);
}

void CardWindowsTest::closeCommandsEnabling() {
    MainFixture f;
    CardWindows& w = *f.form->cardWindows;
    f.updateActions();
    // lukAktuelle needs at least one card, and lukAlle needs at least two: it is still off with
    // one open card.
    QVERIFY(!w.lukAktuelle->isEnabled());
    w.openwin("A");
    f.updateActions();
    QVERIFY(w.lukAktuelle->isEnabled());
    QVERIFY(!w.lukAlle->isEnabled());
    w.openwin("B");
    f.updateActions();
    QVERIFY(w.lukAlle->isEnabled());
}

void CardWindowsTest::closingAsksOnlyAboutChangedCards() {
    MainFixture f;
    CardWindows& w = *f.form->cardWindows;
    for (const char* name : {"Saved", "Kept", "Lost"}) {
        QDir().mkpath(f.kontakter() + name);
        w.openwin(name);
        // Saving each card once gives it a kontaktfil.txt and leaves it unchanged, so only later
        // edits count as changes.
        cardNamed(w, name)->gemKontaktExecute();
    }
    QStringList texts;
    // A saved card closes without a question.
    w.mdi->setActiveSubWindow(w.findCard("Saved"));
    f.updateActions();
    w.lukAktuelle->trigger();
    QCoreApplication::processEvents();
    QCOMPARE(tabs(w), (QStringList{"Kept", "Lost"}));
    // Changed cards: "Ja" saves, "Nej" loses the change; each gets its own question.
    cardNamed(w, "Kept")->page()->info2->setText("12345678");
    cardNamed(w, "Lost")->page()->info2->setText("87654321");
    // The questions come for Lost first, then Kept, as the expected texts show: Lost gets 2
    // ("Nej") and Kept gets 1 ("Ja"). texts collects each text shown.
    f.dialogs.answerEach({{2}, {1}}, &texts);
    f.updateActions();
    w.lukAlle->trigger();
    QCoreApplication::processEvents();
    QCOMPARE(texts, (QStringList{"Kontakt Lost er forandret.\nSkal kontakten gemmes?",
                                 "Kontakt Kept er forandret.\nSkal kontakten gemmes?"}));
    QVERIFY(w.cards().isEmpty());
    QCOMPARE(w.tc->count(), 0);
    QVERIFY(readFile(f.kontakter() + "Kept/kontaktfil.txt").contains("12345678"));
    QVERIFY(!readFile(f.kontakter() + "Lost/kontaktfil.txt").contains("87654321"));
}

void CardWindowsTest::tabOperationsMatchIgnoringAsciiCase() {
    MainFixture f;
    CardWindows& w = *f.form->cardWindows;
    w.openwin("Anna");
    w.openwin("anna"); // openwin matches exactly: a second card
    QCOMPARE(w.cards().size(), 2);
    // fokusTab ignores ASCII case and picks the first match, "Anna" at index 0.
    w.fokusTab("ANNA");
    QCOMPARE(w.tc->currentIndex(), 0);
    // Only the first match is renamed; "anna" keeps its tab text.
    w.RenameTab("ANNA", "Annette");
    QCOMPARE(tabs(w), (QStringList{"Annette", "anna"}));
    // An unknown name changes nothing.
    w.CloseTab("nobody");
    QCOMPARE(w.tc->count(), 2);
    w.lukwin("ANNA"); // from the last: closes "anna"
    QCoreApplication::processEvents();
    QCOMPARE(w.cards().size(), 1);
    QCOMPARE(w.cards().first()->windowTitle(), QString("Anna"));
}

namespace {

QString changed(const QString& name) {
    return "Kontakt " + name + " er forandret.\nSkal kontakten gemmes?";
}

} // namespace

void CardWindowsTest::quittingAsksAboutEachChangedCard_data() {
    QTest::addColumn<bool>("edit");          // B and C changed
    QTest::addColumn<bool>("failingSave");   // C's card file cannot be written
    QTest::addColumn<QList<int>>("answers"); // 1 "Ja", 2 "Nej", 0 the close box
    QTest::addColumn<QStringList>("texts");  // the dialogs shown, in order
    QTest::addColumn<bool>("quits");
    QTest::addColumn<QStringList>("saved"); // the edits that reached the disk
    // The message shown when a card cannot be saved; it takes the place of further questions.
    const QString error = "Der opstod en fejl.\nMåske mangler der filer, eller måske er der "
                          "ødelagte filer.";
    QTest::newRow("nothing-changed")
        << false << false << QList<int>{} << QStringList{} << true << QStringList{};
    // C is asked first: "Nej" drops its edit, then "Ja" saves B, and the program quits.
    QTest::newRow("nej-discards-ja-saves")
        << true << false << QList<int>{2, 1} << QStringList{changed("C"), changed("B")} << true
        << QStringList{"B"};
    // The close box on the first question cancels the quit, and B is never asked.
    QTest::newRow("closed-question-stays")
        << true << false << QList<int>{0} << QStringList{changed("C")} << false << QStringList{};
    // Even after "Nej" for C, closing B's question keeps the program open, and neither edit is
    // written.
    QTest::newRow("nej-then-closed-stays")
        << true << false << QList<int>{2, 0} << QStringList{changed("C"), changed("B")} << false
        << QStringList{};
    // "Ja" for C fails to save: the error is shown, the quit stops, and B is never asked.
    QTest::newRow("failed-save-stays")
        << true << true << QList<int>{1, 1} << QStringList{changed("C"), error} << false
        << QStringList{};
}

void CardWindowsTest::quittingAsksAboutEachChangedCard() {
    QFETCH(bool, edit);
    QFETCH(bool, failingSave);
    QFETCH(QList<int>, answers);
    QFETCH(QStringList, texts);
    QFETCH(bool, quits);
    QFETCH(QStringList, saved);
    MainFixture f;
    CardWindows& w = *f.form->cardWindows;
    for (const char* name : {"A", "B", "C"}) {
        QDir().mkpath(f.kontakter() + name);
        w.openwin(name);
        cardNamed(w, name)->gemKontaktExecute();
    }
    if (failingSave) {
        // Replacing C's card file with a directory of the same name makes its save fail.
        QFile::remove(f.kontakter() + "C/kontaktfil.txt");
        QDir().mkpath(f.kontakter() + "C/kontaktfil.txt");
    }
    const QStringList edited = edit ? QStringList{"B", "C"} : QStringList{};
    for (const QString& name : edited)
        cardNamed(w, name)->page()->info2->setText("edit " + name);
    QList<DialogAnswer> given;
    for (int a : answers)
        given << DialogAnswer{a};
    QStringList shown;
    f.dialogs.answerEach(given, &shown);
    // close() reports whether the window actually closed.
    QCOMPARE(f.form->close(), quits);
    QCOMPARE(shown, texts);
    QCOMPARE(f.form->isVisible(), !quits);
    for (const QString& name : edited) {
        // Each edited card's file holds its edit exactly when the row lists that card as saved.
        QCOMPARE(
            readFile(f.kontakter() + name + "/kontaktfil.txt").contains("edit " + name.toUtf8()),
            saved.contains(name));
        // A program that stays open keeps every card with what was typed in it.
        if (!quits)
            QCOMPARE(cardNamed(w, name)->page()->info2->text(), "edit " + name);
    }
}

void CardWindowsTest::ctrlF4ClosesTheActiveCardAsIs() {
    MainFixture f;
    CardWindows& w = *f.form->cardWindows;
    w.openwin("A");
    w.openwin("B");
    cardNamed(w, "B")->page()->info2->setText("ændret");
    // The main window must be active for Ctrl+F4 to reach the card's field.
    f.form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f.form.get()));
    // The window system's own close command: no question, nothing saved.
    QTest::keyClick(cardNamed(w, "B")->page()->info2, Qt::Key_F4, Qt::ControlModifier);
    QCoreApplication::processEvents();
    QCOMPARE(tabs(w), QStringList{"A"});
    QCOMPARE(w.cards().size(), 1);
    // B was never saved, and Ctrl+F4 writes nothing, so its card file does not exist.
    QVERIFY(!QFileInfo::exists(f.kontakter() + "B/kontaktfil.txt"));
}

void CardWindowsTest::ampersandInNameIsShownAndMatched() {
    MainFixture f;
    CardWindows& w = *f.form->cardWindows;
    w.openwin("Jensen & Co");
    w.openwin("Bo");
    // The tab shows the name as it is, not "&" as a keyboard mnemonic.
    QCOMPARE(w.tabCaption(0), QString("Jensen & Co"));
    // The tab bar holds "&&", so the "&" is shown as itself rather than as a keyboard mnemonic;
    // tabCaption gives the name as it is.
    QCOMPARE(w.tc->tabText(0), QString("Jensen && Co"));
    // The match ignores case and uses the name as it is, not the doubled text in the tab.
    w.fokusTab("JENSEN & CO");
    QCOMPARE(w.tc->currentIndex(), 0);
    // Clicking the other tab first makes the click on tab 0 really change the active card.
    QTest::mouseClick(w.tc, Qt::LeftButton, {}, w.tc->tabRect(1).center());
    QTest::mouseClick(w.tc, Qt::LeftButton, {}, w.tc->tabRect(0).center());
    QCOMPARE(activeCaption(w), QString("Jensen & Co"));
    // lukwin also takes the plain name; one tab is left.
    w.lukwin("Jensen & Co");
    QCoreApplication::processEvents();
    QCOMPARE(w.tc->count(), 1);
}

ZK_TEST(CardWindowsTest)
#include "tst_cardwindows.moc"
