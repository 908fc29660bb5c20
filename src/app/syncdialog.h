#pragma once

#include "sync/discovery.h"
#include "sync/syncsettings.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
namespace info {
class Dialogs;
}
namespace sync {
class Passwords;
class SyncRunner;
} // namespace sync

// "Synkronisering": the CardDAV account (server address, user name,
// password), "Test forbindelsen", the address book when the account has
// several, how often to sync and how the last sync went. Reached from the
// options dialog: the options dialog has no room left for a group this size.
// "Gem" saves the settings (the password into the keyring) and closes.
class SyncDialog : public QDialog {
    Q_OBJECT
public:
    SyncDialog(const QString& settingsFile, sync::Passwords& passwords, info::Dialogs& dialogs,
               QWidget* parent = nullptr);
    ~SyncDialog() override;

    // Fills the fields from the settings file and the password of this run.
    void load();
    void testConnection();
    void save();

    QLineEdit* serverEdit;
    QLineEdit* userEdit;
    QLineEdit* passwordEdit;
    QPushButton* testButton;
    QLabel* testResult;
    QComboBox* bookBox;
    QComboBox* intervalBox;
    QLabel* lastSync;
    QLabel* keyringNote;
    QPushButton* saveButton;

signals:
    // The settings were saved.
    void saved();
    // A test ended (its text is in testResult).
    void tested();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void showBooks(const sync::Discovery& found);
    void setBook(const QUrl& url, const QString& name);
    sync::SyncSettings fromFields() const;

    QString file_;
    sync::Passwords& passwords_;
    info::Dialogs& dialogs_;
    sync::SyncSettings settings_;
    sync::SyncRunner* tester_;
};

// Asks whether to trust the server's certificate that did not verify, showing
// its SHA-256 fingerprint; true when the user chose to.
bool askTrustCertificate(info::Dialogs& dialogs, const QString& host, const QByteArray& print);

// Why the password of the account is not asked again: the keyring keeps it,
// or (no keyring answered) this run does.
QString keyringText(bool inKeyring);
