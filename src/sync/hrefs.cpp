/*
 * Resolves server hrefs to URLs on the collection's own server and narrows them to direct members,
 * kept by decoded path.
 */
#include "hrefs.h"

#include "davclient.h"

namespace sync::hrefs {

QUrl resolve(const QUrl& base, const QString& href) {
    const QUrl url = base.resolved(QUrl(href, QUrl::TolerantMode));
    return url.isValid() && DavClient::sameServer(url, base) ? url : QUrl();
}

QString memberPath(const QUrl& collection, const QString& href) {
    const QUrl url = resolve(collection, href);
    if (!url.isValid())
        return QString();
    const QString base = asCollection(collection).path(QUrl::FullyDecoded);
    const QString path = url.path(QUrl::FullyDecoded);
    if (!path.startsWith(base) || path.size() == base.size())
        return QString();
    const QString name = path.mid(base.size());
    // One plain name: no sub-folder, no "." or ".." that would climb out.
    if (name.contains(u'/') || name == QLatin1String(".") || name == QLatin1String(".."))
        return QString();
    return path;
}

QUrl urlOf(const QUrl& collection, const QString& path) {
    QUrl url = collection;
    url.setPath(path, QUrl::DecodedMode);
    // Only the decoded path names a member, so query and fragment are dropped.
    url.setQuery(QString());
    url.setFragment(QString());
    return url;
}

QUrl asCollection(QUrl url) {
    if (!url.path().endsWith(u'/'))
        url.setPath(url.path() + u'/');
    return url;
}

} // namespace sync::hrefs
