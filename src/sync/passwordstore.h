#pragma once

#include <QHash>
#include <QString>
#include <memory>
#include <optional>

// Where the sync account's password is kept: the desktop's keyring
// (keychainstore.h), or in tests a store in memory. Never a settings file.
namespace sync {

class PasswordStore {
public:
    virtual ~PasswordStore() = default;
    // The password under `key`; nothing when there is none or no keyring answers.
    virtual std::optional<QString> read(const QString& key) = 0;
    // False when no keyring took it.
    virtual bool write(const QString& key, const QString& password) = 0;
    virtual void remove(const QString& key) = 0;
};

class MemoryPasswordStore : public PasswordStore {
public:
    std::optional<QString> read(const QString& key) override;
    bool write(const QString& key, const QString& password) override;
    void remove(const QString& key) override;

    // A store that behaves as when no keyring answers: it keeps nothing.
    bool answers = true;

private:
    QHash<QString, QString> passwords_;
};

// The passwords of this run: what the keyring holds, or where no keyring
// answers what the user typed, kept in memory until the program ends.
class Passwords {
public:
    explicit Passwords(std::unique_ptr<PasswordStore> store);

    // The password, from this run's memory or the keyring; empty when the
    // user must be asked.
    QString get(const QString& key);
    // Keeps the password for this run and in the keyring; false when only
    // for this run (no keyring answered).
    bool set(const QString& key, const QString& password);
    void forget(const QString& key);
    // Another place to keep passwords in (tests keep them in memory).
    void setStore(std::unique_ptr<PasswordStore> store) { store_ = std::move(store); }

private:
    std::unique_ptr<PasswordStore> store_;
    QHash<QString, QString> thisRun_;
};

} // namespace sync
