#pragma once

#include "sync/syncrunner.h"
#include "sync/syncsettings.h"

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <functional>
#include <memory>

class ContactEvents;
class QLabel;
class QWidget;
class SyncDialog;
class TReopenFilerX;
namespace info {
class Dialogs;
}
namespace sync {
class PasswordStore;
class Passwords;
} // namespace sync
namespace toolkit {
class Action;
}

// The main window's side of the sync: "Synkronisér nu" (F5), the dialog
// "Synkronisering" behind the options dialog's button, the syncs at start
// and on the timer. A sync runs on a worker thread; the list's title shows
// how far it is ("Synkroniserer: 120 af 480 kontakter") and how it ended.
// What it does to the list is applied here, on the list's thread, to the
// list as it stands, and told to ContactEvents.
class SyncCommands : public QObject {
    Q_OBJECT
public:
    struct Context {
        TReopenFilerX& Kontakter;
        info::Dialogs& dialogs;
        ContactEvents& events;
        QString KontaktMappe;
        QString OptMappe;
        QString ProgramDir;
        QLabel& title; // the list's title
        std::function<void()> restoreTitle;
        // The contacts open in card windows: left alone by a sync.
        std::function<QStringList()> openCards;
        // The picture chooser's "Rundt billede", for pictures from the server.
        std::function<bool()> rundtBillede;
    };

    SyncCommands(const Context& context, std::unique_ptr<sync::PasswordStore> passwords,
                 QWidget* window);
    ~SyncCommands() override;

    toolkit::Action* synkroniserNu;
    toolkit::Action* indstilSynkronisering;

    bool synkroniserNuUpdate() const;
    void synkroniserNuExecute();
    void indstilSynkroniseringExecute();
    // Once the window stands: the sync at start and the timer, as set up.
    void startUp();
    // Before the program closes: a running sync ends after the request under
    // way, with everything done so far kept.
    void stop();
    bool running() const { return runner_.running(); }

    SyncDialog* dialog() const { return dialog_; }
    sync::SyncRunner& runner() { return runner_; }
    sync::Passwords& passwords() { return *passwords_; }
    // The password when no keyring holds it (replaceable: tests do); empty
    // when the user cancelled.
    std::function<QString(QWidget* parent, const QString& prompt)> askPassword;

signals:
    // A sync ended (after its outcome was shown and saved).
    void ended(const sync::SyncOutcome& outcome);

private:
    void startSync(bool byUser);
    void schedule();
    void progress(int done, int total);
    void finished(const sync::SyncOutcome& outcome);
    bool applyList(const sync::ListChanges& changes);
    QString password(const sync::SyncSettings& settings, bool byUser);
    void showTitle(const QString& text, bool forAWhile);

    Context ctx_;
    // The list and its events may go before this object as the window goes.
    QPointer<TReopenFilerX> list_;
    QPointer<ContactEvents> events_;
    QWidget* window_;
    std::unique_ptr<sync::Passwords> passwords_;
    sync::SyncRunner runner_;
    SyncDialog* dialog_;
    QTimer timer_;
    QTimer titleBack_;
    bool byUser_ = false;
    bool passwordRefused_ = false; // asked this run, and cancelled
};
