#include "syncstate.h"

#include "jsonfile.h"
#include "storage/textfile.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace sync {
namespace {

constexpr int kVersion = 1;

QJsonObject toJson(const Fields& fields) {
    QJsonObject o;
    for (auto it = fields.cbegin(); it != fields.cend(); ++it)
        o.insert(it.key(), it.value());
    return o;
}

Fields fromJson(const QJsonObject& o) {
    Fields fields;
    for (auto it = o.begin(); it != o.end(); ++it)
        fields.insert(it.key(), it.value().toString());
    return fields;
}

} // namespace

SyncState SyncState::load(const QString& file, QString* problem) {
    SyncState state;
    QJsonObject root;
    const JsonFileRead read = readJsonFile(file, kMaxStateBytes, kVersion, root);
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
    for (const QJsonValue& v : root.value(QStringLiteral("contacts")).toArray()) {
        const QJsonObject o = v.toObject();
        SyncedContact c;
        c.name = o.value(QStringLiteral("name")).toString();
        c.path = o.value(QStringLiteral("path")).toString();
        c.etag = o.value(QStringLiteral("etag")).toString().toUtf8();
        c.uid = o.value(QStringLiteral("uid")).toString();
        c.local = fromJson(o.value(QStringLiteral("local")).toObject());
        c.server = fromJson(o.value(QStringLiteral("server")).toObject());
        c.stamp = o.value(QStringLiteral("stamp")).toString().toLatin1();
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
                                {QStringLiteral("server"), toJson(c.server)},
                                {QStringLiteral("stamp"), QString::fromLatin1(c.stamp)}};
    const QJsonObject root{{QStringLiteral("version"), kVersion},
                           {QStringLiteral("collection"), collection.toString()},
                           {QStringLiteral("token"), token},
                           {QStringLiteral("contacts"), contacts}};
    return storage::writeBytes(file, QJsonDocument(root).toJson(QJsonDocument::Compact));
}

} // namespace sync
