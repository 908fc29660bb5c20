#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QSet>
#include <QString>
#include <QUrl>

// The sync account as the user set it up, and how the last sync went: one
// file in the user's settings folder, written atomically. The password is
// never in it (passwordstore.h).
namespace sync {

struct SyncReport;

// How often the program syncs by itself.
enum class SyncInterval { Never, AtStart, Every15, Every30, Every60 };

// The minutes between syncs; 0 when the program does not sync on a timer.
int intervalMinutes(SyncInterval interval);

struct LastSync {
    QDateTime time; // invalid: never synced
    int fromServer = 0;
    int toServer = 0;
    int trashedHere = 0;
    int deletedThere = 0;
    int conflicts = 0;
    int problems = 0;
    QString error; // Danish; empty when the run ended well

    // "15.12.2026 21:45: 3 hentet, 1 sendt, 1 konflikt gemt i noterne", or
    // "Aldrig synkroniseret", or the time with the error.
    QString text() const;
    // "3 hentet, 1 sendt", or "ingen ændringer".
    QString counts() const;
};

LastSync lastSyncOf(const SyncReport& report, const QDateTime& time);

struct SyncSettings {
    QUrl server; // what the user typed: the server or the address book
    QString user;
    QUrl addressBook; // the one chosen; empty until found
    QString addressBookName;
    SyncInterval interval = SyncInterval::Never;
    // Hex SHA-256 fingerprints of certificates the user chose to trust.
    QSet<QByteArray> trustedCertificates;
    LastSync last;

    bool configured() const { return server.isValid() && !server.isEmpty() && !user.isEmpty(); }
    // The key of the account's password in the keyring.
    QString passwordKey() const;

    // A missing or damaged file gives no account; `problem` is set (Danish)
    // for a damaged one.
    static SyncSettings load(const QString& file, QString* problem = nullptr);
    bool save(const QString& file) const;
};

// The file's place in the user's settings folder (ends with '/').
QString syncSettingsPath(const QString& OptMappe);
// The sync state of the account (syncstate.h) beside it.
QString syncStatePath(const QString& OptMappe);

} // namespace sync
