/*
 * Finds an account's address books through a chain of PROPFIND requests, each one's answer giving
 * the URL for the next. The URL the user gave is asked first and, when it is itself an address
 * book, is the only book returned. Otherwise the current-user-principal comes from that answer or
 * from /.well-known/carddav, the principal's addressbook-home-set comes next, and a Depth 1
 * listing of that home yields the books. Each Found keeps the answer's URL after redirects, so
 * later hrefs resolve against where the server really answered, and any untrusted certificate,
 * which fail passes on to the caller.
 */
#include "discovery.h"

#include "davxml.h"
#include "hrefs.h"

namespace sync {
namespace {

struct Found {
    davxml::Multistatus answer;
    QUrl url; // where the answer came from, after redirects
    QString error;
    QByteArray certificate;
};

// Errors are checked in order: a failed request, then any status but 207 (turned into a message by
// statusMessage), then a body that does not parse. The answer stays empty unless the status was
// 207, while url and certificate are set in every case.
Found propfind(DavClient& client, const QUrl& url, int depth) {
    const QByteArray body =
        davxml::propfind({QStringLiteral("resourcetype"), QStringLiteral("displayname"),
                          QStringLiteral("current-user-principal")},
                         {QStringLiteral("addressbook-home-set")});
    const DavResponse r = client.send(
        "PROPFIND", url,
        {{"Depth", QByteArray::number(depth)}, {"Content-Type", "application/xml; charset=utf-8"}},
        body);
    Found f;
    f.url = r.url;
    f.certificate = r.untrustedCertificate;
    if (!r.ok())
        f.error = r.error;
    else if (r.status != 207)
        f.error = statusMessage(r.status);
    else if (f.answer = davxml::parse(r.body); !f.answer.error.isEmpty())
        f.error = f.answer.error;
    return f;
}

// The member of an answer that describes `url` itself.
const davxml::Member* self(const Found& f) {
    // Decoded paths with a trailing slash are compared, so an href of "/dav/a%40b" matches a URL
    // of "/dav/a@b/".
    const QString path = hrefs::asCollection(f.url).path(QUrl::FullyDecoded);
    for (const davxml::Member& m : f.answer.members) {
        const QUrl url = hrefs::resolve(f.url, m.href);
        if (url.isValid() && hrefs::asCollection(url).path(QUrl::FullyDecoded) == path)
            return &m;
    }
    // A lone member is taken as the collection itself even when its href matches nothing; with two
    // or more members and no match there is none.
    return f.answer.members.size() == 1 ? &f.answer.members.first() : nullptr;
}

QString bookName(const davxml::Member& m, const QUrl& url) {
    if (!m.displayName.isEmpty())
        return m.displayName;
    // For example "/dav/books/family/" gives "family"; a bare root path gives the host.
    const QStringList parts = url.path(QUrl::FullyDecoded).split(u'/', Qt::SkipEmptyParts);
    return parts.isEmpty() ? url.host() : parts.last();
}

class Finder {
public:
    explicit Finder(DavClient& client) : client_(client) {}

    Discovery run() {
        const QUrl start = client_.account().url;
        Found f = propfind(client_, start, 0);
        if (f.error.isEmpty()) {
            // A start URL that is itself an address book needs no further request.
            if (const davxml::Member* m = self(f); m && m->addressBook)
                return done({{hrefs::asCollection(f.url), bookName(*m, f.url)}});
        }
        // The principal: named where the user pointed, or found from the
        // well-known address.
        QUrl principal = principalOf(f);
        if (!principal.isValid()) {
            // The absolute path replaces the start URL's whole path but keeps its scheme and host;
            // this is only tried when the first answer named no principal.
            const Found known = propfind(client_, start.resolved(QUrl("/.well-known/carddav")), 0);
            principal = principalOf(known);
            if (!principal.isValid())
                return fail(f.error.isEmpty() ? known : f);
        }
        const Found p = propfind(client_, principal, 0);
        const davxml::Member* pm = self(p);
        if (!p.error.isEmpty() || !pm || pm->homeSet.isEmpty())
            return fail(p, QStringLiteral("Serveren oplyser ikke, hvor adressebøgerne ligger."));
        // resolve gives an invalid URL for an href on another server, hence this message.
        const QUrl home = hrefs::resolve(p.url, pm->homeSet);
        if (!home.isValid())
            return fail(p, QStringLiteral("Adressebøgerne ligger på en anden server."));
        return listBooks(home);
    }

private:
    // The first member naming a principal wins; an answer that failed gives none.
    QUrl principalOf(const Found& f) const {
        if (!f.error.isEmpty())
            return QUrl();
        for (const davxml::Member& m : f.answer.members)
            if (!m.principal.isEmpty())
                return hrefs::resolve(f.url, m.principal);
        return QUrl();
    }

    Discovery listBooks(const QUrl& home) {
        // Depth 1 returns the home and its children; any member, the home included, counts only
        // when it reports itself as an address book.
        const Found f = propfind(client_, home, 1);
        if (!f.error.isEmpty())
            return fail(f);
        QList<AddressBook> books;
        for (const davxml::Member& m : f.answer.members) {
            const QUrl url = hrefs::resolve(f.url, m.href);
            if (m.addressBook && url.isValid())
                books << AddressBook{hrefs::asCollection(url), bookName(m, url)};
        }
        if (books.isEmpty())
            return fail(f, QStringLiteral("Der er ingen adressebøger på kontoen."));
        return done(books);
    }

    Discovery done(const QList<AddressBook>& books) {
        Discovery d;
        d.books = books;
        return d;
    }

    Discovery fail(const Found& f, const QString& otherwise = QString()) {
        Discovery d;
        // The request's own error comes first, then the caller's message, then the general one.
        d.error = f.error.isEmpty() ? otherwise : f.error;
        if (d.error.isEmpty())
            d.error = QStringLiteral("Der blev ikke fundet nogen adressebog på serveren.");
        d.untrustedCertificate = f.certificate;
        return d;
    }

    DavClient& client_;
};

} // namespace

Discovery discoverAddressBooks(DavClient& client) {
    return Finder(client).run();
}

// 401, 403 and 404 have their own messages; any status from 500 up, and every other status such as
// 302, gets one that names the number.
QString statusMessage(int status) {
    switch (status) {
    case 401:
        return QStringLiteral("Serveren afviste brugernavnet eller adgangskoden.");
    case 403:
        return QStringLiteral("Serveren nægter adgang (403).");
    case 404:
        return QStringLiteral("Adressen findes ikke på serveren (404).");
    default:
        if (status >= 500)
            return QStringLiteral("Der opstod en fejl på serveren (%1).").arg(status);
        return QStringLiteral("Serveren svarede uventet (%1).").arg(status);
    }
}

} // namespace sync
