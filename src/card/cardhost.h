#pragma once

#include <QString>

class ContactEvents;
class PictureChooser;
namespace card {
class RecoveryWriter;
}
class QAction;
namespace info {
class Dialogs;
}

// What a contact card needs of the window that holds it: what to take over
// while it is created, and the tab operations it calls back during its life.
class CardHost {
public:
    virtual ~CardHost() = default;

    // The caption (the contact's name) a new card takes.
    virtual QString winCaption() const = 0;
    // Whether a new card shows its hints as tooltips.
    virtual bool winHint() const = 0;
    // The contacts folder, ending with '/'; a card's folder is this + caption.
    virtual QString KontaktMappe() const = 0;

    // Adds a tab for the active card (the card's first show).
    virtual void InsertTab() = 0;
    // Selects the tab of the active card (the card's first show, after InsertTab).
    virtual void SetTCindex() = 0;
    // Selects the tab named `aName` (the card became the active card).
    virtual void fokusTab(const QString& aName) = 0;
    // Removes the tab named `aCapNavn` (the card closes).
    virtual void CloseTab(const QString& aCapNavn) = 0;

    // The questions and messages of the card and of the cards' commands.
    virtual info::Dialogs& dialogs() const = 0;
    // The picture chooser a click on the card's picture opens; without one
    // the click does nothing.
    virtual PictureChooser* pictureChooser() const { return nullptr; }

    // Told when the card has written its contact's files.
    virtual ContactEvents* contactEvents() const { return nullptr; }
    // Where a changed card keeps its recovery copy up to date; without one the
    // card keeps none.
    virtual card::RecoveryWriter* recoveryWriter() const { return nullptr; }

    // The command "Luk aktuelle kontakt", which the card's close button runs.
    // Without one the card shows no close button.
    virtual QAction* lukAktuelleAction() const { return nullptr; }
};
