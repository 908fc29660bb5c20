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
// command buttons. It only builds and lays out the controls; the commands that
// drive them live in ListCommands.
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
    // Row 4 and 5
    QLabel* kontaktLabel;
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

private:
    QWidget* row(int height, bool sunken = false);
};
