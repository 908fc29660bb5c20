#pragma once

#include "contactdocument.h"

#include <QObject>
#include <QStringList>
#include <memory>

namespace search {

class SearchIndex;
struct IndexedContact;

// The index's writer, on a thread of its own with its own connection: it
// opens the index at start and checks it against the contact folders by
// their fingerprints, rebuilds it when it is missing, damaged or of an older
// format, and then follows the changes it is told about, one after another.
// Nothing here waits for the user's window.
class IndexWorker : public QObject {
    Q_OBJECT
public:
    IndexWorker(const QString& indexFile, const QString& contactsFolder);
    ~IndexWorker() override;

    // Contacts read at a time while rebuilding, between progress reports.
    static constexpr int kBatch = 250;

    // Each runs on the worker's thread (queued).
    void start();
    // Reads these contact folders again; a folder that is gone leaves the index.
    void update(const QStringList& names);
    void rename(const QString& from, const QString& to);
    void stop();

signals:
    // Rebuilding: `done` of `total` contacts read.
    void progress(int done, int total);
    // The index can be searched; `names` tells what its ids stand for.
    void ready(const search::ContactNames& names);
    // What the index holds changed.
    void changed(const search::ContactNames& names);
    // The index could not be written (a full disk, a damaged file): it is
    // removed, and made again at the next start.
    void lost();

private:
    bool rebuild();
    void bringUpToDate(const QList<IndexedContact>& known);
    QStringList contactFolders() const;
    bool interrupted() const;
    void fail();

    QString indexFile_;
    QString contactsFolder_;
    std::unique_ptr<SearchIndex> index_;
    ContactNames names_;
};

} // namespace search
