#pragma once

#include "davserver.h"
#include "sync/davclient.h"
#include "sync/syncengine.h"

#include <QMap>
#include <QTemporaryDir>
#include <memory>

// One test's two sides: a real server (with its own client for acting as
// "the phone") and a desktop contacts folder with its sync state.
class SyncFixture {
public:
    explicit SyncFixture(DavServer::Kind kind);

    // False with a reason when the server could not be started.
    bool start(QString& error);

    // The desktop: contacts written as the program writes them.
    void addHere(const QString& name, const QMap<QString, QString>& fields, int favourite = 0);
    std::optional<vcard::Contact> here(const QString& name) const;
    QStringList namesHere() const;
    void editHere(const QString& name, const QString& key, const QString& value);
    void deleteHere(const QString& name); // as if the folder was removed while closed
    void renameHere(const QString& name, const QString& to); // as the rename command does
    bool inTrash(const QString& name) const;

    // The server, as another client sees it: path → card text.
    void putThere(const QString& file, const QByteArray& card);
    QMap<QString, QByteArray> cardsThere();
    QByteArray cardThere(const QString& fn); // by the card's FN; empty when none
    void editThere(const QString& fn, const QByteArray& from, const QByteArray& to);
    void deleteThere(const QString& fn);

    // A sync as the program runs one, to the address book or through `via`.
    sync::SyncReport sync(int timeoutMs = 30'000);
    QUrl via;                     // the address book through a proxy; empty: directly
    std::function<void()> during; // called at each step of the sync's progress
    bool cancelled = false;       // asked by the sync's requests
    // The cards the server lists as changed or gone since the stored token.
    QStringList changedSinceToken();
    // Both sides hold the same contacts with the same fields.
    QString differences();

    DavServer server;
    QTemporaryDir dir;
    QString KontaktMappe;
    QString stateFile;

private:
    sync::DavClient phone();
    QString pathOf(const QString& fn);
};

// A card as a phone writes it.
QByteArray phoneCard(const QString& uid, const QString& fn, const QString& extra = {});
