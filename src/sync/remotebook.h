#pragma once

#include "davclient.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QUrl>

// The server's side of a sync: one address book and the requests on it.
// Members are kept by their decoded path (see hrefs.h).
namespace sync {

// What changed on the server since the last sync.
struct RemoteChanges {
    QHash<QString, QByteArray> changed; // path → ETag (may be empty)
    QSet<QString> gone;
    QString token; // to ask from next time; empty when the server gives none
    QString error; // set: the changes could not be had
};

struct FetchedCard {
    QByteArray etag;
    QByteArray text;
};

struct Written {
    int status = 0; // the HTTP status; 0 when the request failed on the way
    QByteArray etag;
    QString error;
};

class RemoteBook {
public:
    RemoteBook(DavClient& client, const QUrl& collection);

    const QUrl& url() const { return collection_; }

    // The changes since `token` (sync-collection); where the server offers no
    // sync or no longer knows the token, the members' ETags are listed
    // instead. Either way a member whose ETag is the one in `known` (path →
    // ETag) is not a change.
    RemoteChanges changesSince(const QString& token, const QHash<QString, QByteArray>& known);

    // The server's token now, when every change it lists since `token` is
    // one `known` holds already (path → ETag: the card as we have it, a path
    // missing from `known` gone); empty when any change is news to us, or the
    // server offers no sync.
    QString tokenPastKnown(const QString& token, const QHash<QString, QByteArray>& known);

    // The cards of `paths`, asked for in one addressbook-multiget; a path the
    // server does not answer for is missing from the result. False (with
    // `error`) when the request failed.
    bool fetch(const QStringList& paths, QHash<QString, FetchedCard>& cards, QString& error);

    // PUTs of new cards (If-None-Match: *, `etag` empty) and changed ones
    // (If-Match: `etag`), a few at once; what became of each, in order.
    struct Upload {
        QString path;
        QByteArray card;
        QByteArray etag;
    };
    QList<Written> put(const QList<Upload>& uploads);
    // DELETE with If-Match.
    Written remove(const QString& path, const QByteArray& etag);

    // PUTs on the way at once: enough to keep the server busy while one is
    // made ready and the last one's answer read, few enough not to crowd a
    // small server.
    static constexpr int kPutsInFlight = 4;

    // The largest card taken from the server.
    static constexpr qint64 kMaxCardBytes = 16 * 1024 * 1024;

private:
    bool syncCollection(QString token, RemoteChanges& out, bool& unsupported);
    bool listEtags(const QHash<QString, QByteArray>& known, RemoteChanges& out);
    Written written(const DavResponse& r) const;

    DavClient& client_;
    QUrl collection_;
};

} // namespace sync
