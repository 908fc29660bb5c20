#include "keychainstore.h"

#include <QEventLoop>
#include <QTimer>
#include <memory>
#include <qt6keychain/keychain.h>

namespace sync {
namespace {

const QString kService = QStringLiteral("zunKontakter");
// A keyring that does not answer (no session bus, a locked wallet left
// unanswered) must not hold up the program.
constexpr int kWaitMs = 60'000;

struct Outcome {
    bool ended = false;
    bool ok = false;
    QString text;
};

// Runs the job (made with new: it deletes itself when it ends, also after
// we stopped waiting) and tells how it ended.
Outcome run(QKeychain::Job* job, const QString& key) {
    auto outcome = std::make_shared<Outcome>();
    job->setAutoDelete(true);
    job->setInsecureFallback(false);
    job->setKey(key);
    QEventLoop loop;
    QObject::connect(job, &QKeychain::Job::finished, &loop, &QEventLoop::quit);
    QObject::connect(job, &QKeychain::Job::finished, job, [outcome](QKeychain::Job* j) {
        outcome->ended = true;
        outcome->ok = j->error() == QKeychain::NoError;
        if (auto* reader = qobject_cast<QKeychain::ReadPasswordJob*>(j))
            outcome->text = reader->textData();
    });
    QTimer::singleShot(kWaitMs, &loop, &QEventLoop::quit);
    job->start();
    if (!outcome->ended)
        loop.exec();
    return *outcome;
}

} // namespace

std::optional<QString> KeychainStore::read(const QString& key) {
    const Outcome o = run(new QKeychain::ReadPasswordJob(kService), key);
    if (!o.ok)
        return std::nullopt;
    return o.text;
}

bool KeychainStore::write(const QString& key, const QString& password) {
    auto* job = new QKeychain::WritePasswordJob(kService);
    job->setTextData(password);
    return run(job, key).ok;
}

void KeychainStore::remove(const QString& key) {
    run(new QKeychain::DeletePasswordJob(kService), key);
}

} // namespace sync
