/*
 * Speaks WebDAV to one address book through DavClient, with member paths mapped to and from URLs
 * by hrefs. changesSince first tries sync-collection REPORTs, following truncated answers round by
 * round, and falls back to a Depth 1 PROPFIND of ETags when the server answers anything but 207.
 * fetch gets cards in one multiget, put sends conditional PUTs a few at a time, and remove sends a
 * DELETE. Transport failures and HTTP statuses both end up as text in `error` fields.
 */
#include "remotebook.h"

#include "davxml.h"
#include "discovery.h"
#include "hrefs.h"

namespace sync {
namespace {

// A server that keeps answering "truncated" with the same token is broken.
constexpr int kMaxRounds = 200;

const QByteArray kXml = QByteArrayLiteral("application/xml; charset=utf-8");

} // namespace

RemoteBook::RemoteBook(DavClient& client, const QUrl& collection)
    : client_(client), collection_(hrefs::asCollection(collection)) {}

RemoteChanges RemoteBook::changesSince(const QString& token,
                                       const QHash<QString, QByteArray>& known) {
    RemoteChanges out;
    bool unsupported = false;
    if (syncCollection(token, out, unsupported)) {
        // Our own PUTs come back as changes; a card whose ETag is the one we
        // keep is the card we synced.
        out.changed.removeIf([&known](const auto& it) {
            // A change with an empty ETag cannot be matched against `known`, so it always stays a
            // change.
            return !it.value().isEmpty() && known.value(it.key()) == it.value();
        });
        return out;
    }
    // A real failure keeps the error in `out`; only a server without sync, or one that no longer
    // knows the token, falls back to listing.
    if (!unsupported)
        return out;
    // Drops whatever the failed sync-collection rounds gathered, so the listing starts from
    // nothing.
    out = RemoteChanges();
    listEtags(known, out);
    return out;
}

QString RemoteBook::tokenPastKnown(const QString& token, const QHash<QString, QByteArray>& known) {
    RemoteChanges now;
    bool unsupported = false;
    // Any failure, including an unsupported sync, gives an empty token, and the caller keeps its
    // old one.
    if (token.isEmpty() || !syncCollection(token, now, unsupported))
        return QString();
    // For example, a change listed with ETag "b" for a path `known` holds as "a" means the server
    // has news, so no token is given.
    for (auto it = now.changed.cbegin(); it != now.changed.cend(); ++it)
        if (it.value().isEmpty() || known.value(it.key()) != it.value())
            return QString();
    for (const QString& path : now.gone)
        if (known.contains(path))
            return QString();
    return now.token;
}

bool RemoteBook::syncCollection(QString token, RemoteChanges& out, bool& unsupported) {
    for (int round = 0; round < kMaxRounds; ++round) {
        const DavResponse r =
            client_.send("REPORT", collection_, {{"Depth", "0"}, {"Content-Type", kXml}},
                         davxml::syncCollection(token));
        // r.ok() false is a failure on the way; a 401 is reported as an error rather than treated
        // as a server without sync.
        if (!r.ok() || r.status == 401) {
            out.error = r.ok() ? statusMessage(r.status) : r.error;
            return false;
        }
        // No sync here, or a token the server no longer knows: list instead.
        unsupported = r.status != 207;
        if (unsupported)
            return false;
        const davxml::Multistatus ms = davxml::parse(r.body);
        if (!ms.error.isEmpty()) {
            out.error = ms.error;
            return false;
        }
        bool truncated = false;
        for (const davxml::Member& m : ms.members) {
            const QString path = hrefs::memberPath(collection_, m.href);
            if (path.isEmpty()) {
                // Members outside the collection carry no path; a 507 among them is how the server
                // marks the answer as truncated.
                truncated = truncated || m.status == 507;
            } else if (m.status == 404) {
                // Across rounds the last report of a path wins: gone removes it from changed, and
                // changed removes it from gone.
                out.gone.insert(path);
                out.changed.remove(path);
            } else {
                out.changed.insert(path, m.etag);
                out.gone.remove(path);
            }
        }
        out.token = ms.syncToken;
        if (!truncated)
            return true;
        // A truncated answer with no new token would bring the same page again, so the loop stops
        // and reports the error.
        if (ms.syncToken.isEmpty() || ms.syncToken == token)
            break;
        token = ms.syncToken;
    }
    out.error = QStringLiteral("Serveren blev ved med at sende ufuldstændige svar.");
    return false;
}

bool RemoteBook::listEtags(const QHash<QString, QByteArray>& known, RemoteChanges& out) {
    const DavResponse r =
        client_.send("PROPFIND", collection_, {{"Depth", "1"}, {"Content-Type", kXml}},
                     davxml::propfind({QStringLiteral("getetag"), QStringLiteral("resourcetype"),
                                       QStringLiteral("sync-token")}));
    if (!r.ok() || r.status != 207) {
        out.error = r.ok() ? statusMessage(r.status) : r.error;
        return false;
    }
    const davxml::Multistatus ms = davxml::parse(r.body);
    if (!ms.error.isEmpty()) {
        out.error = ms.error;
        return false;
    }
    QSet<QString> listed;
    for (const davxml::Member& m : ms.members) {
        const QString path = hrefs::memberPath(collection_, m.href);
        if (path.isEmpty() || m.collection) {
            // The collection itself is among the members; its token is the
            // one to ask from next time.
            if (!m.syncToken.isEmpty() && hrefs::resolve(collection_, m.href).isValid())
                out.token = m.syncToken;
            continue;
        }
        listed.insert(path);
        if (m.etag.isEmpty() || known.value(path) != m.etag)
            out.changed.insert(path, m.etag);
    }
    // Every known path the listing did not name is gone, so a card deleted on the server shows
    // even without sync.
    for (auto it = known.cbegin(); it != known.cend(); ++it)
        if (!listed.contains(it.key()))
            out.gone.insert(it.key());
    return true;
}

bool RemoteBook::fetch(const QStringList& paths, QHash<QString, FetchedCard>& cards,
                       QString& error) {
    QStringList wanted;
    // The multiget names members by encoded URL path; answers are mapped back by memberPath and
    // checked against `paths`.
    for (const QString& path : paths)
        wanted << hrefs::urlOf(collection_, path).path(QUrl::FullyEncoded);
    const DavResponse r = client_.send(
        "REPORT", collection_, {{"Depth", "1"}, {"Content-Type", kXml}}, davxml::multiget(wanted));
    if (!r.ok() || r.status != 207) {
        error = r.ok() ? statusMessage(r.status) : r.error;
        return false;
    }
    const davxml::Multistatus ms = davxml::parse(r.body);
    if (!ms.error.isEmpty()) {
        error = ms.error;
        return false;
    }
    for (const davxml::Member& m : ms.members) {
        const QString path = hrefs::memberPath(collection_, m.href);
        // Members that are 404, have no data, or exceed kMaxCardBytes are left out, so the caller
        // sees them as missing.
        if (paths.contains(path) && m.status != 404 && !m.addressData.isEmpty() &&
            m.addressData.size() <= kMaxCardBytes)
            cards.insert(path, FetchedCard{m.etag, m.addressData});
    }
    return true;
}

QList<Written> RemoteBook::put(const QList<Upload>& uploads) {
    QList<DavRequest> requests;
    for (const Upload& u : uploads) {
        Headers headers{{"Content-Type", "text/vcard; charset=utf-8"}};
        // With no ETag the PUT only creates (If-None-Match: *); with one it only replaces that
        // version, so a card changed meanwhile gives 412.
        headers << (u.etag.isEmpty() ? qMakePair(QByteArray("If-None-Match"), QByteArray("*"))
                                     : qMakePair(QByteArray("If-Match"), u.etag));
        requests << DavRequest{"PUT", hrefs::urlOf(collection_, u.path), headers, u.card};
    }
    QList<Written> out;
    // Results are paired with uploads by index, in the order sendAll returns them.
    for (const DavResponse& r : client_.sendAll(requests, kPutsInFlight))
        out << written(r);
    return out;
}

Written RemoteBook::remove(const QString& path, const QByteArray& etag) {
    Headers headers;
    // With no ETag the DELETE is sent with no condition.
    if (!etag.isEmpty())
        headers << qMakePair(QByteArray("If-Match"), etag);
    return written(client_.send("DELETE", hrefs::urlOf(collection_, path), headers));
}

Written RemoteBook::written(const DavResponse& r) const {
    Written w;
    // A status of 0 marks a failure on the way; an HTTP status outside success still gets a
    // message from statusMessage.
    w.status = r.ok() ? r.status : 0;
    w.etag = r.etag;
    if (!r.ok())
        w.error = r.error;
    else if (!r.success())
        w.error = statusMessage(r.status);
    return w;
}

} // namespace sync
