#pragma once

#include "passwordstore.h"

// The desktop's keyring through QtKeychain (Secret Service, KWallet; the
// credential store on Windows). Never falls back to a file: where no keyring
// answers, nothing is kept and the program asks once per run.
namespace sync {

class KeychainStore : public PasswordStore {
public:
    std::optional<QString> read(const QString& key) override;
    bool write(const QString& key, const QString& password) override;
    void remove(const QString& key) override;
};

} // namespace sync
