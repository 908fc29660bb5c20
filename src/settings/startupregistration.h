#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

class QTimer;
namespace info {
class Dialogs;
}

// Where the start-up registration finds its files. The options dialog fills it
// from the running program; tests put stand-ins there.
struct StartupPaths {
    // The script that writes the shortcut: ProgramDir + "createShortcut.sh".
    QString script;
    // The running program's own file, the shortcut's target.
    QString programFile;
    // The folder of programs started at login, ending with '/'.
    QString startupFolder;
};

// Adds the program to the programs started at login, or removes it. A script
// supplied with the program writes the shortcut into the user's settings folder;
// a timer then looks for it once a second, at most ten times, and copies it into
// the start-up folder, or deletes the copy there when one is already present.
// The shortcut in the settings folder stays as the source of the next copy.
class StartupRegistration : public QObject {
    Q_OBJECT
public:
    static constexpr int kIntervalMs = 1000;
    static constexpr int kMaxTicks = 10;
    // The shortcut's file name, in the settings folder and in the start-up folder.
    static QString shortcutName();

    // `dialogs` shows what became of a registration.
    StartupRegistration(const StartupPaths& paths, info::Dialogs& dialogs,
                        QObject* parent = nullptr);

    void setPaths(const StartupPaths& paths) { paths_ = paths; }
    const StartupPaths& paths() const { return paths_; }

    // Starts the script for the settings folder `OptMappe` (ending with '/'),
    // then the timer; the timer runs even when the script could not be started.
    void makeOpstartProg(const QString& OptMappe);
    // One tick of startProgTimer.
    void startProgTimerTimer();

    // The message for a start error code (platform::StartError), below "Fejlinformation:".
    static QString errorText(int Nr);

    QTimer* startProgTimer;
    // The shortcut the script is expected to write; empty without a settings folder.
    QString SPtimerFilename;
    // Ticks since the script was started.
    int SPtimerCount = 0;

signals:
    // The start-up folder now holds the shortcut `path`.
    void added(const QString& path);
    // The shortcut was deleted from the start-up folder.
    void removed();

private:
    void OpenFilMedParametre(const QString& aFil, const QStringList& aPara);
    void ErrorInfo(int Nr);
    void registerShortcut();

    StartupPaths paths_;
    info::Dialogs& dialogs_;
};
