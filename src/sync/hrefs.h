#pragma once

#include <QString>
#include <QUrl>

// Servers write the same href escaped in different ways ("%40" or "@",
// absolute or relative). Members are kept by their decoded path, and only a
// path inside the address book is ever taken: an href that points elsewhere
// is ignored, however it is spelt.
namespace sync::hrefs {

// The decoded path of `href` (as a server wrote it) when it names a resource
// directly inside `collection`; empty when it is the collection itself, lies
// outside it, deeper in it, or on another server.
QString memberPath(const QUrl& collection, const QString& href);

// `href` resolved against `base`, on the same server only; invalid otherwise.
QUrl resolve(const QUrl& base, const QString& href);

// The URL of a member kept by its decoded path.
QUrl urlOf(const QUrl& collection, const QString& path);

// The collection's URL with a path that ends with '/'.
QUrl asCollection(QUrl url);

} // namespace sync::hrefs
