/*
 * Drives the main form through MainFixture the way a user would: typing in the name field,
 * clicking list rows and triggering the list command actions. Each test then checks the shown
 * captions, the bytes of the list file, the contact folders on disk and the open card windows.
 * f.dialogs answers every dialog a command shows. Each answer must be queued with answerNext or
 * answerEach before the trigger that raises it; a pointer argument captures the dialog's text.
 * updateActions is called after the selection or the name changes, so the actions are enabled or
 * disabled correctly before they are triggered.
 */
#include "app/cardwindows.h"
#include "app/contactpanel.h"
#include "app/listcommands.h"
#include "card/cardpage.h"
#include "card/winform.h"
#include "contactlist/reopenfilerx.h"
#include "dialogdriver.h"
#include "mainfixture.h"
#include "search/contactsearch.h"
#include "testprogram.h"
#include "toolkit/action.h"
#include "toolkit/listbox.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPointer>
#include <QTabBar>
#include <QTest>
#include <QToolButton>

namespace {

// Inserts contacts through the name field, answering "Ja"; the last ends on top.
void insert(MainFixture& f, const QStringList& names, bool favorit = false) {
    // Each name goes through the whole insert path: typed, flag box set, actions refreshed so
    // insertKontakt is enabled, and the confirmation answered with 1 before the trigger.
    for (const QString& name : names) {
        f.typeName(name);
        f.form->panel->favoritCheck->setChecked(favorit);
        f.updateActions();
        f.dialogs.answerNext(1);
        f.form->commands->insertKontakt->trigger();
    }
}

} // namespace

class ListCommandsTest : public QObject {
    Q_OBJECT
private slots:
    void insertWithEnterAsANewUserWould();
    void enterWithAContactSelectedDoesNothing();
    void insertingInOtherCaseTakesOverTheContact();
    void insertingInOtherCaseKeepsTheChangedCardOpen();
    void otherListsDisableEveryCommand();
    void updateMovesContactToTopWithNewFlag();
    void refusedNamesTouchNothing_data();
    void refusedNamesTouchNothing();
    void renameKeepsPlaceAndFolder();
    void renameOntoExistingNameInOtherCase();
    void renameTheFileSystemRefuses();
    void renameWhoseFolderIsGone();
    void deleteToTrashAndForGood_data();
    void deleteToTrashAndForGood();
    void deleteQuestionOpensTickedAndRemembers();
    void deleteAllOneByOneWithOneNo();
    void deleteAllAtOnce();
    void deleteEntryWhoseFolderIsGone();
    void handEditedListNeverReachesOutside();
    void deletingNeverRemovesTheListFile();
    void moveThenSwitchListsRestoresFileOrder();
    void moveThenInsertSavesMovedOrder();
    void sortAsksWhenAskingIsOn();
    void listBoxDrawsMarkerByList_data();
    void listBoxDrawsMarkerByList();
};

void ListCommandsTest::insertWithEnterAsANewUserWould() {
    MainFixture f;
    f.typeName("Tandlæge");
    QTest::mouseClick(f.form->panel->favoritCheck, Qt::LeftButton);
    QString question;
    // Queued before the key press, since the question is shown from inside it; 1 answers yes and
    // the captured text is the question.
    f.dialogs.answerNext(1, false, &question);
    QTest::keyClick(f.form->panel->navnEdit, Qt::Key_Return);
    QCOMPARE(question, QString("Skal Tandlæge indsættes som ny kontakt?"));
    QVERIFY(QFileInfo(f.kontakter() + "Tandlæge").isDir());
    // For each contact the list file holds the caption, the folder path and two flags, each line
    // ending in CRLF. Here the flags are 1 for the clicked favorit box and 0 for familie; the name
    // line carries æ as one byte, while the path is UTF-8.
    QCOMPARE(f.listFile(),
             ("Tandl\xE6ge\r\n" + f.kontakter().toUtf8() + "Tandl\xE6ge\r\n1\r\n0\r\n"));
    // After the insert, the flag boxes and the name field are cleared for the next entry.
    QVERIFY(!f.form->panel->favoritCheck->isChecked());
    QVERIFY(!f.form->panel->familieCheck->isChecked());
    QVERIFY(f.form->panel->navnEdit->text().isEmpty());
    // listebut2 shows a list that holds the new contact, and the favorit box is ticked again.
    f.form->panel->listebut2->click();
    QCOMPARE(f.shownCaptions(), QStringList{"Tandlæge"});
    QVERIFY(f.form->panel->favoritCheck->isChecked());
}

void ListCommandsTest::enterWithAContactSelectedDoesNothing() {
    MainFixture f;
    insert(f, {"Anna"});
    // Clicking a contact fills the name field with its name; with a contact selected, Return must
    // not insert.
    f.clickItem(0);
    QCOMPARE(f.form->panel->navnEdit->text(), QString("Anna"));
    f.typeName("Bo");
    QTest::keyClick(f.form->panel->navnEdit, Qt::Key_Return); // would ask if it ran
    QCOMPARE(f.shownCaptions(), QStringList{"Anna"});
    QVERIFY(!QFileInfo::exists(f.kontakter() + "Bo"));
}

void ListCommandsTest::insertingInOtherCaseTakesOverTheContact() {
    MainFixture f;
    // Anna is inserted last, so bager is not on top; the case-only insert below must move it
    // there.
    insert(f, {"bager", "Anna"});
    writeFile(f.kontakter() + "bager/memo1.txt", "note");
    // Inserting a name that differs from an existing one only in case, with favorit ticked,
    // renames that contact instead of adding one: its folder moves with its files, it goes to the
    // top and takes the new flag.
    insert(f, {"Bager"}, true);
    // The question says what happens: the contact is renamed.
    QCOMPARE(f.dialogs.shown.last(), QString("Skal bager omdøbes til Bager?"));
    QCOMPARE(f.shownCaptions(), (QStringList{"Bager", "Anna"}));
    QCOMPARE(readFile(f.kontakter() + "Bager/memo1.txt"), QByteArray("note"));
    QVERIFY(!QFileInfo::exists(f.kontakter() + "bager"));
    QCOMPARE(f.form->Kontakter->entry(0)->Favorit, 1);
}

void ListCommandsTest::insertingInOtherCaseKeepsTheChangedCardOpen() {
    MainFixture f;
    insert(f, {"Tandlæge", "Anna"});
    f.form->cardWindows->openwin("Tandlæge");
    // QPointer turns null if the window is deleted, so the later QVERIFY(card) proves the same
    // window lived through the rename.
    QPointer<Twinform> card = qobject_cast<Twinform*>(f.form->cardWindows->findCard("Tandlæge"));
    card->page()->info2->setText("12345678"); // typed, not saved
    insert(f, {"tandlæge"});
    // Lets queued events reach the card windows before they are checked.
    QCoreApplication::processEvents();
    // The card follows its folder to the new spelling, with the edit unsaved.
    QVERIFY(card);
    QCOMPARE(f.form->cardWindows->findCard("tandlæge"), card.data());
    QCOMPARE(card->page()->info2->text(), QString("12345678"));
    QVERIFY(!card->infoErGemt);
    QCOMPARE(f.form->cardWindows->tabCaption(0), QString("tandlæge"));
    // One tab only: the card was renamed in place, not reopened beside the old one.
    QCOMPARE(f.form->cardWindows->tc->count(), 1);
    // Saving after the rename writes into the new folder and leaves no old folder behind.
    card->gemKontaktExecute();
    QVERIFY(readFile(f.kontakter() + "tandlæge/kontaktfil.txt").contains("12345678"));
    QVERIFY(!QFileInfo::exists(f.kontakter() + "Tandlæge"));
    QCOMPARE(f.shownCaptions(), (QStringList{"tandlæge", "Anna"}));
}

void ListCommandsTest::otherListsDisableEveryCommand() {
    MainFixture f;
    insert(f, {"Anna", "Bo"}, true);
    // Each pass must end on a list other than 0 before the checks run; a pass that stays on list 0
    // is skipped.
    for (QToolButton* button :
         {f.form->panel->listebut2, f.form->panel->listebut3, f.form->panel->listebut1}) {
        f.form->panel->listebut1->click(); // from all to others, or back to all
        if (f.form->Kontakter->ListeNummer == 0)
            button->click();
        if (f.form->Kontakter->ListeNummer == 0)
            continue;
        f.clickItem(0);
        f.typeName("Ny");
        f.updateActions();
        ListCommands* c = f.form->commands;
        // Every editing command, sletAllePermanent included, must be off on that list even with a
        // row clicked and a new name typed, while ListeInfo stays on.
        for (toolkit::Action* a :
             {c->insertKontakt, c->redigerKontakt, c->renameItem, c->sletValgteItem,
              c->sletAlleItems, c->sletAllePermanent, c->alfaSorterListen, c->ItemOp, c->itemNed})
            QVERIFY2(!a->isEnabled(), qPrintable(a->toolTip()));
        QVERIFY(c->ListeInfo->isEnabled());
        f.form->panel->listebut1->click();
        f.form->panel->listebut1->click();
        QVERIFY(f.form->panel->navnEdit->text().isEmpty());
    }
    // After the passes, the placeholder asks the user to choose the list of all contacts, and
    // listebut1 reads Alle.
    QCOMPARE(f.form->panel->navnEdit->placeholderText(), QString("Vælg listen med alle kontakter"));
    QCOMPARE(f.form->panel->listebut1->text(), QString("Alle"));
}

void ListCommandsTest::updateMovesContactToTopWithNewFlag() {
    MainFixture f;
    insert(f, {"Anna", "Bo"});
    // Bo was inserted last and sits on top, so row 1 is Anna.
    f.clickItem(1);
    f.updateActions();
    QVERIFY(!f.form->commands->redigerKontakt->isEnabled()); // no box clicked yet
    // redigerKontakt needs a flag box to have been clicked; ticking familie enables it, and the
    // update moves Anna to the top with Familie set to 1.
    QTest::mouseClick(f.form->panel->familieCheck, Qt::LeftButton);
    f.updateActions();
    QVERIFY(f.form->commands->redigerKontakt->isEnabled());
    QString question;
    f.dialogs.answerNext(1, false, &question);
    f.form->commands->redigerKontakt->trigger();
    QCOMPARE(question, QString("Skal Anna opdateres med Favorit og Familie valg?"));
    QCOMPARE(f.shownCaptions(), (QStringList{"Anna", "Bo"}));
    QCOMPARE(f.form->Kontakter->entry(0)->Familie, 1);
    QVERIFY(f.form->panel->familieCheck->isChecked());
}

void ListCommandsTest::refusedNamesTouchNothing_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");
    // Each refused name is echoed in quotes at the start of the message.
    for (const char* name : {"..", "../Ude", "a:b", "Bo."})
        QTest::newRow(name) << name << QString("Navnet \"%1\" kan ikke bruges").arg(name);
    // Too long for a folder: refused before anything is made, in a short message.
    QTest::newRow("too-long") << QString(260, u'x') << "Navnet er for langt";
}

void ListCommandsTest::refusedNamesTouchNothing() {
    QFETCH(QString, name);
    QFETCH(QString, expected);
    MainFixture f;
    insert(f, {"Anna"});
    // The search index has made its files beside the contacts folder.
    f.form->contactSearch->waitForWorker();
    // The snapshots are taken after the index is built, so only files made by the refused command
    // could change them.
    const QByteArray before = f.listFile();
    const QStringList folders =
        QDir(f.folders.UserDir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    QString message;
    f.dialogs.answerNext(1, false, &message);
    f.typeName(name);
    f.updateActions();
    f.form->commands->insertKontakt->trigger();
    // The insert path is tried first, then the same name as a rename of the clicked contact; the
    // rename message only has to begin with Navnet.
    QVERIFY2(message.startsWith(expected), qPrintable(message));
    // Even for the 260-character name the message stays short, so it cannot be repeating the name.
    QVERIFY(message.size() < 200);
    f.clickItem(0);
    f.typeName(name);
    f.updateActions();
    f.dialogs.answerNext(1, false, &message);
    f.form->commands->renameItem->trigger();
    QVERIFY(message.startsWith("Navnet"));
    // Neither attempt may change the list file, add or remove anything in the user folder, or
    // touch Anna's folder.
    QCOMPARE(f.listFile(), before);
    QCOMPARE(QDir(f.folders.UserDir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), folders);
    QVERIFY(QFileInfo(f.kontakter() + "Anna").isDir());
}

void ListCommandsTest::renameKeepsPlaceAndFolder() {
    MainFixture f;
    // Bo is inserted last and sits on top, so Anna is row 1; after the rename, Annette keeps row 1
    // instead of moving up, and her favorit flag 1 stays in the list file.
    insert(f, {"Anna", "Bo"}, true);
    writeFile(f.kontakter() + "Anna/memo1.txt", "note");
    f.form->cardWindows->openwin("Anna");
    QPointer<Twinform> card = qobject_cast<Twinform*>(f.form->cardWindows->findCard("Anna"));
    card->page()->info2->setText("12345678"); // typed, not saved
    f.clickItem(1);
    f.typeName("Annette");
    f.updateActions();
    QString question;
    f.dialogs.answerNext(1, false, &question);
    f.form->commands->renameItem->trigger();
    QCOMPARE(question, QString("Skal Anna omdøbes til Annette"));
    QCOMPARE(f.shownCaptions(), (QStringList{"Bo", "Annette"}));
    QCOMPARE(readFile(f.kontakter() + "Annette/memo1.txt"), QByteArray("note"));
    QVERIFY(!QFileInfo::exists(f.kontakter() + "Anna"));
    QVERIFY(f.listFile().contains("Annette\r\n" + f.kontakter().toUtf8() + "Annette\r\n1\r\n"));
    QCoreApplication::processEvents();
    // The card follows the new name and keeps what was typed, unsaved.
    QVERIFY(card);
    QCOMPARE(f.form->cardWindows->findCard("Annette"), card.data());
    QCOMPARE(f.form->cardWindows->tabCaption(0), QString("Annette"));
    // info1 shows the contact name, and the save below writes it as the first line of
    // kontaktfil.txt, ahead of the typed number.
    QCOMPARE(card->page()->info1->text(), QString("Annette"));
    QCOMPARE(card->page()->info2->text(), QString("12345678"));
    QVERIFY(!card->infoErGemt);
    card->gemKontaktExecute();
    QVERIFY(readFile(f.kontakter() + "Annette/kontaktfil.txt").startsWith("Annette\r\n12345678"));
    QVERIFY(!QFileInfo::exists(f.kontakter() + "Anna"));
}

void ListCommandsTest::renameOntoExistingNameInOtherCase() {
    MainFixture f;
    insert(f, {"Anna", "Bo"});
    f.form->cardWindows->openwin("Anna");
    f.clickItem(1);
    f.typeName("BO");
    f.updateActions();
    QStringList texts;
    // Two dialogs: the rename question, answered yes, and then the refusal, because BO equals Bo
    // apart from case.
    f.dialogs.answerEach({{1}, {1}}, &texts);
    f.form->commands->renameItem->trigger();
    QCOMPARE(texts,
             (QStringList{"Skal Anna omdøbes til BO",
                          "Kontakten BO\neksisterer allerede i forvejen. Indfør et andet navn."}));
    QCOMPARE(f.shownCaptions(), (QStringList{"Bo", "Anna"}));
    QVERIFY(QFileInfo(f.kontakter() + "Anna").isDir());
    // On refusal the typed name stays in the field for the user to correct, and the list and
    // Anna's folder are unchanged.
    QCOMPARE(f.form->panel->navnEdit->text(), QString("BO"));
    QCoreApplication::processEvents();
    QVERIFY(f.form->cardWindows->findCard("Anna")); // refused: the card stays as it was
}

void ListCommandsTest::renameTheFileSystemRefuses() {
    MainFixture f;
    insert(f, {"Anna"});
    // The target folder already exists without a list entry, so the question is still asked but
    // the folder move then fails.
    QDir().mkpath(f.kontakter() + "Optaget"); // a folder no entry names
    f.clickItem(0);
    f.typeName("Optaget");
    f.updateActions();
    QStringList texts;
    f.dialogs.answerEach({{1}, {1}}, &texts);
    f.form->commands->renameItem->trigger();
    QCOMPARE(texts.value(1), QString("Kontaktmappen Anna kunne ikke omdøbes til Optaget.\n"
                                     "Mappen er måske anvendt andet sted."));
    QCOMPARE(f.shownCaptions(), QStringList{"Anna"});
    QVERIFY(QFileInfo(f.kontakter() + "Anna").isDir());
}

void ListCommandsTest::renameWhoseFolderIsGone() {
    MainFixture f;
    insert(f, {"Anna"});
    f.clickItem(0);
    // Removed after the click, so the selection still names Anna when the rename runs.
    QDir(f.kontakter() + "Anna").removeRecursively();
    f.typeName("Annette");
    f.updateActions();
    QStringList texts;
    f.dialogs.answerEach({{1}, {1}}, &texts);
    f.form->commands->renameItem->trigger();
    QCOMPARE(texts.value(1), QString("Der er valgt Anna\nDen tilhørende mappe kunne ikke findes."));
    QCOMPARE(f.shownCaptions(), QStringList{"Anna"});
    // After the missing-folder message, the name field is cleared and no Annette folder is made.
    QVERIFY(f.form->panel->navnEdit->text().isEmpty());
    QVERIFY(!QFileInfo::exists(f.kontakter() + "Annette"));
}

void ListCommandsTest::deleteToTrashAndForGood_data() {
    QTest::addColumn<bool>("toTrash");
    QTest::newRow("to-trash") << true;
    QTest::newRow("for-good") << false;
}

void ListCommandsTest::deleteToTrashAndForGood() {
    QFETCH(bool, toTrash);
    MainFixture f;
    insert(f, {"Anna", "Bo"});
    writeFile(f.kontakter() + "Anna/memo1.txt", "note");
    f.form->cardWindows->openwin("Anna");
    f.clickItem(1);
    f.updateActions();
    QString question;
    // The second argument is the dialog's check box: ticked sends the folder to the trash,
    // unticked deletes it for good.
    f.dialogs.answerNext(1, toTrash, &question);
    f.form->commands->sletValgteItem->trigger();
    QCOMPARE(question, QString("Skal kontakten Anna slettes?"));
    QCOMPARE(f.shownCaptions(), QStringList{"Bo"});
    QVERIFY(!QFileInfo::exists(f.kontakter() + "Anna"));
    // The trash keeps moved folders under files in the test's data home; the for-good row expects
    // empty bytes there, since nothing was moved.
    QCOMPARE(readFile(f.box.dataHome() + "/Trash/files/Anna/memo1.txt"),
             toTrash ? QByteArray("note") : QByteArray());
    // Deleting the contact also closes its open card once queued events have run.
    QCoreApplication::processEvents();
    QVERIFY(f.form->cardWindows->findCard("Anna") == nullptr);
}

void ListCommandsTest::deleteQuestionOpensTickedAndRemembers() {
    MainFixture f;
    // A ends on top, so row 0 is A at first, and B once A is gone.
    insert(f, {"C", "B", "A"});
    f.clickItem(0);
    f.updateActions();
    f.dialogs.answerNext(1, false); // unticked: for good
    f.form->commands->sletValgteItem->trigger();
    QVERIFY(!QFileInfo::exists(f.box.dataHome() + "/Trash/files/A"));
    f.clickItem(0);
    f.updateActions();
    f.dialogs.answerNext(2, true); // "Nej" changes nothing, not even the choice
    f.form->commands->sletValgteItem->trigger();
    f.dialogs.answerNext(1, true);
    f.form->commands->sletAllePermanent->trigger();
    // alleCheckShown records how the box stood when each question opened. It was ticked the first
    // time, then unticked as last chosen, and the tick given with Nej was not kept, so the
    // delete-all question opens unticked too. Ticking it there sends B to the trash.
    QCOMPARE(f.dialogs.alleCheckShown, (QList<bool>{true, false, false}));
    QVERIFY(QFileInfo(f.box.dataHome() + "/Trash/files/B").isDir());
}

void ListCommandsTest::deleteAllOneByOneWithOneNo() {
    MainFixture f;
    insert(f, {"C", "B", "A"}); // A on top
    // Asked from the bottom up: C, B, A; "Nej" for B.
    QStringList texts;
    // Answers are used in the order the questions come: C yes, B Nej, A yes.
    f.dialogs.answerEach({{1}, {2}, {1}}, &texts);
    f.updateActions();
    f.form->commands->sletAlleItems->trigger();
    QCOMPARE(texts, (QStringList{"Skal kontakten C slettes?", "Skal kontakten B slettes?",
                                 "Skal kontakten A slettes?"}));
    QCOMPARE(f.shownCaptions(), QStringList{"B"});
    QVERIFY(QFileInfo(f.kontakter() + "B").isDir());
    QVERIFY(!QFileInfo::exists(f.kontakter() + "A"));
    QVERIFY(!QFileInfo::exists(f.kontakter() + "C"));
}

void ListCommandsTest::deleteAllAtOnce() {
    MainFixture f;
    insert(f, {"A", "B", "C"});
    f.form->cardWindows->openwin("A");
    f.form->cardWindows->openwin("B");
    f.updateActions();
    QString question;
    // One question covers the whole list; it is answered unticked, so nothing goes to the trash.
    f.dialogs.answerNext(1, false, &question);
    f.form->commands->sletAllePermanent->trigger();
    QCOMPARE(question, QString("Skal alle kontakter slettes?"));
    QCOMPARE(f.shownCaptions(), QStringList{});
    // With every entry gone, the list file is empty, the contacts folder has no subfolders, and
    // both open cards close.
    QCOMPARE(f.listFile(), QByteArray());
    QCOMPARE(QDir(f.kontakter()).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList{});
    QCoreApplication::processEvents();
    QVERIFY(f.form->cardWindows->cards().isEmpty());
}

void ListCommandsTest::deleteEntryWhoseFolderIsGone() {
    MainFixture f;
    // Anna ends on top, so row 1 is Gone.
    insert(f, {"Gone", "Anna"});
    QDir(f.kontakter() + "Gone").removeRecursively();
    f.clickItem(0);
    f.typeName("Ny"); // the name field no longer names the contact clicked
    QString message;
    // Queued before clicking row 1, since the click itself shows the missing-folder message.
    f.dialogs.answerNext(1, false, &message);
    f.clickItem(1);
    QCOMPARE(message, QString("Mappen blev ikke fundet.\nSlet eventuelt elementet fra listen."));
    f.updateActions();
    // With its folder gone, the entry can be deleted even though the name field does not name it.
    QVERIFY(f.form->commands->sletValgteItem->isEnabled());
    QString question;
    f.dialogs.answerNext(1, false, &question);
    f.form->commands->sletValgteItem->trigger();
    QCOMPARE(question, QString("Skal kontakten Gone slettes?"));
    QCOMPARE(f.shownCaptions(), QStringList{"Anna"});
    // The entry leaves the list file, while Anna's folder stays.
    QVERIFY(!f.listFile().contains("Gone"));
    QVERIFY(QFileInfo(f.kontakter() + "Anna").isDir());
    // A contact with its folder still needs the name field to name it.
    f.clickItem(0);
    f.typeName("Ny");
    f.updateActions();
    QVERIFY(!f.form->commands->sletValgteItem->isEnabled());
}

void ListCommandsTest::handEditedListNeverReachesOutside() {
    MainFixture f;
    writeFile(f.folders.UserDir + "Egenskaber/keep.txt", "keep");
    // The entry's folder path climbs out of the contacts folder into a sibling that holds
    // keep.txt; HentReopenFiler reloads the list from this file.
    writeFile(f.kontakter() + "kontakter.txt",
              "../Egenskaber\r\n" + f.kontakter().toUtf8() + "../Egenskaber\r\n0\r\n0\r\n");
    f.form->Kontakter->HentReopenFiler();
    f.form->panel->Kontaktliste->selectIndex(0);
    f.updateActions();
    QStringList texts;
    f.dialogs.answerEach({{1}, {1}}, &texts); // the question, then the refusal
    f.form->commands->sletValgteItem->trigger();
    // The delete is refused and keep.txt survives, yet the entry is dropped from the shown list.
    QVERIFY(texts.value(1).contains("slettes ikke"));
    QCOMPARE(readFile(f.folders.UserDir + "Egenskaber/keep.txt"), QByteArray("keep"));
    QCOMPARE(f.shownCaptions(), QStringList{});
}

void ListCommandsTest::deletingNeverRemovesTheListFile() {
    MainFixture f;
    insert(f, {"Anna"});
    // A hand-edited entry named like the list file itself.
    writeFile(f.kontakter() + "kontakter.txt", "kontakter.txt\r\n" + f.kontakter().toUtf8() +
                                                   "kontakter.txt\r\n0\r\n0\r\n" + "Anna\r\n" +
                                                   f.kontakter().toUtf8() + "Anna\r\n0\r\n0\r\n");
    f.form->Kontakter->HentReopenFiler();
    f.form->panel->Kontaktliste->selectIndex(0);
    f.updateActions();
    // Two answers in order: the delete question, ticked for the trash, then the failure message.
    f.dialogs.answerNext(1, true); // to the trash
    QString message;
    f.dialogs.answerNext(1, false, &message);
    f.form->commands->sletValgteItem->trigger();
    QVERIFY(message.contains("kunne ikke flyttes til papirkurven"));
    QCOMPARE(f.shownCaptions(), QStringList{"Anna"});
    // The list file itself survives: the odd entry is dropped and the file now starts with Anna.
    QVERIFY(f.listFile().startsWith("Anna\r\n"));
}

void ListCommandsTest::moveThenSwitchListsRestoresFileOrder() {
    MainFixture f;
    // Shown as A, B, C; clicking row 2 picks C.
    insert(f, {"C", "B", "A"});
    f.clickItem(2);
    f.updateActions();
    // ItemOp moves C up one row, and the selection follows it to row 1.
    f.form->commands->ItemOp->trigger();
    QCOMPARE(f.shownCaptions(), (QStringList{"A", "C", "B"}));
    QCOMPARE(f.form->panel->Kontaktliste->selectedIndex(), 1);
    // Leaving the list and coming back reloads it from the file, which the move did not write, so
    // the inserted order returns.
    f.form->panel->listebut1->click();
    f.form->panel->listebut1->click();
    QCOMPARE(f.shownCaptions(), (QStringList{"A", "B", "C"}));
}

void ListCommandsTest::moveThenInsertSavesMovedOrder() {
    MainFixture f;
    insert(f, {"C", "B", "A"});
    f.clickItem(0);
    f.updateActions();
    // itemNed moves A below B, giving B, A, C, with the selection on row 1.
    f.form->commands->itemNed->trigger();
    QCOMPARE(f.form->panel->Kontaktliste->selectedIndex(), 1);
    insert(f, {"D"});
    // Reloading from the file after inserting D shows that the moved order was written with the
    // insert.
    f.form->Kontakter->HentReopenFiler();
    QCOMPARE(f.shownCaptions(), (QStringList{"D", "B", "A", "C"}));
}

void ListCommandsTest::sortAsksWhenAskingIsOn() {
    MainFixture f;
    insert(f, {"Anna", "bager", "læge"});
    f.updateActions();
    QString question;
    // Answered 2, Nej, so the order stays as inserted; answered 1 below, the list is sorted.
    f.dialogs.answerNext(2, false, &question);
    f.form->commands->alfaSorterListen->trigger();
    QVERIFY(question.startsWith("Skal kontaktlisten sorteres alfabetisk?"));
    QCOMPARE(f.shownCaptions(), (QStringList{"læge", "bager", "Anna"}));
    f.dialogs.answerNext(1);
    f.form->commands->alfaSorterListen->trigger();
    QCOMPARE(f.shownCaptions(), (QStringList{"Anna", "bager", "læge"}));
    // askChecked returning false turns the question off, so the sort below runs without a dialog
    // and Åse goes last.
    struct NoAsking : UserOptions {
        bool askChecked() const override { return false; }
    } noAsking;
    f.form->setUserOptions(&noAsking);
    insert(f, {"Åse"}); // no question now; the driver's click goes unused
    f.form->commands->alfaSorterListen->trigger();
    QCOMPARE(f.shownCaptions(), (QStringList{"Anna", "bager", "læge", "Åse"}));
    // Reset before noAsking, a local, goes out of scope at the end of the function.
    f.form->setUserOptions(nullptr);
}

void ListCommandsTest::listBoxDrawsMarkerByList_data() {
    QTest::addColumn<int>("liste");
    QTest::addColumn<QColor>("marker");
    QTest::newRow("all-sky-blue") << 0 << QColor(166, 202, 240);
    QTest::newRow("favourites-amber") << 1 << QColor(255, 192, 0);
    QTest::newRow("family-money-green") << 2 << QColor(192, 220, 192);
    // List 3 draws no visible marker: its square must stay the white background.
    QTest::newRow("others-no-marker") << 3 << QColor(Qt::white);
}

void ListCommandsTest::listBoxDrawsMarkerByList() {
    QFETCH(int, liste);
    QFETCH(QColor, marker);
    MainFixture f;
    f.form->Kontakter->ListeNummer = liste;
    // Filled red first, so any pixel the drawing leaves untouched fails the checks below.
    QImage item(60, 19, QImage::Format_RGB32);
    item.fill(Qt::red);
    {
        // The painter is scoped so that it ends before the image's pixels are read.
        QPainter p(&item);
        p.setBrush(Qt::white);
        p.setPen(Qt::black);
        f.form->panel->Kontaktliste->drawItem()(p, 0, item.rect(), false);
    }
    // The 10x10 marker square from (2, 5); the item's last row a silver line.
    QCOMPARE(QColor(item.pixel(2, 5)), marker);
    // (2, 5) and (11, 14) are the square's opposite corners; the four points checked next lie one
    // pixel past each edge.
    QCOMPARE(QColor(item.pixel(11, 14)), marker);
    for (const QPoint& outside : {QPoint(1, 5), QPoint(12, 14), QPoint(11, 15), QPoint(2, 4)})
        QCOMPARE(QColor(item.pixel(outside)), QColor(Qt::white));
    // Row 18 is the item's last row and is silver (192 grey) across its full width, while row 17
    // above it is white.
    for (int x : {0, 30, 59})
        QCOMPARE(QColor(item.pixel(x, 18)), QColor(192, 192, 192));
    QCOMPARE(QColor(item.pixel(30, 17)), QColor(Qt::white));
}

ZK_TEST(ListCommandsTest)
#include "tst_listcommands.moc"
