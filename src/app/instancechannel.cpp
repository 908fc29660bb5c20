/*
 * Lets a second start hand its files to a running instance over a local socket. The client writes
 * a greeting, one absolute path per line and an empty line, then waits for a short answer; the
 * server buffers each peer, checks user, size and framing, answers and emits filesArrived.
 */
#include "instancechannel.h"

#include "platform/platform.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <optional>

namespace {

// First line of a message; then one absolute path per line and an empty line.
const QByteArray kGreeting = "zunKontakter filer 1\n";
const QByteArray kAnswer = "ok\n";

// The files of a whole message; nothing when it is not one.
std::optional<QStringList> filesOf(const QByteArray& message) {
    if (!message.startsWith(kGreeting) || !message.endsWith("\n\n"))
        return std::nullopt;
    QStringList files;
    // Every line ends with a line end; the empty line after them ends the message.
    QList<QByteArray> lines = message.mid(kGreeting.size()).chopped(1).split('\n');
    lines.removeLast();
    for (const QByteArray& line : lines) {
        const QString path = QString::fromUtf8(line);
        // One relative path rejects the whole message.
        if (!QDir::isAbsolutePath(path))
            return std::nullopt;
        files << QDir::cleanPath(path);
    }
    return files;
}

} // namespace

QString instance::socketPath(const QString& dataRoot) {
    const QString folder = platform::privateRuntimeFolder();
    if (folder.isEmpty())
        return {};
    // The same data folder always maps to the same socket; the first 16 hex digits of its SHA-256
    // name it.
    const QByteArray hash =
        QCryptographicHash::hash(QFile::encodeName(dataRoot), QCryptographicHash::Sha256);
    return folder + QStringLiteral("/instans-") + QString::fromLatin1(hash.toHex().left(16));
}

bool instance::handOver(const QString& socket, const QStringList& files, int timeoutMs) {
    if (socket.isEmpty())
        return false;
    QLocalSocket channel;
    channel.connectToServer(socket);
    if (!channel.waitForConnected(timeoutMs))
        return false;
    QByteArray message = kGreeting;
    for (const QString& file : files)
        if (!file.contains(u'\n'))
            message += file.toUtf8() + '\n';
    message += '\n';
    channel.write(message);
    if (!channel.waitForBytesWritten(timeoutMs))
        return false;
    // The answer may arrive in pieces; each wait has its own timeout, so the whole hand-over can
    // take several times timeoutMs.
    while (channel.bytesAvailable() < kAnswer.size())
        if (!channel.waitForReadyRead(timeoutMs))
            return false;
    return channel.read(kAnswer.size()) == kAnswer;
}

InstanceServer::InstanceServer(QObject* parent) : QObject(parent), server_(new QLocalServer(this)) {
    // Restricts the socket to the current user.
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    connect(server_, &QLocalServer::newConnection, this, &InstanceServer::accept);
}

bool InstanceServer::listen(const QString& socket) {
    if (socket.isEmpty())
        return false;
    if (server_->listen(socket))
        return true;
    // Nobody answered there (or this run would not be listening): what is
    // left is a crashed run's socket.
    QLocalServer::removeServer(socket);
    return server_->listen(socket);
}

void InstanceServer::accept() {
    // Takes every pending connection, since one signal can stand for several.
    while (QLocalSocket* peer = server_->nextPendingConnection()) {
        connect(peer, &QLocalSocket::disconnected, peer, &QObject::deleteLater);
        if (!platform::peerIsThisUser(peer->socketDescriptor())) {
            peer->abort();
            continue;
        }
        // Each peer gets its own buffer, freed when the peer object is destroyed.
        auto* message = new QByteArray;
        connect(peer, &QObject::destroyed, this, [message] { delete message; });
        connect(peer, &QLocalSocket::readyRead, this, [this, peer, message] {
            *message += peer->readAll();
            if (message->size() > kMaxMessageBytes) {
                peer->abort();
                return;
            }
            // Data can come in several reads; nothing is parsed until the closing empty line is
            // there.
            if (!message->endsWith("\n\n"))
                return;
            const std::optional<QStringList> files = filesOf(*message);
            if (!files) {
                peer->abort();
                return;
            }
            peer->write(kAnswer);
            peer->disconnectFromServer();
            emit filesArrived(*files);
        });
    }
}

#include "moc_instancechannel.cpp"
