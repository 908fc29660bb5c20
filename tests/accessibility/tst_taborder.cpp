/*
 * Checks that keyboard focus moves through each program window in the order the controls stand on
 * the screen, and that F6 moves focus between the contact list and an open card.
 * tabFollowsTheScreen builds each window from one WindowSet and looks up its expected stops in
 * expectedOrders by window name. It then asks accessiblewalk::tabCycle for the stops it reaches,
 * starting from the first expected stop. Mismatches are gathered rather than failing at the first
 * one, so a single run logs every wrong window with its actual order.
 * f6MovesBetweenTheListAndTheCard opens a card from the list first, since F6 needs a card to move
 * to.
 */
#include "accessiblewalk.h"
#include "app/cardwindows.h"
#include "app/contactpanel.h"
#include "testprogram.h"
#include "toolkit/listbox.h"
#include "windowset.h"

#include <QApplication>
#include <QMdiSubWindow>
#include <QTest>

namespace {

// The Tab stops of each window as a screen reader names them, in the order
// they stand on the screen: rows from the top, left to right in a row.
struct Expected {
    // Compared with qstrcmp against WindowSet::Window::name, so the two spellings must match byte
    // for byte, including the Danish letters.
    const char* window;
    // Accessible names in Tab order; the first is also where the walk starts. Repeats such as
    // "Ikon: Mobil Telefon" are real separate controls, and the whole list is compared in order.
    QStringList stops;
};

// Function-local statics are built once on the first call and the same list is returned each time;
// tabFollowsTheScreen compares begin() and end() taken from separate calls, which is only valid
// because they refer to this one list.
const QList<Expected>& expectedOrders() {
    // Built by a lambda run once: 24 colour names, each prefixed with "Farve: ", in table order;
    // they are spliced between "Penselfarve" and "OK" in the picture editor's expected stops.
    static const QStringList palette = [] {
        QStringList names;
        for (const char* c :
             {"sort",      "grå",     "mørkerød", "oliven",       "mørkegrøn", "blågrøn",
              "marineblå", "lilla",   "brun",     "mørk blågrøn", "azurblå",   "okker",
              "hvid",      "sølvgrå", "rød",      "gul",          "grøn",      "cyan",
              "blå",       "magenta", "orange",   "lyseblå",      "lysegrøn",  "lyserød"})
            names << QStringLiteral("Farve: ") + QString::fromUtf8(c);
        return names;
    }();
    // With nothing selected, the commands on a selection are disabled and no Tab stop.
    static const QList<Expected> orders = {
        {"hovedvindue",
         {"Andre kontakter", "Favoritkontakter", "Familiekontakter", "Kontaktens navn", "Favorit",
          "Familie", "Søg efter alt, hvad du husker om en kontakt (Ctrl+F)", "Alle kontakter",
          "Information", "Indstil egenskaber for programmet", "Sorter kontaktlisten alfabetisk"}},
        {"kort",
         {"Kontaktbillede",
          "Navn",
          "Billede til felterne: Mobil Telefon",
          "Ikon: Mobil Telefon",
          "Mobil",
          "Ikon: Mobil Telefon",
          "Arbejdstelefon",
          "Ikon: Fødselsdag",
          "Fødselsdag",
          "Ikon: Mail",
          "Mail",
          "Ikon: Mail",
          "Firma mail",
          "Ikon: Adresse",
          "Hjemmeadresse",
          "Ikon: Adresse",
          "Firma adresse",
          "Ikon: Stilling",
          "Stilling",
          "Ikon: Firma Bygning",
          "Ikon: Afdeling",
          "Firma og afdeling",
          "Ikon: Noter",
          "Noter",
          "Indfør ny overskrift",
          "Gem indførte forandringer",
          "Luk aktuelle kontakt"}},
        {"billedvalg",
         {"Information", "Rundt billede", "Hent", "Vælg baggrundsfarve", "Fremstil", "Billede",
          "Tilpas", "Fuld størrelse"}},
        {"billedbehandling", QStringList{"Overalt", "Farven", "Beskær til ellipse (Ctrl)",
                                         "Indsæt gennemsigtigt", "Piletasternes skridt", "Billede",
                                         "Penfarve", "Byt pen- og penselfarve", "Penselfarve"} +
                                 palette + QStringList{"OK", "Annuller"}},
        // On Linux a list is read by its value; its label comes with it.
        {"indstillinger",
         {"Windows10 Clear Day", "Minimer til system bakken", "Minimer ved opstart", "Udfør",
          "Vis hints på informationslinjen", "Spørg før handlinger udføres", "Slet alle kontakter",
          "Slet alle kontakter", "Importér kontakter…", "Eksportér kontakter…", "Synkronisering…"}},
        {"hjælp", {"Udfold hele strukturen", "Sammenfold hele strukturen", "Emner", "Hjælpeside"}},
        {"import",
         {"Kort fundet", "Findes allerede: importér som \"Anna (2)\"", "Importér", "Annuller"}},
        {"spørgsmål", {"Nej", "Ja"}},
        {"information", {"OK"}},
    };
    return orders;
}

} // namespace

// Tab from a window's first control comes back to it through every control
// in the order of the screen.
class TabOrderTest : public QObject {
    Q_OBJECT
private slots:
    void tabFollowsTheScreen();
    void f6MovesBetweenTheListAndTheCard();
};

void TabOrderTest::tabFollowsTheScreen() {
    // One set for all windows, so every window sees the same main form and its three contacts.
    WindowSet set;
    QStringList wrong;
    for (const WindowSet::Window& w : set.windows()) {
        // Linear search by name; a window with no entry fails at the next line, with its name as
        // the message.
        const auto e =
            std::find_if(expectedOrders().begin(), expectedOrders().end(),
                         [&](const Expected& e) { return qstrcmp(w.name, e.window) == 0; });
        QVERIFY2(e != expectedOrders().end(), w.name);
        // make() creates and shows the window. value(0) yields an empty QString for an empty list
        // instead of reading past its end.
        const QStringList stops = accessiblewalk::tabCycle(w.make(), e->stops.value(0));
        if (stops == e->stops)
            continue;
        // Records the window and logs the stops it actually found, joined with the same
        // quote-comma-quote form the table uses, so the two can be compared by eye.
        wrong << QString::fromUtf8(w.name);
        qWarning("%s Tab stops: \"%s\"", w.name, qPrintable(stops.join("\", \"")));
    }
    // One failure that lists every mismatched window, separated by commas.
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral(", "))));
}

void TabOrderTest::f6MovesBetweenTheListAndTheCard() {
    WindowSet set;
    // Opens a card for the first row; F6 has nowhere to go without one.
    set.main.doubleClickItem(0);
    QMdiSubWindow* card = set.main.form->cardWindows->activeCard();
    QVERIFY(card);
    // Focus starts in the list, so the first F6 must leave it.
    set.main.form->panel->Kontaktliste->setFocus();
    // The key goes to the main form. The check that follows accepts any control inside the card,
    // not one particular widget.
    QTest::keyClick(set.main.form.get(), Qt::Key_F6);
    QVERIFY(card->isAncestorOf(QApplication::focusWidget()));
    // The second F6 is sent to whatever now holds focus, and must bring focus back to the list
    // widget itself.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F6);
    QCOMPARE(QApplication::focusWidget(), set.main.form->panel->Kontaktliste);
}

ZK_TEST(TabOrderTest)
#include "tst_taborder.moc"
