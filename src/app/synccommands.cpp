/*
 * Builds the two sync actions and drives each sync. startSync reads the settings file again, gets
 * the password and hands a job to the runner, whose progress and finished signals come back here.
 * finished stores the outcome in the settings file, may ask to trust a certificate and then start
 * over, shows any problems and emits ended. The worker's list changes reach applyList through a
 * blocking queued call, so they are applied on this object's thread while the worker waits.
 * titleBack_ puts the list's title back ten seconds after an ending text.
 */
#include "synccommands.h"

#include "card/contactevents.h"
#include "contactlist/reopenfilerx.h"
#include "imagepic/codecs/picturecodecs.h"
#include "info/dialogs.h"
#include "storage/textfile.h"
#include "sync/listchanges.h"
#include "sync/passwordstore.h"
#include "syncdialog.h"
#include "toolkit/action.h"
#include "toolkit/icons.h"
#include "vcardphoto.h"

#include <QInputDialog>
#include <QLabel>
#include <QSet>

namespace {

// How long the ending text stays in the title before restoreTitle runs.
constexpr int kEndShownMs = 10'000;
// At most ten problem lines are shown; for example, 14 problems give ten lines plus "… og 4
// flere".
constexpr int kProblemsShown = 10;

// Cancelling and confirming an empty field both return an empty string, which password() treats as
// a refusal.
QString typedPassword(QWidget* parent, const QString& prompt) {
    bool ok = false;
    const QString password = QInputDialog::getText(parent, QStringLiteral("Synkronisering"), prompt,
                                                   QLineEdit::Password, QString(), &ok);
    return ok ? password : QString();
}

// The contact picture made here from a server's photo, as an import makes it.
void writePicture(const QString& folder, const vcard::Contact& contact, bool rounded,
                  const QString& programDir) {
    QString problem;
    const QImage photo = vcardphoto::decode(contact.photo, problem);
    // A photo that does not decode writes no picture files; the problem text is dropped.
    if (photo.isNull())
        return;
    const vcardphoto::ContactPicture picture =
        vcardphoto::makePicture(photo, rounded, programDir, contact.pictureOptions);
    const auto [optName, optBytes] =
        card::optFile(picture.opt.transparent, picture.opt.farveImageIndex);
    storage::writeBytes(folder + u'/' + card::kPictureFile, picturecodecs::bmpBytes(picture.image));
    storage::writeBytes(folder + u'/' + optName, optBytes);
}

QString endText(const sync::SyncOutcome& outcome, const sync::LastSync& last) {
    // Cancellation is checked first, so a cancelled sync never shows the failure text, even when
    // its report is not ok.
    if (outcome.cancelled)
        return QStringLiteral("Synkroniseringen blev afbrudt");
    if (!outcome.report.ok())
        return QStringLiteral("Synkroniseringen mislykkedes");
    return QStringLiteral("Synkroniseret: %1").arg(last.counts());
}

} // namespace

// askPassword starts as the typed prompt. list_ and events_ are guarded pointers, so applyList
// skips them once they are gone.
SyncCommands::SyncCommands(const Context& context, std::unique_ptr<sync::PasswordStore> passwords,
                           QWidget* window)
    : QObject(window), askPassword(typedPassword), ctx_(context), list_(&context.Kontakter),
      events_(&context.events), window_(window),
      passwords_(std::make_unique<sync::Passwords>(std::move(passwords))),
      dialog_(new SyncDialog(sync::syncSettingsPath(ctx_.OptMappe), *passwords_, ctx_.dialogs,
                             window)) {
    const QString category = QStringLiteral("Kontaktlisten");
    synkroniserNu = new toolkit::Action(
        category, QStringLiteral("Synkronisér kontakterne med CardDAV-serveren nu"),
        QKeySequence(Qt::Key_F5), window);
    synkroniserNu->setText(QStringLiteral("Synkronisér nu"));
    synkroniserNu->setIcon(
        QIcon::fromTheme(QStringLiteral("view-refresh"), toolkit::icon(toolkit::Icon::Update)));
    synkroniserNu->onExecute([this] { synkroniserNuExecute(); });
    synkroniserNu->onUpdate([this] { return synkroniserNuUpdate(); });

    indstilSynkronisering = new toolkit::Action(
        category, QStringLiteral("Indstil synkronisering med en CardDAV-server"), QKeySequence(),
        window);
    indstilSynkronisering->setText(QStringLiteral("Synkronisering…"));
    indstilSynkronisering->setIcon(
        QIcon::fromTheme(QStringLiteral("view-refresh"), toolkit::icon(toolkit::Icon::Options)));
    indstilSynkronisering->onExecute([this] { indstilSynkroniseringExecute(); });

    connect(&runner_, &sync::SyncRunner::progress, this, &SyncCommands::progress);
    connect(&runner_, &sync::SyncRunner::finished, this, &SyncCommands::finished);
    connect(dialog_, &SyncDialog::saved, this, &SyncCommands::schedule);
    // Timer syncs count as not by the user: a missing setup opens no dialog, and after a refusal
    // no password is asked.
    connect(&timer_, &QTimer::timeout, this, [this] { startSync(false); });
    titleBack_.setSingleShot(true);
    connect(&titleBack_, &QTimer::timeout, this, [this] {
        // The title is left alone while a newer sync runs; restoreTitle may be unset.
        if (!running() && ctx_.restoreTitle)
            ctx_.restoreTitle();
    });
}

SyncCommands::~SyncCommands() {
    // Stops the timer and the runner before the members go.
    stop();
}

bool SyncCommands::synkroniserNuUpdate() const {
    return !running();
}

void SyncCommands::synkroniserNuExecute() {
    startSync(true);
}

void SyncCommands::indstilSynkroniseringExecute() {
    dialog_->show();
    dialog_->raise();
    dialog_->activateWindow();
}

void SyncCommands::startUp() {
    const sync::SyncSettings s = sync::SyncSettings::load(sync::syncSettingsPath(ctx_.OptMappe));
    // A sync at start runs for every configured interval except Never; schedule then sets the
    // repeating timer.
    if (s.configured() && s.interval != sync::SyncInterval::Never)
        startSync(false);
    schedule();
}

void SyncCommands::schedule() {
    const sync::SyncSettings s = sync::SyncSettings::load(sync::syncSettingsPath(ctx_.OptMappe));
    timer_.stop();
    // An interval of 0 minutes leaves the timer stopped; 15 minutes gives 900,000 ms.
    if (const int minutes = s.configured() ? sync::intervalMinutes(s.interval) : 0)
        timer_.start(minutes * 60'000);
}

void SyncCommands::stop() {
    timer_.stop();
    runner_.stop();
}

QString SyncCommands::password(const sync::SyncSettings& settings, bool byUser) {
    QString password = passwords_->get(settings.passwordKey());
    // The stored password is used first. If there is none and the user refused earlier in this
    // run, a timer sync gets an empty string without a prompt; a sync by the user asks again.
    if (!password.isEmpty() || (passwordRefused_ && !byUser))
        return password;
    password = askPassword(
        window_,
        QStringLiteral("Adgangskode til %1 på %2:").arg(settings.user, settings.server.host()));
    // A cancel sets the refusal mark; a password typed later clears it and is stored.
    passwordRefused_ = password.isEmpty();
    if (!password.isEmpty())
        passwords_->set(settings.passwordKey(), password);
    return password;
}

void SyncCommands::startSync(bool byUser) {
    if (running())
        return;
    // The file is read on every start, so settings saved by the dialog take effect at the next
    // sync.
    const sync::SyncSettings s = sync::SyncSettings::load(sync::syncSettingsPath(ctx_.OptMappe));
    if (!s.configured()) {
        if (byUser)
            indstilSynkroniseringExecute();
        return;
    }
    const QString secret = password(s, byUser);
    if (secret.isEmpty())
        return;
    sync::SyncJob job;
    job.account = sync::DavAccount(s.server, s.user, secret);
    job.account.trustedCertificates = s.trustedCertificates;
    job.addressBook = s.addressBook;
    job.options.KontaktMappe = ctx_.KontaktMappe;
    job.options.stateFile = sync::syncStatePath(ctx_.OptMappe);
    // The picture shape is decided once, on this thread; without a rundtBillede callback pictures
    // are rounded. The worker gets plain copies only.
    job.options.pictureFromServer = [rounded = !ctx_.rundtBillede || ctx_.rundtBillede(),
                                     dir = ctx_.ProgramDir](const QString& folder,
                                                            const vcard::Contact& contact) {
        writePicture(folder, contact, rounded, dir);
    };
    // Runs on the worker. It blocks until applyList has returned on this object's thread, which
    // keeps the captured `saved` valid.
    job.options.listWriter = [this](const sync::ListChanges& changes) {
        bool saved = false;
        QMetaObject::invokeMethod(
            this, [&] { saved = applyList(changes); }, Qt::BlockingQueuedConnection);
        return saved;
    };
    // The open cards are taken once, at the start; a card opened during the sync is not in the
    // set.
    const QStringList open = ctx_.openCards ? ctx_.openCards() : QStringList();
    job.options.leaveAlone = [open = QSet<QString>(open.cbegin(), open.cend())](
                                 const QString& name) { return open.contains(name); };
    // Kept for finished, which asks and informs only after syncs started by the user.
    byUser_ = byUser;
    runner_.start(std::move(job));
    showTitle(QStringLiteral("Synkroniserer…"), false);
    toolkit::requestActionUpdate();
}

void SyncCommands::progress(int done, int total) {
    // Progress is shown only while the runner runs.
    if (running())
        showTitle(QStringLiteral("Synkroniserer: %1 af %2 kontakter").arg(done).arg(total), false);
}

bool SyncCommands::applyList(const sync::ListChanges& changes) {
    const bool saved = sync::applyToListFile(ctx_.KontaktMappe, changes);
    // The list is reloaded whenever there were changes, even when writing the list file failed.
    if (list_ && !changes.changes.isEmpty())
        list_->HentReopenFiler();
    if (!events_)
        return saved;
    QStringList written = changes.written;
    // Each removal and rename is told on its own. Added captions join the written ones, duplicates
    // are dropped, and a single written signal follows.
    for (const sync::ListChange& c : changes.changes) {
        if (c.kind == sync::ListChange::Remove)
            emit events_->removed(c.from);
        else if (c.kind == sync::ListChange::Rename)
            emit events_->renamed(c.from, c.entry.Caption);
        else if (c.kind == sync::ListChange::Add)
            written << c.entry.Caption;
    }
    written.removeDuplicates();
    if (!written.isEmpty())
        emit events_->written(written);
    return saved;
}

void SyncCommands::finished(const sync::SyncOutcome& outcome) {
    const QString file = sync::syncSettingsPath(ctx_.OptMappe);
    sync::SyncSettings s = sync::SyncSettings::load(file);
    // An address book found by the runner is kept only when the settings had none.
    if (s.addressBook.isEmpty() && !outcome.addressBook.isEmpty()) {
        s.addressBook = outcome.addressBook;
        s.addressBookName = outcome.addressBookName;
    }
    // A cancelled sync keeps the previous last-sync record.
    if (!outcome.cancelled)
        s.last = sync::lastSyncOf(outcome.report, QDateTime::currentDateTime());
    // Trust is asked only after a sync by the user; a timer sync with an unverified certificate
    // just ends.
    const bool trusted =
        !outcome.untrustedCertificate.isEmpty() && byUser_ &&
        askTrustCertificate(ctx_.dialogs, s.server.host(), outcome.untrustedCertificate);
    if (trusted)
        s.trustedCertificates << outcome.untrustedCertificate;
    // A failed save is told only after a sync by the user.
    if (!s.save(file) && byUser_)
        ctx_.dialogs.inform(storage::fileNotSavedMessage(file));
    showTitle(endText(outcome, s.last), true);
    toolkit::requestActionUpdate();
    // Once trusted, the certificate is saved with the settings and a new sync by the user begins.
    // ended is left to that sync's finish.
    if (trusted) {
        startSync(true);
        return;
    }
    if (byUser_ && !outcome.cancelled && !trusted) {
        const sync::SyncReport& r = outcome.report;
        QStringList lines;
        // The error comes first, then up to ten problems.
        if (!r.ok())
            lines << QStringLiteral("Synkroniseringen mislykkedes: %1").arg(r.error);
        lines << r.problems.mid(0, kProblemsShown);
        if (r.problems.size() > kProblemsShown)
            lines << QStringLiteral("… og %1 flere").arg(r.problems.size() - kProblemsShown);
        if (!lines.isEmpty())
            ctx_.dialogs.inform(lines.join(u'\r'));
    }
    emit ended(outcome);
}

void SyncCommands::showTitle(const QString& text, bool forAWhile) {
    ctx_.title.setText(text);
    // An ending text restarts the ten-second timer; a progress text stops it, so it stays until
    // replaced.
    if (forAWhile)
        titleBack_.start(kEndShownMs);
    else
        titleBack_.stop();
}

#include "moc_synccommands.cpp"
