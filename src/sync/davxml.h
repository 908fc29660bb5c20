#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// The XML of WebDAV and CardDAV: the bodies we send, and a streaming reader of
// the multistatus answers. The reader takes no document type declaration at
// all, so no entity of any kind (external or expanding) is ever resolved.
namespace sync::davxml {

// One <response> of a multistatus: what the server said about one href.
struct Member {
    QString href;    // as the server wrote it (escaped)
    int status = 0;  // the response's own status (a deleted member: 404); 0 when none
    QByteArray etag; // quotes kept
    QByteArray addressData;
    bool collection = false;
    bool addressBook = false;
    QString displayName;
    QString principal; // current-user-principal's href
    QString homeSet;   // addressbook-home-set's href
    QString syncToken; // the collection's sync-token property
};

struct Multistatus {
    QList<Member> members;
    QString syncToken; // the token of a sync-collection answer
    QString error;     // set when the body is no readable multistatus
};

Multistatus parse(const QByteArray& xml);

// What an error answer's body names (the local name of the first element in
// DAV:error), e.g. "valid-sync-token"; empty for none.
QString errorCondition(const QByteArray& xml);

// Request bodies.
QByteArray propfind(const QStringList& davProps, const QStringList& cardDavProps = {});
QByteArray syncCollection(const QString& token);
QByteArray multiget(const QStringList& hrefs);
QByteArray mkcolAddressBook(const QString& displayName);

} // namespace sync::davxml
