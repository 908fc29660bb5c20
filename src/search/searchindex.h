#pragma once

#include "contactdocument.h"

#include <QHash>
#include <QList>
#include <QSqlQuery>
#include <QString>
#include <memory>

namespace search {

class SearchQuery;

// A contact as the index knows it: its row id, its folder's name and the
// fingerprint of its files when they were read.
struct IndexedContact {
    qint64 id;
    QString name;
    QString signature;
};

// The search index file: one row per contact folder with its fingerprint and
// its texts, and an FTS5 table of its folded words. It is derived data: the
// contact files stay the truth, and a missing, damaged or older index is
// simply made again. Each object is one database connection, for the thread
// that made it (SQLite connections are not shared between threads).
class SearchIndex {
public:
    // Raised whenever the layout of the file changes: an older file is rebuilt.
    static constexpr int kFormat = 1;

    enum class State { Ready, Missing, Damaged, OlderFormat };

    explicit SearchIndex(const QString& file);
    ~SearchIndex();
    SearchIndex(const SearchIndex&) = delete;
    SearchIndex& operator=(const SearchIndex&) = delete;

    // Opens the file and checks it: its format and, with `check`, SQLite's
    // quick check (which reads the whole file: not for the window's thread).
    State open(bool check = true);
    // Removes whatever file is there and makes an empty index, which counts
    // as unfinished (an older format) until the rebuild's transaction begun
    // after it ends with `finish`, which marks it finished and commits: a
    // rebuild cut short is made again at the next start.
    bool create();
    bool finish();
    void close();
    bool isOpen() const;

    // Writing; the caller groups the changes into transactions.
    bool begin();
    bool commit();
    // Replaces (or adds) the contact of the document's name; its row id, which
    // stays the same for as long as the contact has that name; 0 on failure.
    qint64 put(const ContactDocument& doc);
    // Removes the contact; the row id it had, 0 when there was none, -1 on failure.
    qint64 remove(const QString& name);
    QList<IndexedContact> contacts();

    // Reading: the row ids of the contacts that match, in no order.
    QList<qint64> find(const SearchQuery& query);
    QList<Field> fields(const QString& name);

    // Removes the index file with its journal files; true when none is left.
    static bool removeFiles(const QString& file);

private:
    // The contact's row id; 0 when there is none, -1 on failure.
    qint64 idOf(const QString& name);
    QSqlQuery& prepared(const QString& sql);
    bool exec(const QString& sql);

    QString file_;
    QString connection_;
    QHash<QString, std::shared_ptr<QSqlQuery>> statements_;
};

} // namespace search
