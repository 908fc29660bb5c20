#pragma once

#include "kontaktinfo.h"

#include <QMdiSubWindow>
#include <memory>

class CardHost;
class CardPage;
class FieldIcon;
class HeadingLabel;
class QTimer;

namespace toolkit {
class Action;
}

// A contact card: the MDI child in which one contact is shown and edited. Its
// caption is the contact's name, fixed for its life; its folder is the host's
// contacts folder joined with that name.
//
// Life: created by the main window (reads the contact's files), first shown
// (maximised, adds and selects its tab), activated (selects its tab), closed
// (removes its tab and is deleted). Closing never asks anything and saves
// nothing: the main window's close commands ask before they close a card.
//
// While the card holds unsaved edits it keeps a recovery copy of them beside
// the contact's files, written a few seconds after the last change, so that a
// crash or a program ended from outside loses nothing. Saving or closing the
// card removes the copy.
class Twinform : public QMdiSubWindow {
    Q_OBJECT
public:
    explicit Twinform(CardHost& host, QWidget* parent = nullptr);
    ~Twinform() override;

    // True while what the card shows equals what is on disk.
    bool infoErGemt = false;

    void setVisible(bool visible) override;

    // Saves the card's files; a failure shows the card's message and leaves the
    // card changed. Returns when done.
    void gemKontaktExecute();

    // Closes the card without a question; no control of the card runs it.
    void kontaktLukButtonClick() { close(); }

    // The contact's folder was renamed to `caption`: the card takes the new name
    // as its caption and paths, keeping what it shows. A name field that showed
    // the old name shows the new one, as an unsaved edit (the card file still
    // holds the old name).
    void folderRenamed(const QString& caption);

    // The record as the card shows it now.
    TKontaktInfo kontaktInfo() const;

    // The program is ended from outside: the unsaved edits go to the recovery
    // copy now (none when nothing was typed since the card was read or saved,
    // or the user chose to drop it). Returns once written.
    void writeRecoveryCopy();
    // The user chose not to save the edits: the copy goes, and none is written
    // again until the next edit.
    void dropRecoveryCopy();
    // Shows `info` (a recovery copy) as unsaved edits.
    void restoreEdits(const TKontaktInfo& info);

    // How long after the last change the recovery copy is written.
    static constexpr int kRecoveryDelayMs = 3000;

    CardPage* page() const { return page_; }
    toolkit::Action* gemKontakt() const { return gemKontakt_; }
    toolkit::Action* omskrivLabel() const { return omskrivLabel_; }

    QString Mappenavn;
    QString Filnavn;
    QString optFilnavn;
    QString billedFilnavn;
    // The background colour last chosen for this contact in the picture chooser.
    int farveImageIndex = 0;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // The caption and the paths of the contact's folder and files.
    void setCaption(const QString& caption);
    void createActions();
    void connectControls();
    void FormShow();
    void FormActivate();
    void showInfo(const TKontaktInfo& info);
    void keepUnreadMemos();
    void info1Change();
    void mPu1Click(QAction* item);
    void ikon1Click(FieldIcon* icon);
    void Label2Click(HeadingLabel* heading);
    void omskrivLabelExecute();
    void personBilledeClick();
    void handFocusToMainWindow();
    // Only the active card's shortcuts are live, as several cards share one window.
    void setShortcutsLive(bool live);

    CardHost& host_;
    CardPage* page_;
    // What opening the card could not read; kept out of every save.
    struct Reading;
    std::unique_ptr<Reading> reading_;
    toolkit::Action* gemKontakt_;
    toolkit::Action* omskrivLabel_;
    bool opstart = true;
    int showDepth_ = 0;
    bool closed_ = false;
    bool winHint_ = true;
    QTimer* recoveryTimer_;
    // The user changed something since the card was read or saved, or since
    // the edits were dropped: what a recovery copy is for.
    bool unsavedEdits_ = false;
    int ikonButtonPicture_ = 0;
};
