/*
 * Checks enabledListCommands one row at a time. Each row builds a ListCommandState from the list
 * number, the selected row, the row count and the name-field flags. The names of the commands it
 * enables must match the expected list exactly. enabledNames turns the returned flags into names
 * in one fixed order, so a failing row prints exactly which commands differ.
 */
#include "app/listcommandrules.h"
#include "testprogram.h"

#include <QStringList>

// Registers ListCommandState with the meta-type system so it can be a QTest data column and be
// read back with QFETCH.
Q_DECLARE_METATYPE(ListCommandState)

namespace {

QStringList enabledNames(const EnabledListCommands& e) {
    // Every expected list must follow this order, since QCOMPARE on string lists is
    // order-sensitive.
    const std::pair<const char*, bool> all[] = {
        {"insertKontakt", e.insertKontakt},
        {"redigerKontakt", e.redigerKontakt},
        {"renameItem", e.renameItem},
        {"sletValgteItem", e.sletValgteItem},
        {"sletAlleItems", e.sletAlleItems},
        {"alfaSorterListen", e.alfaSorterListen},
        {"ItemOp", e.ItemOp},
        {"itemNed", e.itemNed},
    };
    QStringList names;
    for (const auto& [name, on] : all)
        if (on)
            names << name;
    return names;
}

// listeNummer, selected, count, nameEmpty, renameOK, favFamOk, selectedHasFolder
ListCommandState state(int liste, int selected, int count, bool nameEmpty, bool renameOK,
                       bool favFamOk = false, bool hasFolder = true) {
    // With the defaults this is a contact whose flag boxes were not touched and whose folder still
    // exists.
    return {liste, selected, count, nameEmpty, renameOK, favFamOk, hasFolder};
}

} // namespace

class ListCommandRulesTest : public QObject {
    Q_OBJECT
private slots:
    void enabledCommands_data();
    void enabledCommands();
};

void ListCommandRulesTest::enabledCommands_data() {
    QTest::addColumn<ListCommandState>("state");
    QTest::addColumn<QStringList>("enabled");
    QTest::newRow("empty-list-nothing-typed") << state(0, -1, 0, true, false) << QStringList{};
    QTest::newRow("new-name-typed") << state(0, -1, 0, false, true) << QStringList{"insertKontakt"};
    // Row 1 of 3 is neither first nor last, so both moves are on; here sletValgteItem stays off
    // while a new name is typed.
    QTest::newRow("new-name-beside-a-selected-contact")
        << state(0, 1, 3, false, true)
        << QStringList{"insertKontakt",    "renameItem", "sletAlleItems",
                       "alfaSorterListen", "ItemOp",     "itemNed"};
    QTest::newRow("clicked-contact-unchanged")
        << state(0, 0, 2, false, false)
        << QStringList{"sletValgteItem", "sletAlleItems", "alfaSorterListen", "itemNed"};
    QTest::newRow("clicked-contact-after-a-flag-box")
        << state(0, 0, 2, false, false, true)
        << QStringList{"redigerKontakt", "sletValgteItem", "sletAlleItems", "alfaSorterListen",
                       "itemNed"};
    QTest::newRow("flag-box-but-name-emptied")
        << state(0, 0, 2, true, true, true)
        << QStringList{"sletAlleItems", "alfaSorterListen", "itemNed"};
    QTest::newRow("entry-whose-folder-is-gone-can-be-deleted")
        << state(0, 0, 1, false, true, false, false)
        << QStringList{"insertKontakt", "renameItem", "sletValgteItem", "sletAlleItems"};
    // Row 2 of 3 is the last, so ItemOp is the only move left on.
    QTest::newRow("last-row-moves-up-only")
        << state(0, 2, 3, true, false)
        << QStringList{"sletValgteItem", "sletAlleItems", "alfaSorterListen", "ItemOp"};
    QTest::newRow("one-contact-nothing-to-sort-or-move")
        << state(0, 0, 1, false, false) << QStringList{"sletValgteItem", "sletAlleItems"};
    // state() takes no search flag, so it is set on the built value; while searching, only
    // delete-selected and sort stay on.
    ListCommandState searching = state(0, 1, 3, true, false);
    searching.searching = true;
    QTest::newRow("search-shown-moves-and-deletes-all-wait")
        << searching << QStringList{"sletValgteItem", "alfaSorterListen"};
    // addRow names these list-1 to list-3; even with every flag set, any list other than 0 enables
    // nothing.
    for (int liste : {1, 2, 3})
        QTest::addRow("list-%d-changes-nothing", liste)
            << state(liste, 1, 3, false, true, true, false) << QStringList{};
}

void ListCommandRulesTest::enabledCommands() {
    QFETCH(ListCommandState, state);
    QFETCH(QStringList, enabled);
    QCOMPARE(enabledNames(enabledListCommands(state)), enabled);
}

ZK_TEST(ListCommandRulesTest)
#include "tst_listcommandrules.moc"
