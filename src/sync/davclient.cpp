#include "davclient.h"

#include <QEventLoop>
#include <QHostAddress>
#include <QNetworkReply>
#include <QTimer>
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
    return (e > QNetworkReply::NoError && e < QNetworkReply::ContentAccessDenied) ||
           e == QNetworkReply::ProtocolUnknownError ||
           e == QNetworkReply::ProtocolInvalidOperationError || e == QNetworkReply::ProtocolFailure;
}

QString timeoutMessage(int ms) {
    return QStringLiteral("Serveren svarede ikke inden for %1 sekunder.").arg((ms + 999) / 1000);
}

// The state of one request while its answer comes in.
struct Exchange {
    QNetworkReply* reply;
    qint64 limit;
    DavResponse response;
    QString ownError; // why we ended it ourselves

    void read() {
        if (!reply->isOpen())
            return; // aborted
        response.body += reply->readAll();
        if (response.body.size() > limit)
            stop(QStringLiteral("Svaret fra serveren er for stort (over %1 MB).")
                     .arg(limit / (1024 * 1024)));
    }
    void stop(const QString& why) {
        if (ownError.isEmpty())
            ownError = why;
        reply->abort();
    }
};

} // namespace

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
    QUrl target = url;
    for (int hop = 0;; ++hop) {
        DavResponse r = sendOnce(method, target, headers, body);
        if (!r.ok() || !isRedirect(r.status) || hop == kMaxRedirects)
            return r;
        const QUrl next = target.resolved(r.url);
        // Credentials go to the server the user named, never elsewhere.
        if (!sameServer(next, target)) {
            r.error = QStringLiteral("Serveren henviste til en anden server (%1), som ikke "
                                     "bruges.")
                          .arg(next.host());
            return r;
        }
        target = next;
    }
}

DavResponse DavClient::sendOnce(const QByteArray& method, const QUrl& url, const Headers& headers,
                                const QByteArray& body) {
    DavResponse refused;
    refused.url = url;
    if (refused.error = refusal(url); !refused.error.isEmpty())
        return refused;

    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::ManualRedirectPolicy);
    request.setHeader(QNetworkRequest::UserAgentHeader, QByteArrayLiteral("zunKontakter"));
    if (!account_.user.isEmpty())
        request.setRawHeader("Authorization",
                             "Basic " +
                                 (account_.user + u':' + account_.password).toUtf8().toBase64());
    for (const auto& [name, value] : headers)
        request.setRawHeader(name, value);

    QNetworkReply* reply = manager_.sendCustomRequest(request, method, body);
    Exchange x{reply, account_.maxResponseBytes, {}, {}};
    QEventLoop loop;
    QTimer idle;
    idle.setSingleShot(true);
    QTimer poll;
    QObject::connect(&idle, &QTimer::timeout, &loop,
                     [&] { x.stop(timeoutMessage(account_.timeoutMs)); });
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (cancelled_ && cancelled_())
            x.stop(QStringLiteral("Synkroniseringen blev afbrudt."));
    });
    QObject::connect(reply, &QNetworkReply::readyRead, &loop, [&] {
        idle.start(account_.timeoutMs);
        x.read();
    });
    QObject::connect(reply, &QNetworkReply::uploadProgress, &loop,
                     [&] { idle.start(account_.timeoutMs); });
#if QT_CONFIG(ssl)
    QObject::connect(reply, &QNetworkReply::sslErrors, &loop, [&](const QList<QSslError>& errors) {
        const QByteArray print =
            reply->sslConfiguration().peerCertificate().digest(QCryptographicHash::Sha256).toHex();
        if (account_.trustedCertificates.contains(print)) {
            reply->ignoreSslErrors(errors); // exactly the certificate the user trusted
            return;
        }
        x.response.untrustedCertificate = print;
        x.stop(QStringLiteral("Serverens certifikat kunne ikke bekræftes, og forbindelsen blev "
                              "afvist."));
    });
#endif
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    idle.start(account_.timeoutMs);
    poll.start(kCancelPollMs);
    if (!reply->isFinished())
        loop.exec(QEventLoop::ExcludeUserInputEvents);

    x.read();
    DavResponse r = x.response;
    r.url = url;
    r.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    r.etag = reply->rawHeader("ETag");
    if (isRedirect(r.status))
        r.url = QUrl::fromEncoded(reply->rawHeader("Location"));
    if (!x.ownError.isEmpty())
        r.error = x.ownError;
    else if (isTransportError(reply->error()))
        r.error =
            QStringLiteral("Forbindelsen til serveren mislykkedes: %1").arg(reply->errorString());
    if (!r.ok())
        r.status = 0;
    delete reply; // its signals are done: the loop has ended
    return r;
}

} // namespace sync
