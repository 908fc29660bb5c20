#pragma once

#include <QObject>

class QSessionManager;
class Tmainform;

// The program ended from outside. At a logout the session manager first asks
// to save: while the user may be asked, each changed card gets the question
// of "Luk alle kontakter" (closing a question cancels the logout); when not,
// the changed cards write their recovery copies. A termination signal
// (SIGTERM at a shutdown, SIGHUP) asks nobody: the changed cards write their
// recovery copies, the main window its settings, and the program ends.
class SessionEnd : public QObject {
    Q_OBJECT
public:
    // Listens to the application's session manager and the termination signals.
    explicit SessionEnd(Tmainform& form);

    void commitData(QSessionManager& manager);
    void terminate();

private:
    Tmainform& form_;
};
