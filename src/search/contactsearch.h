#pragma once

#include "contactdocument.h"

#include <QObject>
#include <QStringList>
#include <memory>

class QThread;

namespace search {

class IndexWorker;
class SearchIndex;
class SearchQuery;

// The search over every contact's texts, for the window that shows the list:
// the index is opened, checked and built on a thread of its own, and the
// changes the program makes to contact folders are handed to it there. The
// queries run here, on a connection of their own, once the index is ready.
class ContactSearch : public QObject {
    Q_OBJECT
public:
    // `indexFile` lies in the user's data folder; `contactsFolder` ends with '/'.
    ContactSearch(const QString& indexFile, const QString& contactsFolder,
                  QObject* parent = nullptr);
    // Stops a rebuild at its next batch and waits for the thread.
    ~ContactSearch() override;

    // Opens the index in the background: checks it, rebuilds it when needed.
    void start();
    // Until the index is ready a search has only the names to go by.
    bool isReady() const { return ready_; }

    // The names of the contact folders that match, in no order; empty while
    // the index is not ready.
    QStringList find(const SearchQuery& query) const;
    // A contact's texts as the index holds them; the first is its name.
    QList<Field> fields(const QString& name) const;

    // Waits until the index has taken in everything handed to it so far, and
    // delivers what it reported.
    void waitForWorker();

    // The contact folders `names` were made, written or removed.
    void update(const QStringList& names);
    void rename(const QString& from, const QString& to);

signals:
    // Rebuilding: `done` of `total` contacts read.
    void progress(int done, int total);
    // Readiness changed: the search may now use the index, or no longer.
    void readyChanged(bool ready);
    // What the index holds changed: a search shown may be run again.
    void changed();

private:
    void becomeReady(const ContactNames& names);
    void loseIndex();

    QString indexFile_;
    QThread* thread_;
    IndexWorker* worker_;
    std::unique_ptr<SearchIndex> reader_;
    ContactNames names_; // what the reader's ids stand for
    bool ready_ = false;
};

} // namespace search
