#pragma once

#include <QByteArray>
#include <QList>
#include <QNetworkAccessManager>
#include <QPair>
#include <QSet>
#include <QString>
#include <QUrl>
#include <functional>

class QEventLoop;

// HTTP for WebDAV. Requests wait in a local event loop, one at a time or a
// few at once, so the sync reads as plain sequential code; run the sync on a
// thread of its own where a window must stay responsive.
//
// Everything a server sends is hostile: an answer larger than the limit is
// cut off and fails, an answer that stalls longer than the timeout fails,
// redirects are followed only within the same server. Plain HTTP is allowed
// to this machine only; an HTTPS certificate that does not verify is refused
// unless the user trusted exactly that certificate by its SHA-256 fingerprint.
namespace sync {

struct DavAccount {
    DavAccount() = default;
    DavAccount(QUrl url, QString user, QString password)
        : url(std::move(url)), user(std::move(user)), password(std::move(password)) {}

    QUrl url; // what the user typed: the server, or the address book itself
    QString user;
    QString password; // kept in memory only
    // Hex SHA-256 fingerprints of certificates the user chose to trust.
    QSet<QByteArray> trustedCertificates;
    int timeoutMs = 30'000;                     // the longest silence of a server
    qint64 maxResponseBytes = 64 * 1024 * 1024; // the largest answer taken in
};

struct DavResponse {
    int status = 0; // the HTTP status; 0 when no answer came
    QByteArray body;
    QByteArray etag; // the ETag header, quotes kept
    QUrl url;        // where the answer came from, after redirects
    QString error;   // set (Danish) when the request failed on the way
    // Set with `error` when a certificate did not verify: its SHA-256 in hex.
    QByteArray untrustedCertificate;

    bool ok() const { return error.isEmpty(); }
    bool success() const { return ok() && status >= 200 && status < 300; }
};

using Headers = QList<QPair<QByteArray, QByteArray>>;

struct DavRequest {
    QByteArray method;
    QUrl url;
    Headers headers;
    QByteArray body;
};

class DavClient {
public:
    explicit DavClient(DavAccount account);

    const DavAccount& account() const { return account_; }
    // Asked between reads of an answer; true ends the request as failed.
    void setCancelled(std::function<bool()> cancelled) { cancelled_ = std::move(cancelled); }

    DavResponse send(const QByteArray& method, const QUrl& url, const Headers& headers = {},
                     const QByteArray& body = {});
    // The requests with at most `inFlight` of them on the way at once; the
    // answers in their order. One that fails on the way (no connection, a
    // timeout) starts no more: those fail with it, while the ones under way
    // still end as they will; a cancel ends those too.
    QList<DavResponse> sendAll(const QList<DavRequest>& requests, int inFlight);

    // Whether the account may be used over this URL at all: https, or http to
    // this machine. Empty when it may; else the Danish reason.
    static QString refusal(const QUrl& url);
    // Whether two URLs name the same server (scheme, host and port).
    static bool sameServer(const QUrl& a, const QUrl& b);

private:
    struct Exchange;
    // The requests without following redirects.
    QList<DavResponse> exchange(const QList<DavRequest>& requests, int inFlight);
    QNetworkReply* start(const DavRequest& request);
    void watch(Exchange* x, QEventLoop& loop);
    DavResponse finish(Exchange& x, const QUrl& url) const;
    static QString failure(const Exchange& x); // empty: an answer came
    DavResponse followRedirects(DavRequest request, DavResponse r);

    DavAccount account_;
    QNetworkAccessManager manager_;
    std::function<bool()> cancelled_;
};

} // namespace sync
