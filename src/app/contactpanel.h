#pragma once

#include <QWidget>

class QCheckBox;
class QLabel;
class QLineEdit;
class QToolButton;
namespace toolkit {
class ListBox;
}

// The main window's left column (hovedPanel): the list buttons, the name field,
// the flag check boxes, the list title, the contact list box and the row of
// command buttons. It builds the controls and sets their state; the commands
// that act on the contacts live in ListCommands.
class ContactPanel : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWidth = 262;

    explicit ContactPanel(QWidget* parent = nullptr);

    // Row 1
    QToolButton* listebut1;
    QToolButton* listebut2;
    QToolButton* listebut3;
    QToolButton* SpeedButton6; // insertKontakt
    QToolButton* SpeedButton1; // renameItem
    // Row 2
    QLineEdit* navnEdit;
    // Row 3
    QToolButton* SpeedButton5; // redigerKontakt
    QCheckBox* favoritCheck;
    QCheckBox* familieCheck;
    // Row 4, the search above the list, and the list
    QLabel* kontaktLabel;
    QLineEdit* searchEdit;
    QLabel* searchInfo; // shown while the search index is not ready
    toolkit::ListBox* Kontaktliste;
    // Row 6, left to right, then at the right end
    QToolButton* infFavFilButton;  // ListeInfo
    QToolButton* optButton;        // egenskaber
    QToolButton* sorterFilFavKnap; // alfaSorterListen
    QToolButton* SpeedButton46;    // ItemOp
    QToolButton* SpeedButton50;    // itemNed
    QToolButton* SpeedButton49;    // sletValgteItem
    QToolButton* SpeedButton4;     // lukAktuelle
    QToolButton* SpeedButton3;     // lukAlle

    // Binds each command button to its action.
    struct Actions {
        QAction *insertKontakt, *renameItem, *redigerKontakt, *ListeInfo, *egenskaber,
            *alfaSorterListen, *ItemOp, *itemNed, *sletValgteItem, *lukAktuelle, *lukAlle;
    };
    void bindActions(const Actions& a);

    // Title, list buttons, flag boxes and name field for list `listeNummer`
    // (0 all, 1 favourites, 2 family, 3 the others); clears the name field.
    void showList(int listeNummer);
    // Ticks the flag boxes from an entry's flags; a flag other than 0 or 1
    // leaves its box as it is.
    void showFlags(int favorit, int familie);
    // The flag boxes as an entry's flags (1 ticked, 0 not).
    int favoritFlag() const;
    int familieFlag() const;
    // Empties the flag boxes and the name field, ready for the next contact.
    void clearEntry();

private:
    QWidget* row(int height, bool sunken = false);
};
