#pragma once

#include "contactdocument.h"

#include <QHash>
#include <QSqlQuery>
#include <QString>
#include <memory>

namespace search {

class SearchQuery;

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
    // Removes whatever file is there and makes an empty index.
    bool create();
    void close();
    bool isOpen() const;

    // Writing; the caller groups the changes into transactions.
    bool begin();
    bool commit();
    // Replaces (or adds) the contact of the document's name.
    bool put(const ContactDocument& doc);
    bool remove(const QString& name);
    // Every contact's fingerprint by name.
    QHash<QString, QString> signatures();

    // Reading: the names of the contacts that match, in no order.
    QStringList find(const SearchQuery& query);
    QList<Field> fields(const QString& name);

    // Removes the index file with its journal files; true when none is left.
    static bool removeFiles(const QString& file);

private:
    QSqlQuery& prepared(const QString& sql);
    bool exec(const QString& sql);

    QString file_;
    QString connection_;
    QHash<QString, std::shared_ptr<QSqlQuery>> statements_;
};

} // namespace search
