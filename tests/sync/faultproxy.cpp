/*
 * Relays HTTP between a client and a local server and can break chosen requests. accept() buffers
 * each connection's bytes until a whole request has arrived. handle() then checks
 * refuseSyncCollection and the queued one-shot rules, first queued first: it answers itself, stays
 * silent, or passes the request to relay(). relay() opens a new upstream connection for each
 * request and copies the answer back, cut in half for DropMidAnswer. Each per-connection buffer
 * lives on the heap and is freed when its connection closes.
 */
#include "faultproxy.h"

#include <QPointer>
#include <QTcpSocket>

namespace {

// A whole request: headers and as much body as Content-Length says.
bool complete(const QByteArray& data) {
    // Without the blank line that ends the headers, the request is not yet whole.
    const int end = data.indexOf("\r\n\r\n");
    if (end < 0)
        return false;
    qint64 length = 0;
    // The header name is matched case-insensitively, and a missing header means a length of 0;
    // e.g. headers ending at 100 with Content-Length 20 need 100 + 4 + 20 = 124 bytes.
    for (const QByteArray& line : data.left(end).split('\n'))
        if (line.toLower().startsWith("content-length:"))
            length = line.mid(15).trimmed().toLongLong();
    return data.size() >= end + 4 + length;
}

QByteArray answer(int status, const QByteArray& reason, const QByteArray& body = {}) {
    // Connection: close because the proxy closes after every answer it makes.
    return "HTTP/1.1 " + QByteArray::number(status) + ' ' + reason +
           "\r\nContent-Type: application/xml\r\nContent-Length: " +
           QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
}

// The request with its connection closed after the answer.
QByteArray oneShot(QByteArray request) {
    // Lines split on '\n' keep their '\r', so joining them with '\n' restores CRLF.
    // request.mid(end) keeps the blank line and the body after the added header.
    const int end = request.indexOf("\r\n\r\n");
    QList<QByteArray> lines = request.left(end).split('\n');
    // Any existing Connection header is removed so that only "close" is sent.
    lines.removeIf([](const QByteArray& l) { return l.toLower().startsWith("connection:"); });
    return lines.join('\n') + "\r\nConnection: close" + request.mid(end);
}

} // namespace

FaultProxy::FaultProxy(quint16 serverPort) : serverPort_(serverPort) {
    // Port 0 picks a free port; url() reports it.
    server_.listen(QHostAddress::LocalHost, 0);
    connect(&server_, &QTcpServer::newConnection, this, &FaultProxy::accept);
}

QUrl FaultProxy::url(const QUrl& onServer) const {
    QUrl url = onServer;
    // Only the port changes; the scheme, host and path stay as given.
    url.setPort(server_.serverPort());
    return url;
}

void FaultProxy::breakNext(const QByteArray& method, Fault fault, const QByteArray& bodyPart) {
    faults_ << Rule{method, fault, bodyPart};
}

void FaultProxy::accept() {
    while (QTcpSocket* client = server_.nextPendingConnection()) {
        // Parented so the socket goes with the proxy at the latest.
        client->setParent(this);
        auto* buffer = new QByteArray;
        connect(client, &QTcpSocket::disconnected, client, [client, buffer] {
            delete buffer;
            client->deleteLater();
        });
        connect(client, &QTcpSocket::readyRead, this, [this, client, buffer] {
            *buffer += client->readAll();
            // Clearing after a handled request lets a further request on the same connection start
            // afresh.
            if (complete(*buffer)) {
                handle(client, *buffer);
                buffer->clear();
            }
        });
    }
}

void FaultProxy::handle(QTcpSocket* client, const QByteArray& request) {
    const QByteArray method = request.left(request.indexOf(' '));
    // This check comes before the rules and answers every such report without using up a rule.
    if (refuseSyncCollection && method == "REPORT" && request.contains("sync-collection")) {
        client->write(answer(403, "Forbidden",
                             "<?xml version=\"1.0\"?><d:error xmlns:d=\"DAV:\">"
                             "<d:valid-sync-token/></d:error>"));
        client->disconnectFromHost();
        return;
    }
    // Rules are tried in queued order; an empty bodyPart, the default, matches any request.
    for (int i = 0; i < faults_.size(); ++i) {
        const Rule rule = faults_.at(i);
        if (rule.method != method || !request.contains(rule.bodyPart))
            continue;
        // The rule is removed before it acts, so each rule breaks exactly one request.
        faults_.removeAt(i);
        switch (rule.fault) {
        case ServerError:
            client->write(answer(500, "Internal Server Error"));
            client->disconnectFromHost();
            return;
        case Precondition:
            client->write(answer(412, "Precondition Failed"));
            client->disconnectFromHost();
            return;
        case NoAnswer:
            // Nothing is written and the connection is left open.
            return;
        case DropMidAnswer:
            relay(client, request, true);
            return;
        }
    }
    relay(client, request, false);
}

void FaultProxy::relay(QTcpSocket* socket, QByteArray request, bool drop) {
    // If the client's socket has been deleted by the time the answer is ready, the answer is
    // thrown away.
    const QPointer<QTcpSocket> client(socket); // the client may give up first
    auto* upstream = new QTcpSocket(this);
    auto* response = new QByteArray;
    connect(upstream, &QTcpSocket::connected, upstream,
            [upstream, request] { upstream->write(oneShot(request)); });
    connect(upstream, &QTcpSocket::readyRead, upstream,
            [upstream, response] { *response += upstream->readAll(); });
    // The whole answer is gathered until the server closes, which oneShot's Connection: close asks
    // it to do.
    connect(upstream, &QTcpSocket::disconnected, this, [=] {
        *response += upstream->readAll();
        if (!client) {
            delete response;
            upstream->deleteLater();
            return;
        }
        // DropMidAnswer sends the first half, e.g. 500 of 1000 bytes, then aborts the connection
        // instead of closing it cleanly.
        client->write(drop ? response->left(response->size() / 2) : *response);
        client->flush();
        if (drop)
            client->abort();
        else
            client->disconnectFromHost();
        delete response;
        upstream->deleteLater();
    });
    upstream->connectToHost(QHostAddress::LocalHost, serverPort_);
}

#include "moc_faultproxy.cpp"
