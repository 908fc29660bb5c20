#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

class QLocalServer;

// One running program per user and data folder. A second start hands the
// files of its command line to the running program over a local socket and
// ends; the running program comes forward and shows them in the import
// preview. The socket lives in the user's private runtime folder, and only a
// peer of the same user is heard.
namespace instance {

// The socket for the data folder `dataRoot`; empty when the user has no
// private runtime folder (then every start runs on its own).
QString socketPath(const QString& dataRoot);

// Hands `files` (absolute paths; none just brings the program forward) to the
// program listening at `socket`. False when none answers in time.
bool handOver(const QString& socket, const QStringList& files, int timeoutMs = 3000);

} // namespace instance

// The running program's end of the socket.
class InstanceServer : public QObject {
    Q_OBJECT
public:
    explicit InstanceServer(QObject* parent = nullptr);

    // Listens at `socket`; a socket a crashed run left behind is replaced.
    bool listen(const QString& socket);

    // The most a second start may send: its files, one per line.
    static constexpr qint64 kMaxMessageBytes = 256 * 1024;

signals:
    // A second start came with these files (absolute paths), maybe none.
    void filesArrived(const QStringList& files);

private:
    void accept();

    QLocalServer* server_;
};
