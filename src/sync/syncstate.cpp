/*
 * Reads and writes SyncState as JSON. Each contact's local fields are stored whole but its server
 * fields only as their differences from the local ones, and load rebuilds them by applying those
 * differences to the local fields. Files of version 1, which held the server fields whole, are
 * still read. Entries lacking a name or path are dropped on load, and contacts are keyed by path,
 * so a later entry with the same path replaces an earlier one.
 */
#include "syncstate.h"

#include "jsonfile.h"
#include "storage/textfile.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace sync {
namespace {

// 2: a contact's server fields are kept as their differences from its local
// ones, which they mostly equal; the file is half as large and as slow.
constexpr int kStateVersion = 2;

QJsonObject toJson(const Fields& fields) {
    QJsonObject o;
    for (auto it = fields.cbegin(); it != fields.cend(); ++it)
        o.insert(it.key(), it.value());
    return o;
}

Fields fromJson(const QJsonObject& o) {
    Fields fields;
    // A value that is not a string reads as an empty string.
    for (auto it = o.begin(); it != o.end(); ++it)
        fields.insert(it.key(), it.value().toString());
    return fields;
}

// What differs in `fields` from `base`: the value, or null for a field it lacks.
QJsonObject differences(const Fields& base, const Fields& fields) {
    // Example: base {FN: "A", TEL: "1"} and fields {FN: "A", EMAIL: "x"} give {EMAIL: "x", TEL:
    // null}; equal fields are left out, so identical maps give an empty object.
    QJsonObject o;
    for (auto it = fields.cbegin(); it != fields.cend(); ++it)
        if (const auto b = base.constFind(it.key()); b == base.cend() || *b != it.value())
            o.insert(it.key(), it.value());
    for (auto it = base.cbegin(); it != base.cend(); ++it)
        if (!fields.contains(it.key()))
            o.insert(it.key(), QJsonValue::Null);
    return o;
}

Fields withDifferences(Fields fields, const QJsonObject& o) {
    for (auto it = o.begin(); it != o.end(); ++it) {
        // Null removes the field, whereas an empty string is kept as a field with an empty value,
        // so the two cases stay apart.
        if (it.value().isNull())
            fields.remove(it.key());
        else
            fields.insert(it.key(), it.value().toString());
    }
    return fields;
}

} // namespace

SyncState SyncState::load(const QString& file, QString* problem) {
    SyncState state;
    QJsonObject root;
    // Versions 1 and 2 are both accepted; the version then decides how the server fields are read.
    const JsonFileRead read = readJsonFile(file, kMaxStateBytes, {1, kStateVersion}, root);
    if (read == JsonFileRead::Missing)
        return state;
    if (read == JsonFileRead::Unreadable) {
        if (problem)
            *problem = QStringLiteral("Synkroniseringens tilstand i %1 kunne ikke læses; "
                                      "kontakterne parres igen efter navn.")
                           .arg(file);
        return state;
    }
    state.collection = QUrl(root.value(QStringLiteral("collection")).toString());
    state.token = root.value(QStringLiteral("token")).toString();
    // Version 1 files hold the server fields whole rather than as differences.
    const bool fullServer = root.value(QStringLiteral("version")).toInt() < 2;
    for (const QJsonValue& v : root.value(QStringLiteral("contacts")).toArray()) {
        const QJsonObject o = v.toObject();
        SyncedContact c;
        c.name = o.value(QStringLiteral("name")).toString();
        c.path = o.value(QStringLiteral("path")).toString();
        // The ETag is stored as UTF-8 text and the stamp as Latin-1, matching how save writes
        // them.
        c.etag = o.value(QStringLiteral("etag")).toString().toUtf8();
        c.uid = o.value(QStringLiteral("uid")).toString();
        c.local = fromJson(o.value(QStringLiteral("local")).toObject());
        const QJsonObject server = o.value(QStringLiteral("server")).toObject();
        c.server = fullServer ? fromJson(server) : withDifferences(c.local, server);
        c.stamp = o.value(QStringLiteral("stamp")).toString().toLatin1();
        // Without a name or path an entry cannot be paired, so it is dropped; a repeated path
        // overwrites the earlier entry.
        if (!c.name.isEmpty() && !c.path.isEmpty())
            state.contacts.insert(c.path, c);
    }
    return state;
}

bool SyncState::save(const QString& file) const {
    QJsonArray contacts;
    for (const SyncedContact& c : this->contacts)
        contacts << QJsonObject{{QStringLiteral("name"), c.name},
                                {QStringLiteral("path"), c.path},
                                {QStringLiteral("etag"), QString::fromUtf8(c.etag)},
                                {QStringLiteral("uid"), c.uid},
                                {QStringLiteral("local"), toJson(c.local)},
                                {QStringLiteral("server"), differences(c.local, c.server)},
                                {QStringLiteral("stamp"), QString::fromLatin1(c.stamp)}};
    const QJsonObject root{{QStringLiteral("version"), kStateVersion},
                           {QStringLiteral("collection"), collection.toString()},
                           {QStringLiteral("token"), token},
                           {QStringLiteral("contacts"), contacts}};
    // Compact JSON, with no indentation, keeps a file of many contacts smaller.
    return storage::writeBytes(file, QJsonDocument(root).toJson(QJsonDocument::Compact));
}

} // namespace sync
