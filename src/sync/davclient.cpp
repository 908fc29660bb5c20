/*
 * Runs WebDAV requests through one QNetworkAccessManager, waiting in a local QEventLoop. exchange
 * starts up to inFlight replies, each tracked by an Exchange that holds the reply, the body read
 * so far, an idle timer and the reason it was stopped. watch hooks up the timeout, reads and
 * certificate check, and the ended callback starts the next request and quits the loop once none
 * run. After the loop, finish turns each Exchange into a DavResponse. followRedirects then repeats
 * single exchanges for redirect answers that stay on the same server.
 */
#include "davclient.h"

#include <QEventLoop>
#include <QHostAddress>
#include <QNetworkReply>
#include <QTimer>
#include <memory>
#include <vector>
#if QT_CONFIG(ssl)
#include <QSslCertificate>
#include <QSslError>
#endif

namespace sync {
namespace {

constexpr int kMaxRedirects = 5;
constexpr int kCancelPollMs = 100;

bool isLoopback(const QString& host) {
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

bool isRedirect(int status) {
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

// Failures below HTTP: no connection, a dropped one, a broken answer.
bool isTransportError(QNetworkReply::NetworkError e) {
    // Every code ranked below ContentAccessDenied in the enum is a connection or proxy failure.
    // HTTP errors such as 404 are not in this set, so they come back as answers with their status.
    return (e > QNetworkReply::NoError && e < QNetworkReply::ContentAccessDenied) ||
           e == QNetworkReply::ProtocolUnknownError ||
           e == QNetworkReply::ProtocolInvalidOperationError || e == QNetworkReply::ProtocolFailure;
}

QString timeoutMessage(int ms) {
    return QStringLiteral("Serveren svarede ikke inden for %1 sekunder.").arg((ms + 999) / 1000);
}

const QString kCancelled = QStringLiteral("Synkroniseringen blev afbrudt.");

} // namespace

// The state of one request while its answer comes in.
struct DavClient::Exchange {
    QNetworkReply* reply = nullptr;
    qint64 limit = 0;
    DavResponse response;
    QString ownError; // why we ended it ourselves
    QTimer idle;      // the server's silence
    bool done = false;

    ~Exchange() { delete reply; } // its signals are done: the loop has ended
    // After an abort the reply is closed and nothing more is read. With the default 64 MiB limit,
    // the message names 64.
    void read() {
        if (!reply->isOpen())
            return; // aborted
        response.body += reply->readAll();
        if (response.body.size() > limit)
            stop(QStringLiteral("Svaret fra serveren er for stort (over %1 MB).")
                     .arg(limit / (1024 * 1024)));
    }
    // The first reason wins. abort makes the reply emit finished, which ends the exchange through
    // the loop's callback; an exchange already done is left alone.
    void stop(const QString& why) {
        if (done)
            return;
        if (ownError.isEmpty())
            ownError = why;
        reply->abort();
    }
};

DavClient::DavClient(DavAccount account) : account_(std::move(account)) {}

QString DavClient::refusal(const QUrl& url) {
    if (!url.isValid() || url.host().isEmpty())
        return QStringLiteral("Serverens adresse er ikke gyldig.");
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("https"))
        return QString();
    if (scheme == QLatin1String("http") && isLoopback(url.host()))
        return QString();
    if (scheme == QLatin1String("http"))
        return QStringLiteral("Ukrypteret forbindelse (http) er kun tilladt til denne maskine. "
                              "Brug en adresse, der begynder med https://.");
    return QStringLiteral("Serverens adresse skal begynde med https://.");
}

bool DavClient::sameServer(const QUrl& a, const QUrl& b) {
    return a.scheme().compare(b.scheme(), Qt::CaseInsensitive) == 0 &&
           a.host().compare(b.host(), Qt::CaseInsensitive) == 0 &&
           a.port(a.scheme() == QLatin1String("https") ? 443 : 80) ==
               b.port(b.scheme() == QLatin1String("https") ? 443 : 80);
}

DavResponse DavClient::send(const QByteArray& method, const QUrl& url, const Headers& headers,
                            const QByteArray& body) {
    return sendAll({DavRequest{method, url, headers, body}}, 1).first();
}

QList<DavResponse> DavClient::sendAll(const QList<DavRequest>& requests, int inFlight) {
    QList<DavResponse> out = exchange(requests, qMax(1, inFlight));
    for (int i = 0; i < out.size(); ++i)
        out[i] = followRedirects(requests.at(i), out.at(i));
    return out;
}

DavResponse DavClient::followRedirects(DavRequest request, DavResponse r) {
    // hop counts the redirects taken, so after kMaxRedirects a redirect answer is returned as it
    // is. r.url holds the raw Location, which is resolved here so a relative one stays on the same
    // server.
    for (int hop = 0;; ++hop) {
        if (!r.ok() || !isRedirect(r.status) || hop == kMaxRedirects)
            return r;
        const QUrl next = request.url.resolved(r.url);
        // Credentials go to the server the user named, never elsewhere.
        if (!sameServer(next, request.url)) {
            r.error = QStringLiteral("Serveren henviste til en anden server (%1), som ikke "
                                     "bruges.")
                          .arg(next.host());
            return r;
        }
        request.url = next;
        r = exchange({request}, 1).first();
    }
}

QNetworkReply* DavClient::start(const DavRequest& q) {
    QNetworkRequest request(q.url);
    // Manual policy keeps Qt from following redirects itself, so every redirect reaches
    // followRedirects and its same-server check.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::ManualRedirectPolicy);
    request.setHeader(QNetworkRequest::UserAgentHeader, QByteArrayLiteral("zunKontakter"));
    // Basic credentials are sent only when a user is set. A request header of the same name set
    // below replaces them.
    if (!account_.user.isEmpty())
        request.setRawHeader("Authorization",
                             "Basic " +
                                 (account_.user + u':' + account_.password).toUtf8().toBase64());
    for (const auto& [name, value] : q.headers)
        request.setRawHeader(name, value);
    return manager_.sendCustomRequest(request, q.method, q.body);
}

// The exchange's timeout, progress and certificate check, while `loop` runs.
void DavClient::watch(Exchange* x, QEventLoop& loop) {
    // The single-shot idle timer is restarted on each read and each upload step, so the timeout
    // measures silence, not total time. All connections use the loop as context and go away with
    // it.
    x->idle.setSingleShot(true);
    QObject::connect(&x->idle, &QTimer::timeout, &loop,
                     [this, x] { x->stop(timeoutMessage(account_.timeoutMs)); });
    QObject::connect(x->reply, &QNetworkReply::readyRead, &loop, [this, x] {
        x->idle.start(account_.timeoutMs);
        x->read();
    });
    QObject::connect(x->reply, &QNetworkReply::uploadProgress, &loop,
                     [this, x] { x->idle.start(account_.timeoutMs); });
#if QT_CONFIG(ssl)
    QObject::connect(x->reply, &QNetworkReply::sslErrors, &loop,
                     [this, x](const QList<QSslError>& errors) {
                         // The peer certificate's SHA-256 in hex is compared with the trusted
                         // fingerprints. Only a match lets the listed errors be ignored; otherwise
                         // the fingerprint is kept for the caller and the request is stopped.
                         const QByteArray print = x->reply->sslConfiguration()
                                                      .peerCertificate()
                                                      .digest(QCryptographicHash::Sha256)
                                                      .toHex();
                         if (account_.trustedCertificates.contains(print)) {
                             x->reply->ignoreSslErrors(errors); // exactly the certificate trusted
                             return;
                         }
                         x->response.untrustedCertificate = print;
                         x->stop(QStringLiteral("Serverens certifikat kunne ikke bekræftes, og "
                                                "forbindelsen blev afvist."));
                     });
#endif
}

QList<DavResponse> DavClient::exchange(const QList<DavRequest>& requests, int inFlight) {
    const int n = int(requests.size());
    QList<DavResponse> out(n);
    std::vector<std::unique_ptr<Exchange>> xs(static_cast<size_t>(n));
    QEventLoop loop;
    int next = 0, running = 0;
    // Set once the user cancelled or a request failed on the way (the
    // connection is as good as gone): no more are started, and those left
    // fail with this.
    QString halted;
    std::function<void()> startMore;
    // done guards against ending an exchange twice. Only the first failure is kept in halted; it
    // stops new starts, while exchanges already under way run on.
    const auto ended = [&](Exchange* x) {
        if (x->done)
            return;
        x->done = true;
        x->idle.stop();
        if (halted.isEmpty())
            halted = failure(*x);
        --running;
        startMore();
        if (running == 0)
            loop.quit();
    };
    startMore = [&] {
        while (halted.isEmpty() && running < inFlight && next < n) {
            const int i = next++;
            const DavRequest& q = requests.at(i);
            out[i].url = q.url;
            // A refused URL keeps its reason and is never started, so it does not count as
            // running.
            if (out[i].error = refusal(q.url); !out[i].error.isEmpty())
                continue;
            auto owned = std::make_unique<Exchange>();
            Exchange* x = owned.get();
            xs[size_t(i)] = std::move(owned);
            x->limit = account_.maxResponseBytes;
            x->reply = start(q);
            ++running;
            watch(x, loop);
            QObject::connect(x->reply, &QNetworkReply::finished, &loop, [&ended, x] { ended(x); });
            x->idle.start(account_.timeoutMs);
            // A reply already finished is ended at once; done makes a later finished signal do
            // nothing.
            if (x->reply->isFinished())
                ended(x);
        }
    };
    QTimer poll;
    // Cancellation is polled every kCancelPollMs while the loop runs. stop does nothing on
    // exchanges already done.
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (!cancelled_ || !cancelled_())
            return;
        halted = kCancelled;
        for (const auto& x : xs)
            if (x)
                x->stop(kCancelled);
    });
    poll.start(kCancelPollMs);
    if (cancelled_ && cancelled_())
        halted = kCancelled;
    startMore();
    // With nothing running, no signal would quit the loop, so it is entered only when a request is
    // on the way.
    if (running > 0)
        loop.exec(QEventLoop::ExcludeUserInputEvents);

    for (int i = 0; i < n; ++i) {
        // A request neither started nor refused can only have been left once halted was set, so it
        // takes that reason.
        if (xs[size_t(i)])
            out[i] = finish(*xs[size_t(i)], requests.at(i).url);
        else if (out.at(i).error.isEmpty()) // never started
            out[i].error = halted;
    }
    return out;
}

QString DavClient::failure(const Exchange& x) {
    if (!x.ownError.isEmpty())
        return x.ownError;
    if (isTransportError(x.reply->error()))
        return QStringLiteral("Forbindelsen til serveren mislykkedes: %1")
            .arg(x.reply->errorString());
    return QString();
}

DavResponse DavClient::finish(Exchange& x, const QUrl& url) const {
    QNetworkReply* reply = x.reply;
    x.read();
    DavResponse r = x.response;
    r.url = url;
    r.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    r.etag = reply->rawHeader("ETag");
    // A redirect's url is the raw Location, left for followRedirects to resolve. Any failure
    // zeroes the status, so callers see that no answer came.
    if (isRedirect(r.status))
        r.url = QUrl::fromEncoded(reply->rawHeader("Location"));
    r.error = failure(x);
    if (!r.ok())
        r.status = 0;
    return r;
}

} // namespace sync
