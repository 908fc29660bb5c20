#pragma once

#include "localbook.h"
#include "remotebook.h"
#include "syncstate.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QSet>
#include <functional>

// One two-way sync of the contacts folder with one address book.
//
//   1. the server's changes since the stored token (or a listing of ETags)
//   2. the desktop's changes: each contact against the fields it had after
//      the last sync, so edits made while the program was closed count too
//   3. cards changed on either side are fetched in batches and merged field
//      by field (fieldmerge.h); what the server lacks is put back with
//      If-Match on the ETag it was merged with
//   4. contacts deleted on one side: gone from the server → to the desktop
//      trash here; gone here → DELETE with If-Match. A contact changed on
//      the side that did not delete it is kept (and put back) instead.
//   5. contacts new here → PUT with If-None-Match: *
//
// The PUTs of a batch go a few at once (RemoteBook::kPutsInFlight); what each
// did is kept before a failure of another ends the run.
//
// Any failure on the way ends the run with what is done kept: the list after
// every batch, the state every few seconds and at the end; the next run picks
// up where this one ended. Contacts whose files are as the last run left them
// (their stamps match) are not read again.
namespace sync {

struct SyncOptions {
    QString KontaktMappe; // ends with '/'
    QString stateFile;
    int batchSize = 50; // cards per addressbook-multiget
    std::function<QDateTime()> now = [] { return QDateTime::currentDateTime(); };
    // Told how far the run is: contacts done of those to do.
    std::function<void(int done, int total)> progress;
    // Makes the picture of a contact new from the server that has a photo.
    std::function<void(const QString& folder, const vcard::Contact& contact)> pictureFromServer;
    // Takes what the run did to the contact list (default: the list file).
    ListWriter listWriter;
    // Contacts the run must not write this time (open in a card window): the
    // server's changes to them wait for the next run.
    std::function<bool(const QString& name)> leaveAlone;
};

struct SyncReport {
    int fromServer = 0;  // contacts written here from the server
    int toServer = 0;    // cards put on the server
    int trashedHere = 0; // moved to the trash here, gone from the server
    int deletedThere = 0;
    int conflicts = 0;    // fields both sides changed (the server's value is in the notes)
    QStringList problems; // single contacts that could not be synced (Danish)
    QString error;        // set: the run ended early (Danish)

    bool ok() const { return error.isEmpty(); }
};

class SyncEngine {
public:
    SyncEngine(DavClient& client, const QUrl& addressBook, SyncOptions options);
    SyncReport run();

private:
    struct NewHere {
        QString path;
        vcard::Contact contact;
        Fields server;
        QByteArray etag;
    };
    struct Push {
        QString path;
        vcard::Contact contact;
        vcard::Card serverCard;
        QByteArray etag;
        QSet<QString> fields;
        Fields result;
    };

    bool prepare();
    void findRenames(const RemoteChanges& changes);
    void serverGone(const QString& path);
    bool fetchAndMerge(const QStringList& paths);
    void merge(const QString& path, const FetchedCard& fetched);
    void mergeInto(const QString& name, SyncedContact entry, const vcard::Card& card,
                   const Fields& server, const QByteArray& etag);
    void addHere(const QString& path, const vcard::Contact& contact, const Fields& server,
                 const QByteArray& etag);
    void addQueued();
    bool pushQueued();
    bool deleteThere(const SyncedContact& entry);
    bool putNew(const QStringList& names);
    void skipOwnEchoes();
    QHash<QString, QByteArray> etags() const; // path → ETag of the synced cards
    QString pairFor(const QString& name) const;
    void refused(const QString& name, const Written& w, QString& lost);
    // Saves the list changes, and the state now or when it is due.
    enum class Save { Now, WhenDue };
    bool checkpoint(Save state = Save::Now);
    void keepStamps();
    bool fail(const QString& error);
    void step();
    bool deferred(const QString& name);

    DavClient& client_;
    RemoteBook remote_;
    SyncOptions options_;
    LocalBook book_;
    SyncState state_;
    SyncReport report_;
    QHash<QString, Fields> local_; // the desktop's contacts now, by name
    // The stamps of the contacts in local_ whose files hold those fields.
    QHash<QString, QByteArray> stamps_;
    QSet<QString> synced_;   // names that have a state entry or were dealt with
    QList<NewHere> newHere_; // made here together, once per batch
    QList<Push> queue_;
    int done_ = 0, total_ = 0;
    bool deferred_ = false; // a change was left for the next run
    bool renamed_ = false;  // a folder renamed since the state was saved
    QElapsedTimer stateSaved_;
    qint64 saveMs_ = 0; // how long the last save of the state took
};

} // namespace sync
