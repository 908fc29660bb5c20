#pragma once

#include "card/cardhost.h"
#include "settings/optionshost.h"
#include "settings/useroptions.h"
#include "storage/userfolders.h"

#include <QMainWindow>
#include <QStringList>
#include <memory>

class CardWindows;
class ContactEvents;
class ContactPanel;
class ListSearch;
class ListCommands;
class RecoveryOffer;
class QStatusBar;
class QSystemTrayIcon;
class ReopenListBinding;
class SyncCommands;
class TReopenFilerX;
class VCardCommands;
namespace card {
class RecoveryWriter;
}
namespace info {
class Dialogs;
}
namespace search {
class ContactSearch;
}
namespace toolkit {
class Action;
class HintTracker;
} // namespace toolkit

// The program's fixed-size main window (on a screen too small for it, it can
// be resized down to what its layout needs): the contact list on the left, the
// contact cards with their tab strip on the right, the hint line at the bottom.
// It owns the folder paths and the contact list, and keeps its own settings
// (style, list shown, place on the screen) in the file of MainSettings.
class Tmainform : public QMainWindow, public CardHost, public OptionsHost {
    Q_OBJECT
public:
    // The client area; where it fits the screen the window can be neither
    // resized nor maximised.
    static constexpr QSize kClientSize{883, 601};
    // The outer size with a Windows frame, taken for the window until the
    // window system tells its own frame.
    static constexpr QSize kOuterSize{899, 640};

    // `dialogs` asks the program's questions and shows its messages.
    Tmainform(const storage::UserFolders& folders, const QString& brugernavn,
              info::Dialogs& dialogs, QWidget* parent = nullptr);
    ~Tmainform() override;

    // The user's choices; the design values stand until this is called.
    void setUserOptions(const UserOptions* options);
    const UserOptions& userOptions() const { return *options_; }
    // The windows opened by F1 and by the options command.
    void setHelpWindow(QWidget* window) { helpWindow_ = window; }
    void setOptionsWindow(QWidget* window) { optionsWindow_ = window; }
    // The picture chooser, one of the windows whose hints follow the options.
    void setPictureChooser(QWidget* window) { chooserWindow_ = window; }

    // Comes forward (out of the tray too) and shows vCard `files` in the import
    // preview once the event loop runs; with none it only comes forward.
    void openFiles(const QStringList& files);

    void HentOpt();
    void gemOpt() override;
    void HintInfo(const QString& hint);
    void egenskaberExecute();

    // The path of this window's settings file.
    QString optFilnavn() const;

    // CardHost
    QString winCaption() const override;
    bool winHint() const override;
    QString KontaktMappe() const override { return folders_.KontaktMappe; }
    void InsertTab() override;
    void SetTCindex() override;
    void fokusTab(const QString& aName) override;
    void CloseTab(const QString& aCapNavn) override;
    QAction* lukAktuelleAction() const override;
    info::Dialogs& dialogs() const override { return dialogs_; }
    ContactEvents* contactEvents() const override { return events; }
    PictureChooser* pictureChooser() const override;
    card::RecoveryWriter* recoveryWriter() const override { return recoveryWriter_.get(); }

    // OptionsHost
    QString ProgramDir() const override { return folders_.ProgramDir; }
    QString OptMappe() const override { return folders_.OptMappe; }
    QString brugernavn() const override { return brugernavn_; }
    QString DesignName() const override { return DesignName_; }
    void setDesignName(const QString& name) override { DesignName_ = name; }
    QAction* sletAllePermanentAction() const override;
    QAction* sletAlleItemsAction() const override;
    QList<QAction*> exchangeActions() const override;
    void setHintLine(bool shown) override;
    QList<QWidget*> hintWindows() const override;

    TReopenFilerX* Kontakter;
    // Every change the program makes to contact folders is told here; the
    // search index follows it.
    ContactEvents* events;
    search::ContactSearch* contactSearch;
    ContactPanel* panel;
    ListSearch* listSearch;
    CardWindows* cardWindows;
    ListCommands* commands;
    VCardCommands* vcardCommands;
    SyncCommands* syncCommands;
    // Offers, once the window is first shown, what the last run left unsaved.
    RecoveryOffer* recoveryOffer;
    QStatusBar* Info;
    QSystemTrayIcon* TrayIcon;
    toolkit::Action* egenskaber;

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildLayout();
    void makeSearch();
    void makeSync();
    // The picture chooser's "Rundt billede": how pictures from cards are made.
    bool rundtBillede() const;
    void makeTrayIcon();
    void FormShow();
    void FormCloseQuery();
    // Keeps the place when the whole window is on a screen there; otherwise
    // moves it just enough to be wholly on the nearest screen.
    void keepOnScreen();

    storage::UserFolders folders_;
    QString brugernavn_;
    info::Dialogs& dialogs_;
    QString DesignName_;
    toolkit::HintTracker* hintTracker_;
    bool opstart_ = true;
    UserOptions designOptions_;
    const UserOptions* options_ = &designOptions_;
    QWidget* helpWindow_ = nullptr;
    QWidget* optionsWindow_ = nullptr;
    QWidget* chooserWindow_ = nullptr;
    ReopenListBinding* binding_;
    std::unique_ptr<card::RecoveryWriter> recoveryWriter_;
};
