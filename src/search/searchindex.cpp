#include "searchindex.h"

#include "searchquery.h"

#include <QAtomicInt>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QVariant>

namespace search {
namespace {

QString newConnectionName() {
    static QAtomicInt counter;
    return QStringLiteral("zk-search-%1").arg(counter.fetchAndAddRelaxed(1));
}

// One row per contact folder; the FTS5 table's rowid is the contact's id.
// The words are folded already, so the tokenizer only splits them; detail=none
// keeps no positions (a query never asks for phrases), and the prefix indexes
// make the first letters of a word, what is typed first, quick to find.
const char* const kSchema[] = {
    "CREATE TABLE contact(id INTEGER PRIMARY KEY, name TEXT NOT NULL UNIQUE, "
    "signature TEXT NOT NULL, fields TEXT NOT NULL)",
    "CREATE VIRTUAL TABLE words USING fts5(folded, detail=none, prefix='1 2 3', "
    "tokenize='unicode61 remove_diacritics 0')",
};

} // namespace

SearchIndex::SearchIndex(const QString& file) : file_(file), connection_(newConnectionName()) {}

SearchIndex::~SearchIndex() {
    close();
}

bool SearchIndex::isOpen() const {
    return QSqlDatabase::contains(connection_) &&
           QSqlDatabase::database(connection_, false).isOpen();
}

void SearchIndex::close() {
    statements_.clear();
    if (!QSqlDatabase::contains(connection_))
        return;
    QSqlDatabase::database(connection_, false).close();
    QSqlDatabase::removeDatabase(connection_);
}

bool SearchIndex::exec(const QString& sql) {
    QSqlQuery q(QSqlDatabase::database(connection_, false));
    return q.exec(sql);
}

QSqlQuery& SearchIndex::prepared(const QString& sql) {
    auto& q = statements_[sql];
    if (!q) {
        q = std::make_shared<QSqlQuery>(QSqlDatabase::database(connection_, false));
        q->setForwardOnly(true);
        q->prepare(sql);
    }
    return *q;
}

SearchIndex::State SearchIndex::open(bool check) {
    close();
    if (!QFileInfo(file_).isFile())
        return State::Missing;
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection_);
    db.setDatabaseName(file_);
    if (!db.open())
        return State::Damaged;
    QSqlQuery q(db);
    // A file that is not a database at all fails on its first statement.
    if (!q.exec(QStringLiteral("PRAGMA user_version")) || !q.next())
        return State::Damaged;
    if (q.value(0).toInt() != kFormat)
        return State::OlderFormat;
    if (check && (!q.exec(QStringLiteral("PRAGMA quick_check(1)")) || !q.next() ||
                  q.value(0).toString() != QLatin1String("ok")))
        return State::Damaged;
    if (!q.exec(QStringLiteral("SELECT count(*) FROM contact, words WHERE 0")))
        return State::Damaged;
    exec(QStringLiteral("PRAGMA synchronous=NORMAL"));
    return State::Ready;
}

bool SearchIndex::create() {
    close();
    if (!removeFiles(file_))
        return false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection_);
        db.setDatabaseName(file_);
        if (!db.open())
            return false;
    }
    // WAL: a crash costs at most the last transactions, and the search reads
    // while the index is written.
    bool ok = exec(QStringLiteral("PRAGMA journal_mode=WAL")) &&
              exec(QStringLiteral("PRAGMA synchronous=NORMAL")) && begin();
    for (const char* sql : kSchema)
        ok = ok && exec(QString::fromLatin1(sql));
    // The rebuild that follows writes in one transaction: its pages stay in
    // memory until the commit instead of spilling into the log on the way.
    ok = ok && commit() && exec(QStringLiteral("PRAGMA cache_size=-65536"));
    if (!ok)
        close();
    return ok;
}

bool SearchIndex::finish() {
    const bool ok = exec(QStringLiteral("PRAGMA user_version=%1").arg(kFormat)) && commit();
    // The pages of the rebuild are not kept: SQLite's own default from here on.
    exec(QStringLiteral("PRAGMA cache_size=-2000"));
    return ok;
}

bool SearchIndex::begin() {
    return QSqlDatabase::database(connection_, false).transaction();
}

bool SearchIndex::commit() {
    QSqlDatabase db = QSqlDatabase::database(connection_, false);
    if (db.commit())
        return true;
    db.rollback();
    return false;
}

qint64 SearchIndex::idOf(const QString& name) {
    QSqlQuery& q = prepared(QStringLiteral("SELECT id FROM contact WHERE name = ?"));
    q.addBindValue(name);
    if (!q.exec())
        return -1;
    const qint64 id = q.next() ? q.value(0).toLongLong() : 0;
    q.finish();
    return id;
}

// Plain statements by row id throughout: an upsert with RETURNING, or a
// delete from the full-text table by a subquery, makes a rebuild several
// times slower.
qint64 SearchIndex::put(const ContactDocument& doc) {
    qint64 id = idOf(doc.name);
    if (id < 0)
        return 0;
    if (id > 0) {
        // An update keeps the contact's row id: what the window holds stays true.
        QSqlQuery& contact =
            prepared(QStringLiteral("UPDATE contact SET signature = ?, fields = ? WHERE id = ?"));
        contact.addBindValue(doc.signature);
        contact.addBindValue(doc.storedFields());
        contact.addBindValue(id);
        QSqlQuery& old = prepared(QStringLiteral("DELETE FROM words WHERE rowid = ?"));
        old.addBindValue(id);
        if (!contact.exec() || !old.exec())
            return 0;
    } else {
        QSqlQuery& contact = prepared(
            QStringLiteral("INSERT INTO contact(name, signature, fields) VALUES(?, ?, ?)"));
        contact.addBindValue(doc.name);
        contact.addBindValue(doc.signature);
        contact.addBindValue(doc.storedFields());
        if (!contact.exec())
            return 0;
        id = contact.lastInsertId().toLongLong();
    }
    QSqlQuery& words = prepared(QStringLiteral("INSERT INTO words(rowid, folded) VALUES(?, ?)"));
    words.addBindValue(id);
    words.addBindValue(doc.words().join(QLatin1Char(' ')));
    return words.exec() ? id : 0;
}

qint64 SearchIndex::remove(const QString& name) {
    const qint64 id = idOf(name);
    if (id <= 0)
        return id;
    QSqlQuery& contact = prepared(QStringLiteral("DELETE FROM contact WHERE id = ?"));
    contact.addBindValue(id);
    QSqlQuery& words = prepared(QStringLiteral("DELETE FROM words WHERE rowid = ?"));
    words.addBindValue(id);
    return contact.exec() && words.exec() ? id : -1;
}

QList<IndexedContact> SearchIndex::contacts() {
    QList<IndexedContact> result;
    QSqlQuery& q = prepared(QStringLiteral("SELECT id, name, signature FROM contact"));
    if (q.exec())
        while (q.next())
            result.append({q.value(0).toLongLong(), q.value(1).toString(), q.value(2).toString()});
    q.finish();
    return result;
}

QList<qint64> SearchIndex::find(const SearchQuery& query) {
    // The row ids alone: the FTS table answers them from its own pages, and
    // the window knows the names.
    QList<qint64> ids;
    QSqlQuery& q = prepared(QStringLiteral("SELECT rowid FROM words WHERE words MATCH ?"));
    q.addBindValue(query.matchExpression());
    if (q.exec())
        while (q.next())
            ids.append(q.value(0).toLongLong());
    q.finish();
    return ids;
}

QList<Field> SearchIndex::fields(const QString& name) {
    QSqlQuery& q = prepared(QStringLiteral("SELECT fields FROM contact WHERE name = ?"));
    q.addBindValue(name);
    QList<Field> result;
    if (q.exec() && q.next())
        result = ContactDocument::fieldsFromStored(q.value(0).toString());
    q.finish();
    return result;
}

bool SearchIndex::removeFiles(const QString& file) {
    bool ok = true;
    for (const QString& suffix :
         {QString(), QStringLiteral("-wal"), QStringLiteral("-shm"), QStringLiteral("-journal")}) {
        QFile f(file + suffix);
        if (f.exists() && !f.remove())
            ok = false;
    }
    return ok;
}

} // namespace search
