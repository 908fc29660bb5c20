#pragma once

#include <QObject>
#include <QStringList>

// What the program did to contact folders, told by whatever wrote them (a
// card's save, the list's commands, an import, a sync) in one place, so that
// derived data such as the search index follows every change without each
// writer knowing it. Names are the contact folders' names.
class ContactEvents : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

signals:
    // The folders were made or their files written.
    void written(const QStringList& names);
    // The folder was deleted (or moved to the trash).
    void removed(const QString& name);
    // The folder `from` is now called `to`.
    void renamed(const QString& from, const QString& to);
};
