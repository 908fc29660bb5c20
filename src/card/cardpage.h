#pragma once

#include <QWidget>
#include <array>

class FieldIcon;
class HeadingLabel;
class PersonPicture;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QToolButton;

// The controls of a contact card in their rows, without any behaviour:
//
//   [picture] [info1 ........................] [ikonButton]
//             [ikon1 Label2/info2] [ikon2 Label3/info3] [ikon3 Label4/info4]
//   [ikon4 Label5/info5]           [ikon5 Label6/info6]
//   [ikon6 Label7/Memo1]           [ikon7 Label8/Memo2]
//   [ikon8 Label9/Memo3]           [ikon9+ikon10 Label10/Memo4]
//   [ikon11 Label11/Memo5 ...........................................]
//   [labelEdit]                          [omskriv] [gem] [luk]
class CardPage : public QWidget {
    Q_OBJECT
public:
    explicit CardPage(QWidget* parent = nullptr);

    PersonPicture* personBillede;
    QLineEdit *info1, *info2, *info3, *info4, *info5, *info6;
    HeadingLabel *Label2, *Label3, *Label4, *Label5, *Label6, *Label7, *Label8, *Label9, *Label10,
        *Label11;
    FieldIcon *ikon1, *ikon2, *ikon3, *ikon4, *ikon5, *ikon6, *ikon7, *ikon8, *ikon9, *ikon10,
        *ikon11;
    QPlainTextEdit *Memo1, *Memo2, *Memo3, *Memo4, *Memo5;
    QToolButton* ikonButton;
    QMenu* PopupMenu;
    QLineEdit* labelEdit;
    // The bottom bar, left to right: rewrite heading, save, close.
    QToolButton *omskrivButton, *gemButton, *lukButton;

    // The controls in the order of the fields of TKontaktInfo.
    std::array<QLineEdit*, 6> infoEdits() const;
    std::array<HeadingLabel*, 10> labels() const;
    std::array<FieldIcon*, 11> icons() const;
    std::array<QPlainTextEdit*, 5> memos() const;

    // Names each field after its heading for a screen reader; called again
    // whenever a heading is rewritten.
    void nameFields();
    // Shows picture `index` of the icon list on ikonButton and names it.
    void setIkonButtonPicture(int index);
    // Shows or hides the rewrite field; while it shows, Tab reaches the
    // headings too, and Space or Enter on one gives it the new text.
    void setRewriting(bool on);

private:
    void createControls();
    void buildIconMenu();
    void layOut();
    void setTabOrder();
};
