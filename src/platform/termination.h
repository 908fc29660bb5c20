#pragma once

#include <QObject>

class QSocketNotifier;

namespace platform {

// Tells the event loop when the system asks the program to end (SIGTERM at a
// logout or shutdown, SIGHUP when its terminal goes). The signal handler only
// writes a byte to a pipe; everything else happens on the event loop, where
// `requested` is emitted. One instance per program.
class TerminationRequests : public QObject {
    Q_OBJECT
public:
    explicit TerminationRequests(QObject* parent = nullptr);
    ~TerminationRequests() override;

signals:
    void requested();

private:
    QSocketNotifier* notifier_ = nullptr;
};

} // namespace platform
