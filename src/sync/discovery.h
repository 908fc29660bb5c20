#pragma once

#include "davclient.h"

#include <QList>
#include <QString>
#include <QUrl>

// Finding the address books of an account from what the user typed: the
// address book itself, or just the server. From a server address the way
// goes over /.well-known/carddav to the current user's principal, its
// addressbook-home-set and the collections there that are address books.
// Every step stays on the server the user named.
namespace sync {

struct AddressBook {
    QUrl url; // ends with '/'
    QString name;
};

struct Discovery {
    QList<AddressBook> books;
    QString error; // Danish; set when none could be found
    // A certificate the user could choose to trust (hex SHA-256), see DavResponse.
    QByteArray untrustedCertificate;
};

Discovery discoverAddressBooks(DavClient& client);

// The Danish message for an HTTP status the server answered with.
QString statusMessage(int status);

} // namespace sync
