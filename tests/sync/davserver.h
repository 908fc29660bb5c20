#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <QUrl>
#include <memory>

// A real CardDAV server from the system's packages, started for one test on
// 127.0.0.1 on a free port with a fresh storage folder, and stopped (the
// process killed) when the object goes, also when the test failed.
class DavServer {
public:
    enum Kind { Radicale, Xandikos };

    // The program's name, and whether it is installed.
    static QString program(Kind kind);
    static bool installed(Kind kind);

    explicit DavServer(Kind kind);
    ~DavServer();

    // Radicale only: serves HTTPS with a self-signed certificate for
    // 127.0.0.1 made now with openssl. False when openssl is missing.
    bool useTls(QString& error);
    // The certificate's SHA-256 in hex, as the client shows it.
    QByteArray fingerprint() const { return fingerprint_; }

    // False (with `error`) when the server did not come up.
    bool start(QString& error);

    QUrl root() const;        // http://127.0.0.1:<port>/
    QUrl addressBook() const; // the account's address book
    QString user() const { return QStringLiteral("anne"); }
    // Radicale checks it against a password file; Xandikos takes any.
    QString password() const { return QStringLiteral("hemmelig-7"); }
    quint16 port() const { return port_; }
    // Radicale only: the folder that holds the address book's cards, one
    // file each (a card put there is on the server).
    QString addressBookFolder() const {
        return dir_.path() + "/data/collection-root/anne/kontakter/";
    }

private:
    bool waitUntilListening();
    bool makeAddressBook(QString& error);

    Kind kind_;
    QTemporaryDir dir_;
    quint16 port_ = 0;
    bool tls_ = false;
    QByteArray fingerprint_;
    std::unique_ptr<QProcess> process_;
};
