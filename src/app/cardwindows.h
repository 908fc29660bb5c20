#pragma once

#include <QList>
#include <QObject>
#include <QString>

class CardHost;
class QMdiArea;
class QMdiSubWindow;
class QTabBar;
class QWidget;
namespace toolkit {
class Action;
}

// The contact cards inside the main window: one card per open contact in the
// MDI area, the tab strip `tc` with one tab per card in opening order, and the
// two commands that close cards (asking first whether a changed card is saved).
class CardWindows : public QObject {
    Q_OBJECT
public:
    CardWindows(CardHost& host, QWidget* parent);

    QTabBar* tc;
    QMdiArea* mdi;
    toolkit::Action* lukAktuelle;
    toolkit::Action* lukAlle;
    // The caption a card takes while it is created.
    QString winCaption;

    // Open cards in the order they were opened.
    QList<QMdiSubWindow*> cards() const;
    QMdiSubWindow* activeCard() const;
    QMdiSubWindow* findCard(const QString& caption) const; // exact match

    void openwin(const QString& kontaktNavn);
    void lukwin(const QString& kontaktNavn);

    // The name on tab `index`: its card's caption.
    QString tabCaption(int index) const;

    // The tab operations a card calls back (the main window forwards them).
    void InsertTab();
    void SetTCindex();
    void fokusTab(const QString& aName);
    void CloseTab(const QString& aCapNavn);
    void RenameTab(const QString& oldCapNavn, const QString& newCapNavn);

    void lukAktuelleExecute();
    void lukAlleExecute();

    // Before the program closes: every changed card, from the last opened, is
    // asked about as "Luk alle kontakter" asks ("Ja" saves, "Nej" drops the
    // edits). False, and the program stays open, when the user closes a
    // question or a save fails.
    bool mayQuit();
    // The program is ended without questions: every changed card writes its
    // recovery copy now.
    void writeRecoveryCopies();

    // The folder of the card `oldCaption` was renamed to `newCaption`: the card
    // and its tab follow, the card stays open with its unsaved edits.
    void followFolder(const QString& oldCaption, const QString& newCaption);

private:
    void tcChange(int index);
    // Asks about a changed card, saves it on "Ja", then closes it.
    void closeAsking(QMdiSubWindow* card);
    static QString changedQuestion(const QMdiSubWindow* card);
    int findTab(const QString& text) const;
    // Puts `caption` on tab `index`, shown as it is: the strip would take a
    // single "&" for a keyboard mnemonic.
    void setTabCaption(int index, const QString& caption);
    void selectTab(int index);

    CardHost& host_;
    bool selectingTab_ = false;
};
