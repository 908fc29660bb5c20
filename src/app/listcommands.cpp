/*
 * Wires the contact-list commands to their actions and the panel's controls, and carries them out
 * on list entries and contact folders together. Each action's enabled state comes from building a
 * ListCommandState from the panel and list and running enabledListCommands. kontaktNavn, renameOK
 * and favFamOk carry state between events: clicking a row sets the name and flags, typing or
 * ticking a box enables commands, and insert, update, rename and delete clear the name field when
 * done. Deletes and renames also close or move open card windows and emit ContactEvents.
 */
#include "listcommands.h"

#include "card/contactevents.h"
#include "cardwindows.h"
#include "contactfolders.h"
#include "contactlist/contactname.h"
#include "contactlist/reopenfilerx.h"
#include "contactlist/textcompare.h"
#include "contactpanel.h"
#include "info/dialogs.h"
#include "toolkit/action.h"
#include "toolkit/application.h"
#include "toolkit/icons.h"
#include "toolkit/listbox.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QToolButton>

ListCommands::ListCommands(const Context& context, QObject* parent)
    : QObject(parent), ctx_(context), folders_(context.KontaktMappe) {
    makeActions();
    connectControls();
}

int ListCommands::selected() const {
    return ctx_.panel.Kontaktliste->selectedIndex();
}

int ListCommands::listeNummer() const {
    return ctx_.Kontakter.ListeNummer;
}

QString ListCommands::nameText() const {
    return ctx_.panel.navnEdit->text();
}

void ListCommands::makeActions() {
    // The actions belong to the parent object, not to ListCommands, so they live as long as it
    // does.
    QObject* owner = parent();
    auto make = [owner](toolkit::Icon icon, const char* category, const char* hint,
                        QKeySequence key = {}) {
        auto* a =
            new toolkit::Action(QString::fromUtf8(category), QString::fromUtf8(hint), key, owner);
        a->setIcon(toolkit::icon(icon));
        return a;
    };
    const char* kontakter = "Kontakter";
    const char* listen = "Kontaktlisten";
    insertKontakt = make(toolkit::Icon::Insert, kontakter,
                         "Indsæt som kontaktperson med Favorit eller Familie eller begge",
                         Qt::CTRL | Qt::Key_N);
    redigerKontakt = make(toolkit::Icon::Update, kontakter,
                          "Opdater valgte kontakt med Favorit og Familie", Qt::CTRL | Qt::Key_R);
    renameItem = make(toolkit::Icon::Rename, kontakter, "Omdøb valgte kontakt", Qt::Key_F2);
    sletValgteItem = make(toolkit::Icon::Delete, listen, "Slet valgte kontakt fra listen.");
    sletAlleItems = make(toolkit::Icon::Delete, listen, "Slet alle kontakter");
    sletAllePermanent = make(toolkit::Icon::Delete, listen, "Slet alle kontakter");
    alfaSorterListen = make(toolkit::Icon::Sort, listen, "Sorter kontaktlisten alfabetisk");
    ItemOp = make(toolkit::Icon::Up, listen, "Flyt valgte op");
    itemNed = make(toolkit::Icon::Down, listen, "Flyt valgte ned");
    ListeInfo = make(toolkit::Icon::Info, listen, "Information", Qt::Key_F1);

    // Each command, what it does and the rule that enables it.
    struct Command {
        toolkit::Action* action;
        void (ListCommands::*execute)();
        bool EnabledListCommands::*rule;
    };
    using E = EnabledListCommands;
    using L = ListCommands;
    // sletAllePermanent shares the sletAlleItems rule; ListeInfo is not in the table and gets only
    // its execute handler below.
    const Command commands[] = {
        {insertKontakt, &L::insertKontaktExecute, &E::insertKontakt},
        {redigerKontakt, &L::redigerKontaktExecute, &E::redigerKontakt},
        {renameItem, &L::renameItemExecute, &E::renameItem},
        {sletValgteItem, &L::sletValgteItemExecute, &E::sletValgteItem},
        {sletAlleItems, &L::sletAlleItemsExecute, &E::sletAlleItems},
        {sletAllePermanent, &L::sletAllePermanentExecute, &E::sletAlleItems},
        {alfaSorterListen, &L::alfaSorterListenExecute, &E::alfaSorterListen},
        {ItemOp, &L::ItemOpExecute, &E::ItemOp},
        {itemNed, &L::itemNedExecute, &E::itemNed},
    };
    for (const Command& c : commands) {
        // The member-function pointer is copied into the lambda, so each action calls its own
        // command on this object.
        c.action->onExecute([this, execute = c.execute] { (this->*execute)(); });
        // Every update pass rebuilds the state once per action, which is why state() avoids the
        // disk where it can.
        c.action->onUpdate([this, rule = c.rule] { return enabled().*rule; });
    }
    ListeInfo->onExecute([this] { ctx_.showHelp(); });
}

void ListCommands::connectControls() {
    ContactPanel& p = ctx_.panel;
    connect(p.listebut1, &QToolButton::clicked, this, &ListCommands::listebut1Click);
    connect(p.listebut2, &QToolButton::clicked, this, &ListCommands::listebut2Click);
    connect(p.listebut3, &QToolButton::clicked, this, &ListCommands::listebut3Click);
    connect(p.navnEdit, &QLineEdit::textChanged, this, &ListCommands::navnEditChange);
    connect(p.navnEdit, &QLineEdit::returnPressed, this, &ListCommands::navnEditKeyPress);
    // Only the user's click counts, not a tick set by the program.
    connect(p.favoritCheck, &QCheckBox::clicked, this, [this] { favFamOk = true; });
    connect(p.familieCheck, &QCheckBox::clicked, this, [this] { favFamOk = true; });
    connect(p.Kontaktliste, &toolkit::ListBox::keyPressed, this,
            &ListCommands::KontaktlisteKeyPress);
}

// --- enabling rules -------------------------------------------------------

ListCommandState ListCommands::state() const {
    ListCommandState s;
    s.listeNummer = listeNummer();
    s.selected = selected();
    s.count = ctx_.panel.Kontaktliste->count();
    s.nameEmpty = nameText().isEmpty();
    s.renameOK = renameOK;
    s.favFamOk = favFamOk;
    s.searching = ctx_.panel.Kontaktliste->isFiltered();
    // The disk is asked only where the rules read the answer (a selected entry
    // while the name field names another contact): the state is built for every
    // command on every idle pass.
    if (s.listeNummer == 0 && s.selected >= 0 && s.renameOK) {
        // A missing entry counts as having no folder.
        const TReopenRec* r = ctx_.Kontakter.entry(s.selected);
        s.selectedHasFolder = r && QFileInfo(r->Filnavn).isDir();
    }
    return s;
}

// --- helpers --------------------------------------------------------------

bool ListCommands::confirm(const QString& question) const {
    // With the option off the command goes ahead without asking.
    return !ctx_.askChecked() || ctx_.dialogs.ask(question);
}

bool ListCommands::acceptName(const QString& name) const {
    if (isValidContactName(name))
        return true;
    ctx_.dialogs.inform(invalidContactNameMessage(name));
    return false;
}

void ListCommands::openContact(const QString& caption) {
    // A non-empty refusal names the reason, and no card opens.
    if (const QString why = folders_.refusal(caption); !why.isEmpty()) {
        ctx_.dialogs.inform(why);
        return;
    }
    ctx_.cards.openwin(caption);
}

// --- commands -------------------------------------------------------------

void ListCommands::insertKontaktExecute() {
    const QString aCaption = nameText();
    if (!acceptName(aCaption))
        return;
    // A name that differs from a contact's only in letter case renames that contact.
    const QString renamed = folders_.otherSpelling(aCaption, ctx_.Kontakter);
    // Example: typing "anna" while "Anna" exists asks whether Anna is renamed to anna; an unknown
    // name asks whether it is inserted.
    const QString question =
        renamed.isEmpty()
            ? QStringLiteral("Skal ") + aCaption + QStringLiteral(" indsættes som ny kontakt?")
            : QStringLiteral("Skal ") + renamed + QStringLiteral(" omdøbes til ") + aCaption +
                  QStringLiteral("?");
    if (!confirm(question))
        return;
    ContactPanel& p = ctx_.panel;
    insertContact(aCaption, p.favoritFlag(), p.familieFlag());
    p.clearEntry();
}

void ListCommands::insertContact(const QString& aCaption, int favorit, int familie) {
    // An empty result means no existing folder changed spelling.
    const QString oldSpelling = folders_.create(aCaption, ctx_.Kontakter);
    // The folder took the spelling just typed: a card open on the old one
    // follows it and stays open with whatever was typed into it.
    if (!oldSpelling.isEmpty()) {
        ctx_.cards.followFolder(oldSpelling, aCaption);
        emit ctx_.events.renamed(oldSpelling, aCaption);
    }
    // The entry is added after any rename, with the folder path as it now reads.
    ctx_.Kontakter.InsertItem(folders_.folderOf(aCaption), aCaption, favorit, familie);
    emit ctx_.events.written({aCaption});
}

void ListCommands::redigerKontaktExecute() {
    const QString aCaption = ctx_.Kontakter.GetCaption(selected());
    if (!confirm(QStringLiteral("Skal ") + aCaption +
                 QStringLiteral(" opdateres med Favorit og Familie valg?")))
        return;
    ContactPanel& p = ctx_.panel;
    // Updating rewrites the selected caption's entry through InsertItem with the flags now ticked.
    ctx_.Kontakter.InsertItem(folders_.folderOf(aCaption), aCaption, p.favoritFlag(),
                              p.familieFlag());
    p.navnEdit->clear();
    // Cleared so the update command stays disabled until a flag box is clicked again.
    favFamOk = false;
}

void ListCommands::renameItemExecute() {
    try {
        const int I = selected();
        const QString aOldCaption = ctx_.Kontakter.GetCaption(I);
        const QString aNewCaption = nameText();
        if (!acceptName(aNewCaption))
            return;
        if (!confirm(QStringLiteral("Skal ") + aOldCaption + QStringLiteral(" omdøbes til ") +
                     aNewCaption))
            return;
        // The old folder must be one of this program's and exist on disk before anything is
        // renamed.
        if (!folders_.holds(aOldCaption) || !QFileInfo(folders_.folderOf(aOldCaption)).isDir()) {
            ctx_.dialogs.inform(QStringLiteral("Der er valgt ") + aOldCaption + "\r" +
                                QStringLiteral("Den tilhørende mappe kunne ikke findes."));
        } else if (ctx_.Kontakter.EksistererCaption(aNewCaption)) {
            ctx_.dialogs.inform(
                QStringLiteral("Kontakten ") + aNewCaption + "\r" +
                QStringLiteral("eksisterer allerede i forvejen. Indfør et andet navn."));
            // Returns before the name field is cleared, so the user can change the taken name.
            return;
        } else {
            if (folders_.rename(aOldCaption, aNewCaption)) {
                // The entry changes only after the folder rename succeeded, keeping list and disk
                // in step.
                ctx_.Kontakter.SetCapFil(I, aNewCaption, folders_.folderOf(aNewCaption));
                // An open card follows its folder and keeps what was typed into it.
                ctx_.cards.followFolder(aOldCaption, aNewCaption);
                emit ctx_.events.renamed(aOldCaption, aNewCaption);
            } else
                ctx_.dialogs.inform(QStringLiteral("Kontaktmappen ") + aOldCaption +
                                    QStringLiteral(" kunne ikke omdøbes til ") + aNewCaption + "." +
                                    "\r" + QStringLiteral("Mappen er måske anvendt andet sted."));
        }
        ctx_.panel.navnEdit->clear();
    } catch (const std::exception&) {
        ctx_.dialogs.inform(
            QStringLiteral("Der opstod en uventet fejl.\r\rPrøv eventuelt igen senere."));
    }
}

void ListCommands::sletValgteItemExecute() {
    const int I = selected();
    const QString aCaption = ctx_.Kontakter.GetCaption(I);
    const QString aMappe = folders_.folderOf(aCaption);
    // Works on a copy so a declined question leaves the remembered choice untouched.
    bool toPapirkurv = toPapirkurv_;
    // Without a folder there is nothing to move to the trash: no such choice.
    const bool folderThere = QFileInfo::exists(aMappe);
    if (!ctx_.dialogs.ask(QStringLiteral("Skal kontakten ") + aCaption +
                              QStringLiteral(" slettes?"),
                          folderThere ? &toPapirkurv : nullptr))
        return;
    // Only an answer that showed the box updates the remembered choice.
    if (folderThere)
        toPapirkurv_ = toPapirkurv;
    // The entry goes first, then the card closes, then the folder is removed or moved to the
    // trash.
    ctx_.Kontakter.DeleteItem(I);
    ctx_.cards.lukwin(aCaption);
    folders_.remove(aMappe, toPapirkurv, ctx_.dialogs);
    emit ctx_.events.removed(aCaption);
    ctx_.panel.navnEdit->clear();
}

void ListCommands::sletAlleItemsExecute() {
    // Runs from last to first so deleting a row never shifts the rows still to come; each is
    // selected because sletValgteItemExecute deletes the selection. With 3 rows: 2, 1, 0, each
    // with its own question.
    for (int i = ctx_.panel.Kontaktliste->count() - 1; i >= 0; --i) {
        ctx_.panel.Kontaktliste->selectIndex(i);
        sletValgteItemExecute();
    }
}

void ListCommands::sletAllePermanentExecute() {
    try {
        bool toPapirkurv = toPapirkurv_;
        // One question covers every contact, and its trash choice is remembered.
        if (!ctx_.dialogs.ask(QStringLiteral("Skal alle kontakter slettes?"), &toPapirkurv))
            return;
        toPapirkurv_ = toPapirkurv;
        const auto cards = ctx_.cards.cards();
        // All card windows close before any folder goes.
        for (auto it = cards.rbegin(); it != cards.rend(); ++it)
            (*it)->close();
        // End to start for the same reason as in sletAlleItemsExecute; the selection moves but
        // index i is used directly.
        for (int i = ctx_.panel.Kontaktliste->count() - 1; i >= 0; --i) {
            ctx_.panel.Kontaktliste->selectIndex(i);
            const QString aCaption = ctx_.Kontakter.GetCaption(i);
            const QString aMappe = folders_.folderOf(aCaption);
            ctx_.Kontakter.DeleteItem(i);
            folders_.remove(aMappe, toPapirkurv, ctx_.dialogs);
            emit ctx_.events.removed(aCaption);
        }
        ctx_.panel.navnEdit->clear();
    } catch (const std::exception&) {
        ctx_.dialogs.inform(toolkit::unknownErrorMessage());
    }
}

void ListCommands::alfaSorterListenExecute() {
    if (!confirm(QStringLiteral("Skal kontaktlisten sorteres alfabetisk?\rDet kan ikke "
                                "fortrydes, hvis listen sorteres alfabetisk.")))
        return;
    ctx_.Kontakter.sorterListe();
}

void ListCommands::ItemOpExecute() {
    const int I = selected();
    ctx_.Kontakter.flytOp(I);
    ctx_.Kontakter.MakeListeMenu();
    // The rule enables this only for an index above 0, so I - 1 is a row; the selection follows
    // the moved entry.
    ctx_.panel.Kontaktliste->selectIndex(I - 1);
}

void ListCommands::itemNedExecute() {
    const int I = selected();
    ctx_.Kontakter.flytNed(I);
    ctx_.Kontakter.MakeListeMenu();
    // Enabled only below the last row, so I + 1 is a row.
    ctx_.panel.Kontaktliste->selectIndex(I + 1);
}

// --- list buttons, name field, list box -----------------------------------

void ListCommands::switchList(int nummer, bool favorit, bool familie) {
    ctx_.Kontakter.ListeNummer = nummer;
    ctx_.Kontakter.HentReopenFiler();
    ctx_.panel.showFlags(favorit ? 1 : 0, familie ? 1 : 0);
    setKontaktLabel();
    toolkit::requestActionUpdate();
}

void ListCommands::listebut1Click() {
    // Toggles between list 0 and list 3; the other two buttons always switch to lists 1 and 2.
    switchList(listeNummer() == 0 ? 3 : 0, false, false);
}

void ListCommands::listebut2Click() {
    switchList(1, true, false);
}

void ListCommands::listebut3Click() {
    switchList(2, false, true);
}

void ListCommands::setKontaktLabel() {
    ctx_.panel.showList(listeNummer());
}

void ListCommands::navnEditChange(const QString& text) {
    // Becomes true as soon as the field no longer matches the last clicked contact's name, which
    // enables insert and rename.
    renameOK = !SameText(text, kontaktNavn);
}

void ListCommands::navnEditKeyPress() {
    const EnabledListCommands e = enabled();
    // Return inserts only when no row is selected: insert and rename share the renameOK and name
    // conditions, and rename also needs a selection. Example: a typed new name with row -1
    // inserts; the same with row 4 selected does nothing here.
    if (e.insertKontakt && !e.renameItem)
        insertKontaktExecute();
    toolkit::requestActionUpdate();
}

void ListCommands::KontaktlisteKeyPress(int key) {
    // Return, Enter or Space open the selected contact's card; with no selection nothing happens.
    if (key != Qt::Key_Return && key != Qt::Key_Enter && key != Qt::Key_Space)
        return;
    const int i = selected();
    if (i >= 0)
        openContact(ctx_.Kontakter.GetCaption(i));
}

void ListCommands::KontaktlisteKlik(const QString& Capnavn, const QString&, int Favorit,
                                    int Familie) {
    // Set before the field so the textChanged it causes compares equal and leaves renameOK false.
    kontaktNavn = Capnavn;
    ContactPanel& p = ctx_.panel;
    p.showFlags(Favorit, Familie);
    p.navnEdit->setText(kontaktNavn);
    if (listeNummer() != 0)
        p.navnEdit->clear();
    // A new click needs a new tick before the update command enables.
    favFamOk = false;
    toolkit::requestActionUpdate();
}

void ListCommands::KontaktlisteDblListeKlik(const QString& Capnavn, const QString& Filnavn, int,
                                            int) {
    // A double click on an entry without a folder does nothing.
    if (QFileInfo(Filnavn).isDir())
        openContact(Capnavn);
}

#include "moc_listcommands.cpp"
