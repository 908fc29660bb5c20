#pragma once

#include "optunit.h"
#include "useroptions.h"

#include <QDialog>

class OptionsHost;
class QCheckBox;
class QComboBox;
class QPushButton;
class QToolButton;
class RadioGroup;
class StartupRegistration;

// The options dialog "Egenskaber": the user's choices for the whole program.
// It exists once for the whole run; showing and closing it only shows and hides
// the same window, so the controls keep their values. Only "Gem egenskaber"
// writes its settings file; the other windows read the controls directly.
class Toptform : public QDialog, public UserOptions {
    Q_OBJECT
public:
    explicit Toptform(OptionsHost& host, QWidget* parent = nullptr);

    bool trayChecked() const override;
    bool minimerChecked() const override;
    bool askChecked() const override;
    int hintMode() const override;

    // Reads the options file into the controls and sets the start-up button's caption.
    void HentOpt();
    // Writes the controls to the options file; throws storage::FileError on failure.
    void GemOpt();
    // Applies the hint mode to the program's windows.
    void bestemHints();
    // Starts the start-up script and the timer that waits for its shortcut.
    void makeOpstartProg();

    void designBoxChange();
    void hintBoxClick();
    void trayCheckClick();
    // Shared by minimerCheck and askCheck.
    void minimerCheckClick();
    void gemButtonClick();
    void startProgDoButtonClick();

    StartupRegistration& startup() const { return *startup_; }

    QString optFilnavn;
    // The registered shortcut in the start-up folder, or empty.
    QString startProgFilename;

    QComboBox* designBox;
    QCheckBox* trayCheck;
    QCheckBox* minimerCheck;
    QPushButton* startProgDoButton;
    RadioGroup* hintBox;
    QCheckBox* askCheck;
    QPushButton* gemButton;
    QToolButton* sletAllePermanentButton;
    QToolButton* sletAlleItemsButton;
    // Import and export, when the host has them.
    QToolButton* importButton = nullptr;
    QToolButton* exportButton = nullptr;
    // The sync's dialog, when the host has one.
    QToolButton* syncButton = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* buildLeftHalf();
    QWidget* buildDeleteAllHalf();
    void fillDesignBox();
    OptUnit controls() const;

    OptionsHost& host_;
    StartupRegistration* startup_;
};
