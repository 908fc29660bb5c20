/*
 * Converts the sync account and the summary of the last run to and from a versioned JSON file, and
 * turns that summary into the Danish status line shown to the user. load goes through readJsonFile
 * with a size cap and accepts only version 1; a missing or damaged file yields default settings,
 * with a message only for a damaged one. save writes the whole object every time through
 * storage::writeBytes. lastSyncOf reduces a SyncReport to counts, keeping only the number of
 * problems and not their texts.
 */
#include "syncsettings.h"

#include "jsonfile.h"
#include "storage/textfile.h"
#include "syncengine.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace sync {
namespace {

constexpr int kSettingsVersion = 1;
constexpr qint64 kMaxSettingsBytes = 1024 * 1024;

// Picks the singular or plural phrase by the count: counted(1, one, many) gives "1 konflikt gemt i
// noterne", counted(3, one, many) gives "3 konflikter gemt i noterne".
QString counted(int n, const QString& one, const QString& many) {
    return QStringLiteral("%1 %2").arg(n).arg(n == 1 ? one : many);
}

// The time is stored as ISO 8601 text, and problems only as a count.
QJsonObject toJson(const LastSync& last) {
    return {{QStringLiteral("time"), last.time.toString(Qt::ISODate)},
            {QStringLiteral("fromServer"), last.fromServer},
            {QStringLiteral("toServer"), last.toServer},
            {QStringLiteral("trashedHere"), last.trashedHere},
            {QStringLiteral("deletedThere"), last.deletedThere},
            {QStringLiteral("conflicts"), last.conflicts},
            {QStringLiteral("problems"), last.problems},
            {QStringLiteral("error"), last.error}};
}

LastSync lastFromJson(const QJsonObject& o) {
    LastSync last;
    // An absent or malformed time gives an invalid QDateTime, which text() shows as never synced;
    // absent counts read as 0.
    last.time = QDateTime::fromString(o.value(QStringLiteral("time")).toString(), Qt::ISODate);
    last.fromServer = o.value(QStringLiteral("fromServer")).toInt();
    last.toServer = o.value(QStringLiteral("toServer")).toInt();
    last.trashedHere = o.value(QStringLiteral("trashedHere")).toInt();
    last.deletedThere = o.value(QStringLiteral("deletedThere")).toInt();
    last.conflicts = o.value(QStringLiteral("conflicts")).toInt();
    last.problems = o.value(QStringLiteral("problems")).toInt();
    last.error = o.value(QStringLiteral("error")).toString();
    return last;
}

} // namespace

int intervalMinutes(SyncInterval interval) {
    switch (interval) {
    case SyncInterval::Every15:
        return 15;
    case SyncInterval::Every30:
        return 30;
    case SyncInterval::Every60:
        return 60;
    // Never, AtStart and any value outside the enum all give 0, meaning no timer.
    default:
        return 0;
    }
}

QString LastSync::text() const {
    if (!time.isValid())
        return QStringLiteral("Aldrig synkroniseret");
    const QString when = time.toString(QStringLiteral("dd.MM.yyyy HH:mm"));
    // A failed run shows its error in place of the counts.
    if (!error.isEmpty())
        return QStringLiteral("%1: mislykkedes. %2").arg(when, error);
    return QStringLiteral("%1: %2").arg(when, counts());
}

QString LastSync::counts() const {
    QStringList parts;
    // Zero counts are left out entirely, so a run that changed nothing falls through to "ingen
    // ændringer".
    const auto add = [&parts](int n, const QString& what) {
        if (n)
            parts << QStringLiteral("%1 %2").arg(n).arg(what);
    };
    add(fromServer, QStringLiteral("hentet"));
    add(toServer, QStringLiteral("sendt"));
    add(trashedHere, QStringLiteral("lagt i papirkurven"));
    add(deletedThere, QStringLiteral("slettet på serveren"));
    if (conflicts)
        parts << counted(conflicts, QStringLiteral("konflikt gemt i noterne"),
                         QStringLiteral("konflikter gemt i noterne"));
    if (problems)
        parts << counted(problems, QStringLiteral("kontakt sprunget over"),
                         QStringLiteral("kontakter sprunget over"));
    // Example: fromServer 3, toServer 1, conflicts 1 gives "3 hentet, 1 sendt, 1 konflikt gemt i
    // noterne", in the fixed order of the checks above.
    return parts.isEmpty() ? QStringLiteral("ingen ændringer") : parts.join(QStringLiteral(", "));
}

LastSync lastSyncOf(const SyncReport& report, const QDateTime& time) {
    LastSync last;
    last.time = time;
    last.fromServer = report.fromServer;
    last.toServer = report.toServer;
    last.trashedHere = report.trashedHere;
    last.deletedThere = report.deletedThere;
    last.conflicts = report.conflicts;
    // Only the number of problem contacts is kept; their texts stay in the report.
    last.problems = int(report.problems.size());
    last.error = report.error;
    return last;
}

QString SyncSettings::passwordKey() const {
    // Only the host enters the key, so the path and port of the typed address do not change which
    // keyring entry is used.
    return QStringLiteral("carddav:%1@%2").arg(user, server.host());
}

SyncSettings SyncSettings::load(const QString& file, QString* problem) {
    SyncSettings s;
    QJsonObject root;
    const JsonFileRead read =
        readJsonFile(file, kMaxSettingsBytes, {kSettingsVersion, kSettingsVersion}, root);
    // No file yet: default settings, which configured() reports as not set up, and no problem
    // message.
    if (read == JsonFileRead::Missing)
        return s;
    if (read == JsonFileRead::Unreadable) {
        if (problem)
            *problem = QStringLiteral("Indstillingerne for synkronisering i %1 kunne ikke "
                                      "læses; sæt synkroniseringen op igen.")
                           .arg(file);
        return s;
    }
    s.server = QUrl(root.value(QStringLiteral("server")).toString());
    s.user = root.value(QStringLiteral("user")).toString();
    s.addressBook = QUrl(root.value(QStringLiteral("addressBook")).toString());
    s.addressBookName = root.value(QStringLiteral("addressBookName")).toString();
    const int interval = root.value(QStringLiteral("interval")).toInt();
    // A missing value reads as 0 (Never); a value outside the enum also keeps Never, so it never
    // starts a timer.
    if (interval >= 0 && interval <= int(SyncInterval::Every60))
        s.interval = SyncInterval(interval);
    for (const QJsonValue& v : root.value(QStringLiteral("trustedCertificates")).toArray())
        s.trustedCertificates << v.toString().toLatin1();
    // A missing "last" object gives an invalid time, that is, never synced.
    s.last = lastFromJson(root.value(QStringLiteral("last")).toObject());
    return s;
}

bool SyncSettings::save(const QString& file) const {
    QJsonArray trusted;
    for (const QByteArray& print : trustedCertificates)
        trusted << QString::fromLatin1(print);
    const QJsonObject root{
        {QStringLiteral("version"), kSettingsVersion},
        // A password typed into the address never reaches the file.
        {QStringLiteral("server"), server.adjusted(QUrl::RemoveUserInfo).toString()},
        {QStringLiteral("user"), user},
        {QStringLiteral("addressBook"), addressBook.toString()},
        {QStringLiteral("addressBookName"), addressBookName},
        {QStringLiteral("interval"), int(interval)},
        {QStringLiteral("trustedCertificates"), trusted},
        {QStringLiteral("last"), toJson(last)}};
    return storage::writeBytes(file, QJsonDocument(root).toJson());
}

// Plain concatenation, so OptMappe must already end with '/'.
QString syncSettingsPath(const QString& OptMappe) {
    return OptMappe + QStringLiteral("Synkronisering.json");
}

QString syncStatePath(const QString& OptMappe) {
    return OptMappe + QStringLiteral("Synkroniseringstilstand.json");
}

} // namespace sync
