#pragma once

#include "contactfolders.h"
#include "listcommandrules.h"

#include <QObject>
#include <QString>
#include <functional>

class CardWindows;
class ContactEvents;
class ContactPanel;
class TReopenFilerX;
namespace info {
class Dialogs;
}
namespace toolkit {
class Action;
}

// The commands of the contact list: which list is shown, the name field and
// flag boxes in step with the contact last clicked, and the commands that
// insert, update, rename, move, sort and delete contacts (keeping entries and
// folders in step). The panel shows the state; the enabling rules are in
// listcommandrules.h, the rows are drawn by ContactRowPainter.
class ListCommands : public QObject {
    Q_OBJECT
public:
    struct Context {
        ContactPanel& panel;
        TReopenFilerX& Kontakter;
        CardWindows& cards;
        info::Dialogs& dialogs;
        // Told of every contact folder the commands make, rename or delete.
        ContactEvents& events;
        QString KontaktMappe;
        // The options dialog's "Spørg før handlinger udføres".
        std::function<bool()> askChecked;
        std::function<void()> showHelp;
    };

    ListCommands(const Context& context, QObject* parent);

    toolkit::Action* insertKontakt;
    toolkit::Action* redigerKontakt;
    toolkit::Action* renameItem;
    toolkit::Action* sletValgteItem;
    toolkit::Action* sletAlleItems;
    toolkit::Action* sletAllePermanent;
    toolkit::Action* alfaSorterListen;
    toolkit::Action* ItemOp;
    toolkit::Action* itemNed;
    toolkit::Action* ListeInfo;

    void setKontaktLabel();
    void listebut1Click();
    void listebut2Click();
    void listebut3Click();

    void insertKontaktExecute();
    // What insert does once the name is accepted: the contact's folder (an
    // existing one is taken over), its entry on top of the list, the list file
    // saved. Throws when the folder cannot be made or the list not saved.
    void insertContact(const QString& aCaption, int favorit, int familie);
    void redigerKontaktExecute();
    void renameItemExecute();
    void sletValgteItemExecute();
    void sletAlleItemsExecute();
    void sletAllePermanentExecute();
    void alfaSorterListenExecute();
    void ItemOpExecute();
    void itemNedExecute();

    // The state the enabling rules read, and which commands it enables.
    ListCommandState state() const;
    EnabledListCommands enabled() const { return enabledListCommands(state()); }

    void KontaktlisteKlik(const QString& Capnavn, const QString& Filnavn, int Favorit, int Familie);
    void KontaktlisteDblListeKlik(const QString& Capnavn, const QString& Filnavn, int Favorit,
                                  int Familie);

    QString kontaktNavn;
    bool renameOK = false;
    bool favFamOk = false;

private:
    void makeActions();
    void connectControls();
    void navnEditChange(const QString& text);
    void navnEditKeyPress();
    void KontaktlisteKeyPress(int key);
    // Opens a contact's card, refusing a name that is not a contact folder's.
    void openContact(const QString& caption);
    // Refuses `name` with a message when it cannot be a contact's folder name.
    bool acceptName(const QString& name) const;
    bool confirm(const QString& question) const;
    void switchList(int nummer, bool favorit, bool familie);
    int selected() const;
    int listeNummer() const;
    QString nameText() const;

    Context ctx_;
    ContactFolders folders_;
    // "Slet til papirkurv" as the delete questions open: ticked (the trash
    // keeps the folder) until the user answers one with the box unticked.
    bool toPapirkurv_ = true;
};
