/*
 * Runs Radicale or Xandikos as a child process for one test, with its configuration, data and
 * optional certificate in a temporary folder. useTls must come before start(). start() picks a
 * free port, writes Radicale's config or builds Xandikos's arguments, launches the program, and
 * waits until the port accepts connections. For Radicale it then creates the address book with
 * MKCOL through the program's own DavClient. The destructor terminates the process and kills it if
 * it does not stop.
 */
#include "davserver.h"

#include "storage/textfile.h"
#include "sync/davclient.h"
#include "sync/davxml.h"

#include <QSslCertificate>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>

namespace {

// Listening on port 0 lets the system pick an unused port; the probe closes on return, leaving
// that number for the server.
quint16 freePort() {
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

} // namespace

QString DavServer::program(Kind kind) {
    return kind == Radicale ? QStringLiteral("radicale") : QStringLiteral("xandikos");
}

bool DavServer::installed(Kind kind) {
    return !QStandardPaths::findExecutable(program(kind)).isEmpty();
}

DavServer::DavServer(Kind kind) : kind_(kind) {}

DavServer::~DavServer() {
    // process_ is null when start() never got as far as launching.
    if (process_ && process_->state() != QProcess::NotRunning) {
        process_->terminate();
        // A polite terminate comes first, and kill follows only after three seconds without an
        // exit.
        if (!process_->waitForFinished(3000)) {
            process_->kill();
            process_->waitForFinished(3000);
        }
    }
}

QUrl DavServer::root() const {
    // tls_ is set only by useTls.
    return QUrl(QStringLiteral("%1://127.0.0.1:%2/").arg(tls_ ? "https" : "http").arg(port_));
}

bool DavServer::useTls(QString& error) {
    const QString dir = dir_.path();
    QProcess openssl;
    openssl.start(QStringLiteral("openssl"),
                  {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "2", "-subj",
                   "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1", "-keyout",
                   dir + "/key.pem", "-out", dir + "/cert.pem"});
    // This also fails when openssl cannot be started, since waitForFinished then returns false.
    if (!openssl.waitForFinished(60'000) || openssl.exitCode() != 0) {
        error = QStringLiteral("openssl could not make a certificate");
        return false;
    }
    const QList<QSslCertificate> certs = QSslCertificate::fromPath(dir + "/cert.pem");
    if (certs.isEmpty()) {
        error = QStringLiteral("the certificate made cannot be read");
        return false;
    }
    // makeAddressBook passes this fingerprint to the client as trusted.
    fingerprint_ = certs.first().digest(QCryptographicHash::Sha256).toHex();
    tls_ = true;
    return true;
}

QUrl DavServer::addressBook() const {
    // The Radicale path matches addressBookFolder() and is created by makeAddressBook; Xandikos
    // gets no MKCOL.
    return root().resolved(QUrl(kind_ == Radicale ? QStringLiteral("/anne/kontakter/")
                                                  : QStringLiteral("/anne/contacts/addressbook/")));
}

bool DavServer::start(QString& error) {
    // The port is chosen first because both Radicale's config and Xandikos's arguments contain it.
    port_ = freePort();
    const QString dir = dir_.path();
    QStringList args;
    if (kind_ == Radicale) {
        // This block lands in the [server] section through %3, and only when useTls ran before
        // start().
        const QString tls = tls_ ? QStringLiteral("ssl = True\ncertificate = %1/cert.pem\n"
                                                  "key = %1/key.pem\n")
                                       .arg(dir)
                                 : QString();
        storage::writeBytes(dir + "/users", (user() + u':' + password() + u'\n').toUtf8());
        // .arg(port_) fills %1, the lowest marker, and .arg(dir, tls) then fills %2 and %3.
        storage::writeBytes(dir + "/config",
                            QStringLiteral("[server]\nhosts = 127.0.0.1:%1\n%3"
                                           "[auth]\ntype = htpasswd\n"
                                           "htpasswd_filename = %2/users\n"
                                           "htpasswd_encryption = plain\n"
                                           "[storage]\nfilesystem_folder = %2/data\n"
                                           "[logging]\nlevel = error\n")
                                .arg(port_)
                                .arg(dir, tls)
                                .toUtf8());
        args << QStringLiteral("--config") << dir + "/config";
    } else {
        args << QStringLiteral("--defaults") << QStringLiteral("-d") << dir + "/data"
             << QStringLiteral("-l") << QStringLiteral("127.0.0.1") << QStringLiteral("-p")
             << QString::number(port_) << QStringLiteral("--current-user-principal")
             << QStringLiteral("/anne/");
    }
    process_ = std::make_unique<QProcess>();
    // The server's output is discarded.
    process_->setStandardOutputFile(QProcess::nullDevice());
    process_->setStandardErrorFile(QProcess::nullDevice());
    process_->start(program(kind_), args);
    // Success needs both a started process and a port that accepts connections.
    if (!process_->waitForStarted(5000) || !waitUntilListening()) {
        error = QStringLiteral("%1 did not start on port %2").arg(program(kind_)).arg(port_);
        return false;
    }
    // Xandikos is ready at this point, while Radicale still needs its address book.
    return kind_ == Xandikos || makeAddressBook(error);
}

bool DavServer::waitUntilListening() {
    // There are up to 200 tries, each allowing up to 100 ms to connect and 50 ms of sleep, so the
    // wait is about 30 s at most. It ends early when the process exits.
    for (int i = 0; i < 200; ++i) {
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, port_);
        if (socket.waitForConnected(100))
            return true;
        if (process_->state() == QProcess::NotRunning)
            return false;
        QThread::msleep(50);
    }
    return false;
}

bool DavServer::makeAddressBook(QString& error) {
    sync::DavAccount account{root(), user(), password()};
    account.trustedCertificates << fingerprint_;
    sync::DavClient client(account);
    const sync::DavResponse r =
        client.send("MKCOL", addressBook(), {{"Content-Type", "application/xml"}},
                    sync::davxml::mkcolAddressBook(QStringLiteral("Kontakter")));
    // Only 201 Created counts as success.
    if (r.status != 201)
        error = QStringLiteral("MKCOL gave %1 %2").arg(r.status).arg(r.error);
    return r.status == 201;
}
