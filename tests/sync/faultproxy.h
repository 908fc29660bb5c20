#pragma once

#include <QByteArray>
#include <QList>
#include <QTcpServer>
#include <QUrl>

class QTcpSocket;

// A small HTTP relay between the client and a test's server on 127.0.0.1,
// which can break one chosen request the ways real networks and servers do.
// One request per connection: it asks the server to close after answering.
class FaultProxy : public QObject {
    Q_OBJECT
public:
    enum Fault {
        ServerError,   // 500 without asking the server
        Precondition,  // 412 without asking the server
        DropMidAnswer, // half of the server's answer, then the connection closes
        NoAnswer,      // never answers (the client's timeout must end it)
    };

    explicit FaultProxy(quint16 serverPort);

    QUrl url(const QUrl& onServer) const; // the same address through the proxy

    // Breaks the next request of `method` (whose body contains `bodyPart`).
    void breakNext(const QByteArray& method, Fault fault, const QByteArray& bodyPart = {});
    // Answers every sync-collection report as a server without it does.
    bool refuseSyncCollection = false;
    int faultsLeft() const { return int(faults_.size()); }

private:
    struct Rule {
        QByteArray method;
        Fault fault;
        QByteArray bodyPart;
    };
    void accept();
    void handle(QTcpSocket* client, const QByteArray& request);
    void relay(QTcpSocket* client, QByteArray request, bool drop);

    QTcpServer server_;
    quint16 serverPort_;
    QList<Rule> faults_;
};
