/*
 * Drives the search field above the contact list through a MainFixture. Most tests insert four
 * contacts with cards, wait for the contact search's worker to finish indexing, then type into the
 * field and compare the captions the list shows. insertContacts writes card fields straight to
 * disk after each insert and then emits the form's written signal so the index picks them up.
 * After any change, waitUntilIndexed must run before the list is checked. The tests cover matching
 * on card fields, Esc restoring the list and selection, keyboard walking from the field, the list
 * filters, index updates, disabled whole-list commands and a name-only fallback when no index can
 * be made.
 */
#include "app/cardwindows.h"
#include "app/contactpanel.h"
#include "app/listcommands.h"
#include "app/listsearch.h"
#include "card/cardfiles.h"
#include "card/cardpage.h"
#include "card/contactevents.h"
#include "card/winform.h"
#include "contactlist/reopenfilerx.h"
#include "mainfixture.h"
#include "search/contactsearch.h"
#include "testprogram.h"
#include "toolkit/action.h"
#include "toolkit/listbox.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTest>

namespace {

// Contacts with a card each, inserted through the name field: the last on top.
// `hansen` is a favourite.
void insertContacts(MainFixture& f) {
    // One row per contact: mobil goes into info2 and noter into Memo5 of the card saved after the
    // insert, and favorit sets the favourite box before the insert runs.
    struct Contact {
        const char* name;
        const char* mobil;
        const char* noter;
        bool favorit;
    };
    // Inserted in this order, so the list shows them reversed: the last row ends up at index 0 and
    // the first at index 3.
    const Contact contacts[] = {
        {"Hansen", "+45 20 45 61 78", "Bor i Viby", true},
        {"Anne Holm", "", "Tandlæge i Viby", false},
        {"Bo Hansen", "33 12 45 67", "", false},
        {"Åse Ærø", "", "Kaffe om fredagen", true},
    };
    for (const Contact& c : contacts) {
        const QString name = QString::fromUtf8(c.name);
        f.typeName(name);
        // The favourite box is set before updateActions so the insert command sees the new state;
        // answerNext(1) queues the answer for the question the insert may ask.
        f.form->panel->favoritCheck->setChecked(c.favorit);
        f.updateActions();
        f.dialogs.answerNext(1);
        f.form->commands->insertKontakt->trigger();
        TKontaktInfo k(name);
        k.info2 = QString::fromUtf8(c.mobil);
        k.Memo5 = QString::fromUtf8(c.noter);
        // A failing QVERIFY here only returns from this helper, so the calling test carries on
        // with whatever was written.
        QVERIFY(card::gemKontaktInfo(f.kontakter() + name, k));
    }
    // The files were written behind the commands' back: as an import does.
    QStringList names;
    for (const Contact& c : contacts)
        names << QString::fromUtf8(c.name);
    emit f.form->events->written(names);
}

void waitUntilIndexed(MainFixture& f) {
    // Blocks until the background worker is idle; isReady then tells whether an index exists,
    // which every test but the last expects.
    f.form->contactSearch->waitForWorker();
    QVERIFY(f.form->contactSearch->isReady());
}

void typeSearch(MainFixture& f, const QString& text) {
    QLineEdit* edit = f.form->panel->searchEdit;
    edit->setFocus();
    // Selecting all first makes the typed text replace what was in the field; an empty text
    // becomes a Backspace over the selection, which clears the field.
    edit->selectAll();
    if (text.isEmpty())
        QTest::keyClick(edit, Qt::Key_Backspace);
    else
        QTest::keyClicks(edit, text);
}

QStringList shown(MainFixture& f) {
    // Captions of the rows the list shows now, top to bottom, to compare with what a search should
    // leave.
    QStringList list;
    for (int i = 0; i < f.form->panel->Kontaktliste->count(); ++i)
        list << f.form->panel->Kontaktliste->caption(i);
    return list;
}

QString selectedCaption(MainFixture& f) {
    // selectedIndex is taken as an index into the whole Kontakter list rather than a row of the
    // filtered view, as the use of itemIndex elsewhere suggests.
    return f.form->Kontakter->GetCaption(f.form->panel->Kontaktliste->selectedIndex());
}

} // namespace

// The search field above the list, as a user drives it.
class ListSearchTest : public QObject {
    Q_OBJECT
private slots:
    void typingShowsMatchesWithWhereTheyMatched();
    void escGivesTheListBackAsItWas();
    void arrowsMoveAndEnterOpensWithoutLeavingTheField();
    void searchStaysWithinTheListShown();
    void indexFollowsSaveRenameAndDelete();
    void commandsOnTheWholeListWaitForTheSearch();
    void withoutAnIndexTheNamesAreSearched();
};

void ListSearchTest::typingShowsMatchesWithWhereTheyMatched() {
    MainFixture f;
    insertContacts(f);
    waitUntilIndexed(f);
    // The digits typed without spaces still find the number written with spaces and a country
    // prefix, so spacing is ignored when matching.
    typeSearch(f, "2045");
    QCOMPARE(shown(f), QStringList{"Hansen"});
    // detail takes the list's item index of the row, not the row number, and gives the matching
    // field with its label.
    const RowDetail d = f.form->listSearch->detail(f.form->panel->Kontaktliste->itemIndex(0));
    QCOMPARE(d.text, QStringLiteral("Mobil: +45 20 45 61 78"));

    typeSearch(f, "viby");
    QCOMPARE(shown(f), (QStringList{"Anne Holm", "Hansen"})); // the list's order
    // Both words must match: the name part alone would also keep the other Hansen, and the place
    // alone the first contact.
    typeSearch(f, "han viby");
    QCOMPARE(shown(f), QStringList{"Hansen"});
    typeSearch(f, "aase aero");
    // Typed with plain letters, the search still finds the name written with Å and Æ.
    QCOMPARE(shown(f), QStringList{"Åse Ærø"});
    typeSearch(f, "");
    // Clearing the field gives back all four, in the list's own order with the newest first.
    QCOMPARE(shown(f), (QStringList{"Åse Ærø", "Bo Hansen", "Anne Holm", "Hansen"}));
}

void ListSearchTest::escGivesTheListBackAsItWas() {
    MainFixture f;
    insertContacts(f);
    waitUntilIndexed(f);
    // Row 2 of the unfiltered list is the second contact inserted.
    f.clickItem(2);
    QCOMPARE(selectedCaption(f), QStringLiteral("Anne Holm"));
    // Ctrl+F from the list goes to the field.
    QTest::keyClick(f.form->panel->Kontaktliste, Qt::Key_F, Qt::ControlModifier);
    QVERIFY(f.form->panel->searchEdit->hasFocus());
    QTest::keyClicks(f.form->panel->searchEdit, "hansen");
    QCOMPARE(shown(f), (QStringList{"Bo Hansen", "Hansen"}));
    QTest::keyClick(f.form->panel->searchEdit, Qt::Key_Escape);
    QCOMPARE(f.form->panel->searchEdit->text(), QString());
    QCOMPARE(shown(f).size(), 4);
    // The selection made before the search survives the filtered view and the Esc.
    QCOMPARE(selectedCaption(f), QStringLiteral("Anne Holm"));
    // Ending the search also leaves the rows at a height of 19.
    QCOMPARE(f.form->panel->Kontaktliste->itemHeight(), 19);
}

void ListSearchTest::arrowsMoveAndEnterOpensWithoutLeavingTheField() {
    MainFixture f;
    insertContacts(f);
    waitUntilIndexed(f);
    typeSearch(f, "viby");
    QLineEdit* edit = f.form->panel->searchEdit;
    // Down from the field walks the matches in their shown order, starting at the first when none
    // is selected, while focus and text stay in the field.
    QTest::keyClick(edit, Qt::Key_Down);
    QCOMPARE(selectedCaption(f), QStringLiteral("Anne Holm"));
    QTest::keyClick(edit, Qt::Key_Down);
    QCOMPARE(selectedCaption(f), QStringLiteral("Hansen"));
    QVERIFY(edit->hasFocus());
    QCOMPARE(edit->text(), QStringLiteral("viby"));
    // The walk is a click: the name field follows, as in the list itself.
    QCOMPARE(f.form->panel->navnEdit->text(), QStringLiteral("Hansen"));
    // Return opens the selected match as a card window titled with its name.
    QTest::keyClick(edit, Qt::Key_Return);
    QCOMPARE(f.form->cardWindows->cards().size(), 1);
    QCOMPARE(f.form->cardWindows->cards().first()->windowTitle(), QStringLiteral("Hansen"));

    // With none selected, Enter opens the first match.
    typeSearch(f, "tandl");
    // A new search text leaves no row selected, so the Enter that follows must pick the first
    // match itself.
    QCOMPARE(f.form->panel->Kontaktliste->selectedIndex(), -1);
    // The keypad Enter is handled like Return and opens a second card.
    QTest::keyClick(f.form->panel->searchEdit, Qt::Key_Enter);
    QCOMPARE(f.form->cardWindows->cards().size(), 2);
}

void ListSearchTest::searchStaysWithinTheListShown() {
    MainFixture f;
    insertContacts(f);
    waitUntilIndexed(f);
    f.form->commands->listebut2Click(); // the favourites
    typeSearch(f, "han");
    QCOMPARE(shown(f), QStringList{"Hansen"});
    // Each click of listebut1 steps to the next list: from the favourites to all, then to those
    // that are not favourites, while the search text keeps filtering each.
    f.form->commands->listebut1Click(); // all
    QCOMPARE(shown(f), (QStringList{"Bo Hansen", "Hansen"}));
    f.form->commands->listebut1Click(); // the others
    QCOMPARE(shown(f), QStringList{"Bo Hansen"});
}

void ListSearchTest::indexFollowsSaveRenameAndDelete() {
    MainFixture f;
    insertContacts(f);
    waitUntilIndexed(f);

    // A card saved with a new note.
    f.form->cardWindows->openwin(QStringLiteral("Bo Hansen"));
    auto* card = qobject_cast<Twinform*>(f.form->cardWindows->cards().first());
    // Index 4 is the fifth memo of the card page.
    card->page()->memos()[4]->setPlainText(QStringLiteral("Sejler på Limfjorden"));
    card->gemKontaktExecute();
    // The save is indexed in the background, so the search must wait for the worker before the new
    // note can be found.
    waitUntilIndexed(f);
    typeSearch(f, "limfj");
    QCOMPARE(shown(f), QStringList{"Bo Hansen"});

    // Renamed from the list while the search shows it.
    f.clickItem(0);
    f.typeName(QStringLiteral("Bo Sejler"));
    f.updateActions();
    f.dialogs.answerNext(1);
    // The rename runs while the list is filtered; the renamed entry still shows because its notes
    // still match the unchanged search text.
    f.form->commands->renameItem->trigger();
    waitUntilIndexed(f);
    QCOMPARE(shown(f), QStringList{"Bo Sejler"});

    // Deleted.
    f.clickItem(0);
    f.updateActions();
    f.dialogs.answerNext(1);
    f.form->commands->sletValgteItem->trigger();
    waitUntilIndexed(f);
    // Deleting the only match leaves the filtered list empty instead of showing the whole list.
    QCOMPARE(shown(f), QStringList{});
    typeSearch(f, "viby");
    // The other contacts' index entries are untouched by the delete.
    QCOMPARE(shown(f), (QStringList{"Anne Holm", "Hansen"}));
}

void ListSearchTest::commandsOnTheWholeListWaitForTheSearch() {
    MainFixture f;
    insertContacts(f);
    waitUntilIndexed(f);
    typeSearch(f, "viby");
    // The first match is selected through its item index, so the selection-based commands have
    // something to act on.
    f.form->panel->Kontaktliste->selectIndex(f.form->panel->Kontaktliste->itemIndex(0));
    f.updateActions();
    ListCommands& c = *f.form->commands;
    // Moving entries up or down and deleting all entries act on the whole list, so they stay off
    // while a search filters it; deleting the selected entry stays on.
    QVERIFY(!c.ItemOp->isEnabled());
    QVERIFY(!c.itemNed->isEnabled());
    QVERIFY(!c.sletAlleItems->isEnabled());
    QVERIFY(!c.sletAllePermanent->isEnabled());
    QVERIFY(c.sletValgteItem->isEnabled());
    QTest::keyClick(f.form->panel->searchEdit, Qt::Key_Escape);
    f.updateActions();
    QVERIFY(c.sletAlleItems->isEnabled());
}

void ListSearchTest::withoutAnIndexTheNamesAreSearched() {
    MainFixture f;
    // The form is closed and destroyed first so the index path can be replaced before a new form
    // tries to open it.
    f.closeForm();
    f.form.reset();
    // A folder where the index file belongs: it can be neither opened nor made.
    const QString index = f.folders.UserDir + QStringLiteral("Søgeindeks.sqlite");
    // Any earlier index and its SQLite write-ahead and shared-memory files are removed so a folder
    // can take the index's path.
    for (const char* suffix : {"", "-wal", "-shm"})
        QFile::remove(index + suffix);
    // Making a child folder creates the folder under the index's own name.
    QVERIFY(QDir().mkpath(index + "/x"));
    f.form = std::make_unique<Tmainform>(f.folders, "bruger1", f.dialogs);
    f.form->show();
    insertContacts(f);
    f.form->contactSearch->waitForWorker();
    // isReady stays false once the worker has given up on the index.
    QVERIFY(!f.form->contactSearch->isReady());
    typeSearch(f, "viby");
    // Without an index, card fields such as notes are not searched, so the place finds nothing
    // while a part of a name still matches.
    QCOMPARE(shown(f), QStringList{});
    typeSearch(f, "han");
    QCOMPARE(shown(f), (QStringList{"Bo Hansen", "Hansen"}));
    // The info line is shown and tells the user the names are what is searched.
    QVERIFY(f.form->panel->searchInfo->isVisibleTo(f.form.get()));
    QVERIFY(f.form->panel->searchInfo->text().contains(QStringLiteral("navnene")));
}

ZK_TEST(ListSearchTest)
#include "tst_listsearch.moc"
