/*
 * Drives Twinform, the contact card window, inside a real shown QMainWindow with a QMdiArea,
 * against a FakeHost that records every call a card makes on its main window and answers its
 * dialogs from a script. init and cleanup give each test a fresh temporary folder and window;
 * open() sets the host caption, creates the card's folder and shows the card. Tests type, click
 * and trigger actions as a user would, then compare infoErGemt, whether the save action is
 * enabled, and the bytes on disk, often starting from a copy of the golden card folder.
 */
#include "card/cardfiles.h"
#include "card/cardhost.h"
#include "card/cardpage.h"
#include "card/fieldicon.h"
#include "card/headinglabel.h"
#include "card/personpicture.h"
#include "card/picturechooser.h"
#include "card/recoverycopy.h"
#include "card/recoverywriter.h"
#include "card/winform.h"
#include "dialogdriver.h"
#include "sandbox.h"
#include "scripteddialogs.h"
#include "storage/diskfault.h"
#include "testprogram.h"
#include "toolkit/action.h"
#include "toolkit/messagebox.h"
#include "toolkit/tooltips.h"

#include <QDir>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <optional>

using namespace card;

namespace {

// The golden card folder: savedAndReopenedCardIsWhole must reproduce its files byte for byte, and
// copyGolden gives other tests a starting card from it.
const QString kGoldenCard = QStringLiteral(ZK_FORMATS "/soeren");

// The main window as a card sees it: records every call, in order, with the
// caption of the active card where the call works on the active card.
class FakeHost : public CardHost {
public:
    // Returned as winCaption; open() sets it before each card is built, and the card's window
    // title then equals it.
    QString caption;
    // Returned as winHint; lifeOfTwoCards sets it false and expects the card to show no tooltips.
    bool hint = true;
    // Folder prefix ending in '/', so folder(name) can append the card's name directly.
    QString mappe;
    // Used only by active() to name the active card in recorded calls.
    QMdiArea* area = nullptr;
    // Returned as lukAktuelleAction; no test here sets it, so the card gets null.
    QAction* luk = nullptr;
    // Each entry is "Name:argument"; InsertTab and SetTCindex carry the active subwindow's title,
    // fokusTab and CloseTab the name passed in.
    QStringList calls;

    QString winCaption() const override { return caption; }
    bool winHint() const override { return hint; }
    QString KontaktMappe() const override { return mappe; }
    void InsertTab() override { calls << "InsertTab:" + active(); }
    void SetTCindex() override { calls << "SetTCindex:" + active(); }
    void fokusTab(const QString& aName) override { calls << "fokusTab:" + aName; }
    void CloseTab(const QString& aCapNavn) override { calls << "CloseTab:" + aCapNavn; }
    QAction* lukAktuelleAction() const override { return luk; }
    // dialogs() is const yet hands out a non-const reference, so the script has to be mutable.
    info::Dialogs& dialogs() const override { return answers; }
    PictureChooser* pictureChooser() const override { return chooser; }
    // chooser and writer stay null unless a test sets them; cleanup deletes the writer.
    RecoveryWriter* recoveryWriter() const override { return writer; }

    mutable ScriptedDialogs answers;
    PictureChooser* chooser = nullptr;
    RecoveryWriter* writer = nullptr;

private:
    QString active() const {
        // "-" when there is no area or no active subwindow, so a call made then is still recorded.
        return area && area->activeSubWindow() ? area->activeSubWindow()->windowTitle() : "-";
    }
};

class FakeChooser : public PictureChooser {
public:
    bool result = true;
    int newIndex = 0;
    bool newTransparent = false;
    QString seenFile;
    // -99 differs from any index the tests pass in, so an unmade call cannot pass for a real one.
    int seenIndex = -99;
    bool seenTransparent = false;
    int calls = 0;

    // Records what the card passes in; when result is true it stores a green 112 by 112 BMP at the
    // given path and hands back newIndex and newTransparent through the references.
    bool choosePicture(const QString& file, int& index, bool& transparent) override {
        ++calls;
        seenFile = file;
        seenIndex = index;
        seenTransparent = transparent;
        if (!result)
            return false;
        QImage square(112, 112, QImage::Format_RGB32);
        square.fill(Qt::green);
        square.save(file, "BMP");
        index = newIndex;
        transparent = newTransparent;
        return true;
    }
};

QString lineOf(const QString& path, int line) {
    // Reads the file as Latin-1 and splits on CRLF; value() gives an empty string for a line past
    // the end, so a short file fails the comparison instead of crashing.
    return QString::fromLatin1(readFile(path)).split("\r\n").value(line);
}

void copyGolden(const QString& to) {
    // Creates the folder and copies every file of the golden card; QFile::copy does not overwrite
    // a file that already exists.
    QDir().mkpath(to);
    for (const QString& name : QDir(kGoldenCard).entryList(QDir::Files))
        QFile::copy(kGoldenCard + "/" + name, to + "/" + name);
}

QAction* menuItem(Twinform* card, const QString& name) {
    // Finds an icon menu action by object name, such as "Websted1".
    return card->page()->PopupMenu->findChild<QAction*>(name);
}

QString messageText() {
    // The error message in the form the scripted dialogs record it, after withLineBreaks.
    return toolkit::withLineBreaks(kErrorMessage);
}

} // namespace

class WinformTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void lifeOfTwoCards();
    void newContactShowsDefaults();
    void savedAndReopenedCardIsWhole();
    void changedFlagRules_data();
    void changedFlagRules();
    void malformedCardFileShowsMessage_data();
    void malformedCardFileShowsMessage();
    void failedSaveShowsMessageAndStaysChanged_data();
    void failedSaveShowsMessageAndStaysChanged();
    void damagedCardSavesOnlyWhatWasReadOrTyped();
    void textsTooLongToShowAreNoChange();
    void oddFilesOpenWithoutHarm();
    void pictureIsShownAsStored_data();
    void pictureIsShownAsStored();
    void bottomLeftColourBecomesTransparent();
    void pictureClickUsesTheChooser();
    void cardsKeepTheirOwnIconChoiceAndShortcuts();
    void recoveryCopyLivesWhileEditsAreUnsaved();
    void recoveryCopyRestoresAsUnsavedEdits();

private:
    Twinform* open(const QString& name);
    // With mappe ending in '/', "Anna" becomes the temporary folder followed by "/Anna".
    QString folder(const QString& name) const { return host->mappe + name; }

    // All four are created in init and deleted in cleanup, once per test.
    QTemporaryDir* dir = nullptr;
    QMainWindow* main = nullptr;
    QMdiArea* area = nullptr;
    FakeHost* host = nullptr;
};

void WinformTest::init() {
    dir = new QTemporaryDir;
    main = new QMainWindow;
    area = new QMdiArea(main);
    main->setCentralWidget(area);
    main->resize(900, 640);
    // Keyboard shortcuts and subwindow activation only reach the cards in an active window.
    main->show();
    QVERIFY(QTest::qWaitForWindowActive(main));
    host = new FakeHost;
    host->mappe = dir->path() + "/";
    host->area = area;
}

void WinformTest::cleanup() {
    // main goes first, and with it the area and every card in it, so no card outlives the host it
    // was built with.
    delete main;
    delete host->writer;
    delete host;
    delete dir;
}

Twinform* WinformTest::open(const QString& name) {
    // Set before the card is built, so the new card takes this name.
    host->caption = name;
    QDir().mkpath(folder(name));
    auto* card = new Twinform(*host);
    area->addSubWindow(card);
    card->show();
    // Lets showing and activation run so the host calls are recorded before the test looks at
    // them.
    QCoreApplication::processEvents();
    return card;
}

void WinformTest::lifeOfTwoCards() {
    host->hint = false;
    QPointer<Twinform> anna = open("Anna");
    // Each new card calls InsertTab, SetTCindex and fokusTab in that order, all naming itself.
    QCOMPARE(host->calls, (QStringList{"InsertTab:Anna", "SetTCindex:Anna", "fokusTab:Anna"}));
    QVERIFY(anna->isMaximized());
    QCOMPARE(anna->windowTitle(), QStringLiteral("Anna"));
    QVERIFY(!toolkit::tooltipsShown(anna));

    host->calls.clear();
    QPointer<Twinform> bo = open("Bo");
    QCOMPARE(host->calls, (QStringList{"InsertTab:Bo", "SetTCindex:Bo", "fokusTab:Bo"}));
    QVERIFY(bo->isMaximized());

    host->calls.clear();
    area->setActiveSubWindow(anna);
    // Activating a card that already has a tab records only fokusTab.
    QCOMPARE(host->calls, QStringList{"fokusTab:Anna"});

    // Closing a changed card asks nothing and saves nothing.
    QTest::keyClicks(anna->page()->info2, "12");
    QVERIFY(!anna->infoErGemt);
    host->calls.clear();
    QVERIFY(anna->close());
    // Closing records CloseTab for the card and then fokusTab for the card left active.
    QCOMPARE(host->calls, (QStringList{"CloseTab:Anna", "fokusTab:Bo"}));
    // The card is deleted after close returns, so the pointer is polled until it goes null.
    QTRY_VERIFY(anna.isNull());
    // The typed "12" never reached disk.
    QVERIFY(!QFile::exists(folder("Anna") + "/kontaktfil.txt"));
    QVERIFY(!bo.isNull());
}

void WinformTest::newContactShowsDefaults() {
    Twinform* card = open("Ny Kontakt");
    const CardPage* p = card->page();
    QCOMPARE(p->info1->text(), QStringLiteral("Ny Kontakt"));
    QCOMPARE(p->info1->placeholderText(), QStringLiteral("Kontaktpersonens navn"));
    QCOMPARE(p->info1->font().pointSize(), 20);
    // A folder without files gives a card equal to a TKontaktInfo made from the name alone.
    QVERIFY(card->kontaktInfo() == TKontaktInfo("Ny Kontakt"));
    QVERIFY(!p->personBillede->hasPicture());
    QCOMPARE(p->personBillede->size(), QSize(112, 112));
    QVERIFY(p->labelEdit->isHidden());
    QCOMPARE(p->labelEdit->placeholderText(),
             QStringLiteral("Skriv overskrift og vælg overskrift"));
    QCOMPARE(p->ikonButton->popupMode(), QToolButton::MenuButtonPopup);
    QCOMPARE(p->ikonButton->size(), QSize(56, 45));

    QStringList captions;
    for (QAction* a : p->PopupMenu->actions())
        captions << (a->isSeparator() ? QStringLiteral("-") : a->text());
    QCOMPARE(captions, (QStringList{"Mobil Telefon", "Fødselsdag", "Fødselsdag", "Mail", "Adresse",
                                    "Stilling", "Firma Bygning", "Afdeling", "Noter", "Websted",
                                    "Mappe Firma", "Starinlys", "-", "Uden billede"}));

    QVERIFY(!card->infoErGemt);
    // runUpdate refreshes the enabled state, which follows infoErGemt: a new card starts unsaved,
    // so saving is enabled.
    card->gemKontakt()->runUpdate();
    QVERIFY(card->gemKontakt()->isEnabled());
    QCOMPARE(card->gemKontakt()->toolTip(), QStringLiteral("Gem indførte forandringer"));
    QCOMPARE(card->gemKontakt()->shortcut(), QKeySequence("Ctrl+S"));
    QCOMPARE(card->omskrivLabel()->toolTip(), QStringLiteral("Indfør ny overskrift"));
    QCOMPARE(card->omskrivLabel()->shortcut(), QKeySequence("Ctrl+O"));
}

void WinformTest::savedAndReopenedCardIsWhole() {
    const QString name = QStringLiteral("Søren Ærø");
    Twinform* card = open(name);
    CardPage* p = card->page();
    QTest::keyClicks(p->info2, "+45 12 34 56 78");
    QTest::keyClicks(p->info4, "1. maj");
    QTest::keyClicks(p->info5, "soren@example.dk");
    // With Memo1 focused the Return key goes in as a line break inside the memo.
    p->Memo1->setFocus();
    QTest::keyClicks(p->Memo1, "Strandvejen 12");
    QTest::keyClick(p->Memo1, Qt::Key_Return);
    QTest::keyClicks(p->Memo1, "2900 Hellerup");
    p->Memo4->setPlainText("Firma A/S\nSalg\n");
    p->Memo5->setPlainText("Noter\n\nflere linjer");
    p->Memo3->setPlainText("Tandlæge");

    // Rewrite a heading: show the editor, type, click the heading.
    card->omskrivLabel()->trigger();
    QVERIFY(!p->labelEdit->isHidden());
    QTest::keyClicks(p->labelEdit, "Bryllupsdag");
    QTest::mouseClick(p->Label4, Qt::LeftButton);
    // A click on a heading takes the editor's text, empties the editor and leaves it open for the
    // next heading.
    QCOMPARE(p->Label4->text(), QStringLiteral("Bryllupsdag"));
    QVERIFY(p->labelEdit->text().isEmpty());
    QVERIFY(!p->labelEdit->isHidden());

    // A menu item only picks the choice; clicking an icon applies it, so ikon5 gets the
    // "Udenikon1" choice and ikon11 the "Starinlys1" choice.
    menuItem(card, "Udenikon1")->trigger();
    QTest::mouseClick(p->ikon5, Qt::LeftButton);
    menuItem(card, "Starinlys1")->trigger();
    QTest::mouseClick(p->ikon11, Qt::LeftButton);
    QCOMPARE(p->ikon5->pictureIndex(), -1);

    // Ctrl+S sent to a field of the active card runs its save action.
    QTest::keyClick(p->info2, Qt::Key_S, Qt::ControlModifier);
    QVERIFY(card->infoErGemt);
    // Saving hides the heading editor again.
    QVERIFY(p->labelEdit->isHidden());
    card->gemKontakt()->runUpdate();
    QVERIFY(!card->gemKontakt()->isEnabled());

    // The six files are exactly those of the golden folder.
    for (const QString& file : QDir(kGoldenCard).entryList(QDir::Files))
        QCOMPARE(readFile(folder(name) + "/" + file), readFile(kGoldenCard + "/" + file));
    QCOMPARE(lineOf(folder(name) + "/kontaktfil.txt", 20), QStringLiteral("-1"));

    const TKontaktInfo saved = card->kontaktInfo();
    card->close();
    QTRY_COMPARE(area->subWindowList().size(), 0);

    Twinform* again = open(name);
    QVERIFY(again->kontaktInfo() == saved);
    QVERIFY(again->infoErGemt);
    again->gemKontakt()->runUpdate();
    QVERIFY(!again->gemKontakt()->isEnabled());
    // Index -1 shows no icon at all.
    QCOMPARE(again->page()->ikon5->icon().isNull(), true);

    // One typed character makes it changed again.
    QTest::keyClicks(again->page()->info3, "9");
    // One character after reopening is enough to enable saving again.
    QVERIFY(!again->infoErGemt);
    again->gemKontakt()->runUpdate();
    QVERIFY(again->gemKontakt()->isEnabled());
}

// One user action per row of changedFlagRules, applied to a card loaded from the golden folder.
enum class Step {
    TypeInInfo1,
    TypeInMemo,
    ClickIcon,
    HeadingClickEditorHidden,
    HeadingClickEditorEmpty,
    HeadingClickRewrites,
    ChooseFromIconMenu,
};

// Typing and clicking icons mark the card changed; a heading click only when the editor is open
// and holds text; picking from the icon menu only selects for later clicks.
void WinformTest::changedFlagRules_data() {
    QTest::addColumn<int>("step");
    QTest::addColumn<bool>("stillSaved");
    QTest::newRow("typing-in-the-name") << int(Step::TypeInInfo1) << false;
    QTest::newRow("typing-in-a-memo") << int(Step::TypeInMemo) << false;
    QTest::newRow("clicking-an-icon") << int(Step::ClickIcon) << false;
    QTest::newRow("heading-click-editor-hidden") << int(Step::HeadingClickEditorHidden) << true;
    QTest::newRow("heading-click-editor-empty") << int(Step::HeadingClickEditorEmpty) << true;
    QTest::newRow("heading-click-rewrites") << int(Step::HeadingClickRewrites) << false;
    QTest::newRow("choosing-from-icon-menu") << int(Step::ChooseFromIconMenu) << true;
}

void WinformTest::changedFlagRules() {
    QFETCH(int, step);
    QFETCH(bool, stillSaved);
    copyGolden(folder("Søren"));
    Twinform* card = open("Søren");
    CardPage* p = card->page();
    QVERIFY(card->infoErGemt);
    const QString heading = p->Label9->text();

    switch (Step(step)) {
    case Step::TypeInInfo1:
        QTest::keyClicks(p->info1, "x");
        // The typed name changes the data, yet the window title keeps the caption it was opened
        // with.
        QCOMPARE(card->windowTitle(), QStringLiteral("Søren")); // the caption stays
        break;
    case Step::TypeInMemo:
        QTest::keyClicks(p->Memo5, "x");
        break;
    case Step::ClickIcon:
        QTest::mouseClick(p->ikon8, Qt::LeftButton);
        QCOMPARE(p->ikon8->pictureIndex(), 0); // ikonButton starts with picture 0
        break;
    case Step::HeadingClickEditorHidden:
        // Text in a hidden editor is ignored by the heading click.
        p->labelEdit->setText("Ny");
        QTest::mouseClick(p->Label9, Qt::LeftButton);
        QCOMPARE(p->Label9->text(), heading);
        break;
    case Step::HeadingClickEditorEmpty:
        card->omskrivLabel()->trigger();
        QTest::mouseClick(p->Label9, Qt::LeftButton);
        QCOMPARE(p->Label9->text(), heading);
        break;
    case Step::HeadingClickRewrites:
        card->omskrivLabel()->trigger();
        QTest::keyClicks(p->labelEdit, "Titel");
        QTest::mouseClick(p->Label9, Qt::LeftButton);
        QCOMPARE(p->Label9->text(), QStringLiteral("Titel"));
        break;
    case Step::ChooseFromIconMenu:
        menuItem(card, "Websted1")->trigger();
        break;
    }
    // The save action is enabled exactly when the card is not saved.
    QCOMPARE(card->infoErGemt, stillSaved);
    card->gemKontakt()->runUpdate();
    QCOMPARE(card->gemKontakt()->isEnabled(), !stillSaved);
}

void WinformTest::malformedCardFileShowsMessage_data() {
    QTest::addColumn<QByteArray>("from");
    QTest::addColumn<QByteArray>("to");
    QTest::addColumn<QString>("info5");
    // from is the bytes sought, to what replaces them, and info5 and Label4 what the card must
    // still show afterwards.
    QTest::addColumn<QString>("Label4");
    // Cutting the file after its fifth line leaves Label4 at the value the card shows when that
    // line was not read.
    QTest::newRow("5-lines") << QByteArray("\r\n\r\nMobil\r\n") << QByteArray("\r\n")
                             << "soren@example.dk"
                             << "Fødselsdag";
    // Only the icon line is bad, so every text, including the rewritten heading "Bryllupsdag", is
    // still shown.
    QTest::newRow("icon-not-a-number")
        << QByteArray("\r\n-1\r\n") << QByteArray("\r\nx\r\n") << "soren@example.dk"
        << "Bryllupsdag";
}

void WinformTest::malformedCardFileShowsMessage() {
    QFETCH(QByteArray, from);
    QFETCH(QByteArray, to);
    QFETCH(QString, info5);
    QFETCH(QString, Label4);
    copyGolden(folder("Søren"));
    const QString file = folder("Søren") + "/kontaktfil.txt";
    QByteArray bytes = readFile(file);
    const int cut = bytes.indexOf(from);
    // The bytes must be in the golden file, or the row would test nothing.
    QVERIFY(cut > 0);
    // "5-lines" keeps only the first five lines; the other row swaps one line.
    bytes = QTest::currentDataTag() == QByteArray("5-lines")
                ? bytes.left(bytes.indexOf("\r\n\r\nMobil") + 2)
                : bytes.replace(from, to);
    QFile::remove(file);
    writeFile(file, bytes);

    QString seen;
    // The next dialog is answered by the script, and the text it showed is stored in seen.
    host->answers.answerNext(1, false, &seen);
    Twinform* card = open("Søren");
    QCOMPARE(seen, messageText());
    const CardPage* p = card->page();
    QCOMPARE(p->info1->text(), QStringLiteral("Søren Ærø"));
    QCOMPARE(p->info5->text(), info5);
    QCOMPARE(p->Label4->text(), Label4);
    QCOMPARE(p->ikon5->pictureIndex(), 3); // the default: the icons were not taken
    // A card read only in part opens as changed, so saving writes all of it again.
    QVERIFY(!card->infoErGemt);
}

void WinformTest::failedSaveShowsMessageAndStaysChanged_data() {
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("message");
    // A vanished folder gets only the general message; the other two rows name the cause, with \r
    // marking where withLineBreaks breaks the line.
    QTest::newRow("folder-gone") << "gone" << kErrorMessage;
    // The cause is named where the user can do something about it.
    QTest::newRow("disk-full") << "full"
                               << "Kontakten kunne ikke gemmes.\rDisken er fuld.";
    QTest::newRow("memo-write-protected")
        << "protected"
        << "Kontakten kunne ikke gemmes.\rFilen %1/memo3.txt er skrivebeskyttet.";
}

void WinformTest::failedSaveShowsMessageAndStaysChanged() {
    QFETCH(QString, fault);
    QFETCH(QString, message);
    const QString memo3 = folder("Søren") + "/memo3.txt";
    copyGolden(folder("Søren"));
    Twinform* card = open("Søren");
    // Opened so the test can check that a failed save still hides the heading editor.
    card->omskrivLabel()->trigger();
    if (fault == "gone")
        QVERIFY(QDir(folder("Søren")).removeRecursively());
    if (fault == "protected")
        QVERIFY(QFile::setPermissions(memo3, QFile::ReadOwner | QFile::ReadGroup));
    // Read after the permissions change, so the check below compares the memo across the failed
    // save alone.
    const QByteArray memoBefore = readFile(memo3);
    QTest::keyClicks(card->page()->info3, "7");

    QString seen;
    host->answers.answerNext(1, false, &seen);
    {
        // The disk fault exists only for the "full" row and only for the save, ending with this
        // block.
        std::optional<storage::SimulatedDiskFault> full;
        if (fault == "full")
            full.emplace(0);
        card->gemKontaktExecute();
    }
    if (message.contains("%1"))
        message = message.arg(folder("Søren"));
    QCOMPARE(seen, toolkit::withLineBreaks(message));
    QVERIFY(!card->infoErGemt);
    QVERIFY(card->page()->labelEdit->isHidden());
    card->gemKontakt()->runUpdate();
    QVERIFY(card->gemKontakt()->isEnabled());
    // Only the "gone" row removes the folder, and a failed save does not create it again.
    QCOMPARE(QFile::exists(folder("Søren")), fault != "gone");
    QCOMPARE(readFile(memo3), memoBefore);
}

// A damaged card file and a memo of one megabyte-long line: the card reads
// the rest, shows the long memo as not shown, and a save changes neither.
void WinformTest::damagedCardSavesOnlyWhatWasReadOrTyped() {
    copyGolden(folder("Søren"));
    const QString f = folder("Søren");
    QByteArray bytes = readFile(f + "/kontaktfil.txt");
    // Turning the "-1" icon line into "x" leaves a line that is not a number, the damage the
    // message reports.
    writeFile(f + "/kontaktfil.txt", bytes.replace("\r\n-1\r\n", "\r\nx\r\n"));
    // 1 << 20 is 1,048,576 bytes of 'n' with no line end.
    const QByteArray longMemo(1 << 20, 'n');
    writeFile(f + "/memo5.txt", longMemo);

    QString seen;
    host->answers.answerNext(1, false, &seen);
    Twinform* card = open("Søren");
    QCOMPARE(seen, messageText());
    const CardPage* p = card->page();
    QCOMPARE(p->Memo1->toPlainText(), QStringLiteral("Strandvejen 12\n2900 Hellerup"));
    // The long memo is read-only and empty, so nothing can be typed over it.
    QVERIFY(p->Memo5->isReadOnly());
    QVERIFY(p->Memo5->toPlainText().isEmpty());

    QTest::keyClicks(p->info3, "7");
    card->gemKontaktExecute();
    QVERIFY(card->infoErGemt);
    // The save leaves the long memo byte for byte as it was.
    QCOMPARE(readFile(f + "/memo5.txt"), longMemo);
    QCOMPARE(lineOf(f + "/kontaktfil.txt", 2), QStringLiteral("7"));
    QCOMPARE(lineOf(f + "/kontaktfil.txt", 20), QStringLiteral("x"));
    QCOMPARE(lineOf(f + "/kontaktfil.txt", 26), QStringLiteral("11"));
}

// A card whose only oddity is a memo and a value line too long to show (an
// imported 1 MB note, say) opens as saved, with no message: it holds what the
// folder holds. Saving other edits keeps both texts byte for byte.
void WinformTest::textsTooLongToShowAreNoChange() {
    copyGolden(folder("Søren"));
    const QString f = folder("Søren");
    const QByteArray longMemo(1 << 20, 'n');
    writeFile(f + "/memo5.txt", longMemo);
    QByteArray bytes = readFile(f + "/kontaktfil.txt");
    const QByteArray longLine(kMaxShownLine + 1, 'x');
    writeFile(f + "/kontaktfil.txt", bytes.replace("+45 12 34 56 78", longLine));

    Twinform* card = open("Søren");
    // No dialog at all: a text too long to show is not damage.
    QVERIFY(host->answers.shown.isEmpty());
    QVERIFY(card->infoErGemt);
    card->gemKontakt()->runUpdate();
    QVERIFY(!card->gemKontakt()->isEnabled());
    const CardPage* p = card->page();
    QVERIFY(p->Memo5->isReadOnly());
    // The placeholder tells the user the memo is too long instead of showing it empty without a
    // reason.
    QVERIFY(p->Memo5->placeholderText().contains("for lang"));

    QTest::keyClicks(p->info3, "7");
    QVERIFY(!card->infoErGemt);
    card->gemKontaktExecute();
    QVERIFY(card->infoErGemt);
    QCOMPARE(readFile(f + "/memo5.txt"), longMemo);
    QCOMPARE(lineOf(f + "/kontaktfil.txt", 2), QStringLiteral("7"));
    // The long value line comes back byte for byte next to the typed change.
    QCOMPARE(lineOf(f + "/kontaktfil.txt", 1).toLatin1(), longLine);
}

void WinformTest::oddFilesOpenWithoutHarm() {
    copyGolden(folder("Odd"));
    const QString f = folder("Odd");
    QByteArray card = readFile(f + "/kontaktfil.txt");
    card.replace("\r\n-1\r\n", "\r\n57\r\n"); // an icon the list does not have
    writeFile(f + "/kontaktfil.txt", card);
    // Five bytes: a NUL, a 0xFF byte and a lone CR among plain letters.
    writeFile(f + "/memo2.txt", QByteArray("a\0b\xFF\r", 5));
    // Picture options that are not a number pair.
    writeFile(f + "/billedOpt.txt", "\xFF\xFE\x31");
    // A BMP signature followed by a nonsense header.
    writeFile(f + "/kontaktbillede.bmp", "BM\xFF\xFF\xFF\x7F garbage");

    Twinform* c = open("Odd");
    // None of these files counts as damage to the card, so it opens as saved.
    QVERIFY(c->infoErGemt);
    // The unknown index 57 is kept although no icon is shown for it.
    QCOMPARE(c->page()->ikon5->pictureIndex(), 57);
    QVERIFY(c->page()->ikon5->icon().isNull());
    QVERIFY(!c->page()->personBillede->hasPicture());
    // With unreadable options the picture counts as transparent and farveImageIndex is 0, as when
    // the file is missing.
    QVERIFY(c->page()->personBillede->isTransparent());
    QCOMPARE(c->farveImageIndex, 0);

    c->gemKontaktExecute();
    QVERIFY(c->infoErGemt);
    // Saving writes 57 back unchanged.
    QCOMPARE(lineOf(f + "/kontaktfil.txt", 20), QStringLiteral("57"));
}

void WinformTest::pictureIsShownAsStored_data() {
    QTest::addColumn<QByteArray>("billedOpt");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QSize>("shown");
    QTest::addColumn<bool>("cornerTransparent");
    // billedOpt holds the transparent flag on its first line and the colour index on its second.
    QTest::newRow("round-transparent")
        << QByteArray("1\r\n0\r\n") << QSize(112, 112) << QSize(112, 112) << true;
    QTest::newRow("square-opaque")
        << QByteArray("0\r\n3\r\n") << QSize(112, 112) << QSize(112, 112) << false;
    QTest::newRow("no-options-is-transparent")
        << QByteArray() << QSize(112, 112) << QSize(112, 112) << true;
    // 224 by 112 is scaled to fit 112 while keeping its shape: 112 by 56.
    QTest::newRow("wide-scaled-down")
        << QByteArray("0\r\n0\r\n") << QSize(224, 112) << QSize(112, 56) << false;
    // A picture smaller than 112 is shown at its own size.
    QTest::newRow("small-not-enlarged")
        << QByteArray("1\r\n0\r\n") << QSize(62, 62) << QSize(62, 62) << true;
}

void WinformTest::pictureIsShownAsStored() {
    QFETCH(QByteArray, billedOpt);
    QFETCH(QSize, size);
    QFETCH(QSize, shown);
    QFETCH(bool, cornerTransparent);
    // A blue disc on a red ground, as the chooser makes round pictures.
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(Qt::red);
    {
        QPainter painter(&picture);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::blue);
        // The disc is inset by 8 pixels so the corners stay red, the colour made transparent when
        // the flag is 1.
        painter.drawEllipse(QRect(QPoint(0, 0), size).adjusted(8, 8, -8, -8));
    }
    QDir().mkpath(folder("Bil"));
    QVERIFY(picture.save(folder("Bil") + "/kontaktbillede.bmp", "BMP"));
    if (!billedOpt.isEmpty())
        writeFile(folder("Bil") + "/billedOpt.txt", billedOpt);

    Twinform* card = open("Bil");
    const PersonPicture* pic = card->page()->personBillede;
    QVERIFY(pic->hasPicture());
    const QImage image = pic->shown().toImage();
    QCOMPARE(image.size(), shown);
    // The top-left corner is fully transparent exactly in the transparent rows.
    QCOMPARE(qAlpha(image.pixel(0, 0)) == 0, cornerTransparent);
    const QRgb centre = image.pixel(shown.width() / 2, shown.height() / 2);
    QCOMPARE(qAlpha(centre), 255);
    // The centre stays opaque and blue in every row.
    QVERIFY(qBlue(centre) > 200 && qRed(centre) < 50);
}

void WinformTest::bottomLeftColourBecomesTransparent() {
    QImage image(3, 2, QImage::Format_RGB32);
    image.setPixel(0, 0, qRgb(1, 2, 3));
    image.setPixel(1, 0, qRgb(9, 9, 9));
    image.setPixel(2, 0, qRgb(1, 2, 4));
    image.setPixel(0, 1, qRgb(1, 2, 3)); // bottom-left: the colour left out
    image.setPixel(1, 1, qRgb(1, 2, 3));
    image.setPixel(2, 1, qRgb(0, 0, 0));
    // Every pixel exactly the bottom-left colour, (1,2,3), becomes alpha 0: pixels (0,0), (0,1)
    // and (1,1); (1,2,4) differs in one channel and stays opaque.
    const QImage out = withoutBottomLeftColour(image);
    const int alpha[2][3] = {{0, 255, 255}, {0, 0, 255}};
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            QCOMPARE(qAlpha(out.pixel(x, y)), alpha[y][x]);
    QCOMPARE(image.pixel(0, 0), qRgb(1, 2, 3)); // the original is untouched
    // A null image gives a null image.
    QVERIFY(withoutBottomLeftColour(QImage()).isNull());
}

void WinformTest::pictureClickUsesTheChooser() {
    QDir().mkpath(folder("Eva"));
    writeFile(folder("Eva") + "/billedOpt.txt", "1\r\n7\r\n");
    Twinform* card = open("Eva");
    PersonPicture* pic = card->page()->personBillede;
    const bool savedBefore = card->infoErGemt;

    // Without a chooser a click does nothing.
    QTest::mouseClick(pic, Qt::LeftButton);
    // With no chooser set a click leaves the options file untouched.
    QCOMPARE(readFile(folder("Eva") + "/billedOpt.txt"), QByteArray("1\r\n7\r\n"));

    FakeChooser chooser;
    host->chooser = &chooser;
    chooser.result = false;
    QTest::mouseClick(pic, Qt::LeftButton);
    QCOMPARE(chooser.calls, 1);
    QCOMPARE(chooser.seenFile, folder("Eva") + "/kontaktbillede.bmp");
    // The card passes the stored index 7, and transparent true from the first line of the options.
    QCOMPARE(chooser.seenIndex, 7);
    QVERIFY(chooser.seenTransparent);
    // A refused choice shows no picture and keeps the index 7.
    QVERIFY(!pic->hasPicture());
    QCOMPARE(card->farveImageIndex, 7);

    chooser.result = true;
    chooser.newIndex = 19;
    chooser.newTransparent = false;
    QTest::mouseClick(pic, Qt::LeftButton);
    // On acceptance the card writes the returned flag and index, 0 and 19, as the new options.
    QCOMPARE(readFile(folder("Eva") + "/billedOpt.txt"), QByteArray("0\r\n19\r\n"));
    QCOMPARE(card->farveImageIndex, 19);
    QVERIFY(!pic->isTransparent());
    QVERIFY(pic->hasPicture());
    QCOMPARE(card->infoErGemt, savedBefore); // the picture is saved at once by the chooser
}

void WinformTest::cardsKeepTheirOwnIconChoiceAndShortcuts() {
    Twinform* a = open("A");
    Twinform* b = open("B");
    menuItem(a, "Stilling1")->trigger();
    menuItem(b, "Websted1")->trigger();
    QTest::mouseClick(a->page()->ikon1, Qt::LeftButton);
    QTest::mouseClick(b->page()->ikon1, Qt::LeftButton);
    // Each card keeps its own menu choice; the index is the item's position in the menu, 5 for
    // "Stilling1" and 9 for "Websted1".
    QCOMPARE(a->page()->ikon1->pictureIndex(), 5);
    QCOMPARE(b->page()->ikon1->pictureIndex(), 9);

    // Only the active card answers Ctrl+S.
    QCOMPARE(area->activeSubWindow(), b);
    // Only the active card's save action carries Ctrl+S, so one key press saves one card.
    QVERIFY(a->gemKontakt()->shortcut().isEmpty());
    QCOMPARE(b->gemKontakt()->shortcut(), QKeySequence("Ctrl+S"));
    area->setActiveSubWindow(a);
    QVERIFY(b->gemKontakt()->shortcut().isEmpty());
    // Sent to the main window, the shortcut reaches only the active card a.
    QTest::keyClick(main, Qt::Key_S, Qt::ControlModifier);
    QVERIFY(a->infoErGemt);
    QVERIFY(!b->infoErGemt);
    QVERIFY(QFile::exists(folder("A") + "/kontaktfil.txt"));
    QVERIFY(!QFile::exists(folder("B") + "/kontaktfil.txt"));
}

void WinformTest::recoveryCopyLivesWhileEditsAreUnsaved() {
    // Deleted in cleanup, after the cards that used it.
    host->writer = new RecoveryWriter;
    copyGolden(folder("Anna"));
    Twinform* fresh = open("Ny"); // a new contact, shown but not edited
    Twinform* anna = open("Anna");
    QTest::keyClicks(anna->page()->info2, "12");
    QVERIFY(!hasRecoveryCopy(folder("Anna"))); // not at every key
    // The copy appears within three delay periods after typing stops, with the typed text.
    QTRY_VERIFY_WITH_TIMEOUT(hasRecoveryCopy(folder("Anna")), 3 * Twinform::kRecoveryDelayMs);
    QCOMPARE(readRecoveryCopy(folder("Anna"))->info2, anna->page()->info2->text());
    const QByteArray cardFile = readFile(folder("Anna") + "/kontaktfil.txt");
    anna->gemKontaktExecute();
    // Saving removes the copy and writes the card file itself.
    QVERIFY(!hasRecoveryCopy(folder("Anna")));
    QVERIFY(readFile(folder("Anna") + "/kontaktfil.txt") != cardFile);

    // Written at once when the program is ended; a normal close removes it.
    QTest::keyClicks(anna->page()->Memo1, "mere");
    // Written at once, without waiting for the delay.
    anna->writeRecoveryCopy();
    QVERIFY(hasRecoveryCopy(folder("Anna")));
    anna->close();
    QVERIFY(!hasRecoveryCopy(folder("Anna")));
    // A new contact nobody typed into has nothing to recover; edits the
    // user chose to drop are not written at the end either.
    fresh->writeRecoveryCopy();
    // The untouched new contact writes no copy.
    QVERIFY(!hasRecoveryCopy(folder("Ny")));
    fresh->page()->info2->setText("x");
    fresh->dropRecoveryCopy();
    fresh->writeRecoveryCopy();
    QVERIFY(!hasRecoveryCopy(folder("Ny")));
    // Waits past the delay so a timed write still pending would show up; the new contact's folder
    // must stay without files.
    QTest::qWait(Twinform::kRecoveryDelayMs + 500);
    QCOMPARE(QDir(folder("Ny")).entryList(QDir::Files), QStringList());
}

void WinformTest::recoveryCopyRestoresAsUnsavedEdits() {
    copyGolden(folder("Anna"));
    Twinform* anna = open("Anna");
    TKontaktInfo edits = anna->kontaktInfo();
    edits.info3 = "87654321";
    edits.Memo2 = "linje 1\r\nlinje 2";
    edits.ikon4 = 7;
    // The restored fields mark the card unsaved, and saving writes them, so the read from disk
    // equals the edits.
    anna->restoreEdits(edits);
    QVERIFY(!anna->infoErGemt);
    QCOMPARE(anna->kontaktInfo(), edits);
    anna->gemKontaktExecute();
    TKontaktInfo saved;
    QVERIFY(getKontaktInfo(folder("Anna"), saved));
    QCOMPARE(saved, edits);
}

ZK_TEST(WinformTest)
#include "tst_winform.moc"
