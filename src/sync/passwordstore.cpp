/*
 * Keeps this run's passwords in memory in front of a PasswordStore. get asks the store only when
 * memory has no entry, set writes to both, and forget clears both. MemoryPasswordStore keeps a
 * hash, and with `answers` false it returns and keeps nothing.
 */
#include "passwordstore.h"

namespace sync {

std::optional<QString> MemoryPasswordStore::read(const QString& key) {
    if (!answers || !passwords_.contains(key))
        return std::nullopt;
    return passwords_.value(key);
}

bool MemoryPasswordStore::write(const QString& key, const QString& password) {
    if (answers)
        passwords_.insert(key, password);
    return answers;
}

void MemoryPasswordStore::remove(const QString& key) {
    passwords_.remove(key);
}

Passwords::Passwords(std::unique_ptr<PasswordStore> store) : store_(std::move(store)) {}

QString Passwords::get(const QString& key) {
    if (const auto it = thisRun_.constFind(key); it != thisRun_.cend())
        return *it;
    const std::optional<QString> stored = store_->read(key);
    // An empty stored password is not cached, so the store is asked again on the next get.
    if (stored && !stored->isEmpty())
        thisRun_.insert(key, *stored);
    return stored.value_or(QString());
}

bool Passwords::set(const QString& key, const QString& password) {
    thisRun_.insert(key, password);
    return store_->write(key, password);
}

void Passwords::forget(const QString& key) {
    thisRun_.remove(key);
    store_->remove(key);
}

} // namespace sync
