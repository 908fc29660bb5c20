/*
 * Drives the sync feature end to end through the main window against a local Radicale server, with
 * a fresh MainFixture and SyncFixture built by begin() and torn down by cleanup() around each
 * test. begin() installs an in-memory password store before the server starts, so any password the
 * dialog saves can be read back through keyring. The helpers act as the user would: type() fills
 * the dialog, test() presses its test button and waits for SyncDialog::tested, setUp() saves an
 * account, and pressF5() presses F5 and waits for SyncCommands::ended. Each test calls begin()
 * first and returns at once when it reports false.
 */
#include "../app/mainfixture.h"
#include "app/contactpanel.h"
#include "app/synccommands.h"
#include "app/syncdialog.h"
#include "card/contactevents.h"
#include "contactlist/reopenfilerx.h"
#include "settings/optform.h"
#include "sync/passwordstore.h"
#include "syncfixture.h"
#include "testprogram.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

// The sync as a user meets it: the dialog "Synkronisering" behind the
// options dialog, "Synkronisér nu" (F5) in the main window and the list's
// title while it runs, against a real Radicale on 127.0.0.1.
class SyncWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<MainFixture> m;
    std::unique_ptr<SyncFixture> f;
    // Points at the store handed to the password commands, which own it; it stays usable only
    // until another store replaces that one.
    sync::MemoryPasswordStore* keyring = nullptr;

    // Skips when Radicale is missing or TLS cannot be set up, and fails when the server does not
    // start; it returns true only when start() left no error.
    bool begin(bool tls = false) {
        if (!DavServer::installed(DavServer::Radicale)) {
            QTest::qSkip("radicale is not installed (tools/deps.sh installs it)", __FILE__,
                         __LINE__);
            return false;
        }
        m = std::make_unique<MainFixture>();
        // The store must go in after m exists, because commands() reaches it through m->form.
        auto store = std::make_unique<sync::MemoryPasswordStore>();
        keyring = store.get();
        commands().passwords().setStore(std::move(store));
        f = std::make_unique<SyncFixture>(DavServer::Radicale);
        // The fixture is pointed at the program's own contact folder and sync state file, so
        // differences() compares what the program really holds.
        f->KontaktMappe = m->kontakter();
        f->stateFile = sync::syncStatePath(m->folders.OptMappe);
        QString error;
        // TLS is set up before start() so the server comes up with it.
        if (tls && !f->server.useTls(error)) {
            QTest::qSkip(qPrintable(error), __FILE__, __LINE__);
            return false;
        }
        // qFail records the failure without leaving, so the returned error.isEmpty() is what keeps
        // the caller from going on.
        if (!f->start(error))
            QTest::qFail(qPrintable(error), __FILE__, __LINE__);
        return error.isEmpty();
    }

    SyncCommands& commands() { return *m->form->syncCommands; }
    SyncDialog& dialog() { return *commands().dialog(); }
    QString title() { return m->form->panel->kontaktLabel->text(); }
    QString settingsFile() { return sync::syncSettingsPath(m->folders.OptMappe); }

    // Fills the dialog as a user types it.
    void type(const QString& server, const QString& password) {
        dialog().serverEdit->setText(server);
        dialog().userEdit->setText(f->server.user());
        dialog().passwordEdit->setText(password);
    }
    // The spy exists before the click because the answer may come while click() is still running;
    // it waits only when nothing has arrived yet and gives up after 20 seconds with a text no
    // expected answer starts with.
    QString test() {
        QSignalSpy tested(&dialog(), &SyncDialog::tested);
        dialog().testButton->click();
        if (tested.isEmpty() && !tested.wait(20'000))
            return QStringLiteral("no answer");
        return dialog().testResult->text();
    }
    // Sets the account up through the dialog, opened from the options dialog.
    void setUp(sync::SyncInterval interval = sync::SyncInterval::Never) {
        // The options dialog lives on the stack as a child of the form; clicking its sync button
        // opens the SyncDialog, which QTRY_VERIFY waits to see shown.
        Toptform options(*m->form, m->form.get());
        QVERIFY(options.syncButton);
        options.syncButton->click();
        QTRY_VERIFY(dialog().isVisible());
        type(f->server.root().toString(), f->server.password());
        QVERIFY(test().startsWith("Forbindelsen virker"));
        // The enum value is used as the combo box index, so the interval order in the box must
        // match the enum.
        dialog().intervalBox->setCurrentIndex(int(interval));
        dialog().saveButton->click();
        // Saving must also close the dialog.
        QVERIFY(!dialog().isVisible());
    }
    void pressKey() {
        m->updateActions(); // the command is enabled again once its run has ended
        // The key goes to the active window, so the form is activated and awaited before F5 is
        // sent.
        m->form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m->form.get()));
        QTest::keyClick(m->form.get(), Qt::Key_F5);
    }
    // On timeout a default outcome carrying the error "no answer" is returned, so report.ok()
    // fails and the message names the cause.
    sync::SyncOutcome pressF5() {
        QSignalSpy ended(&commands(), &SyncCommands::ended);
        pressKey();
        // A run may end before the key press returns; one that never ends fails.
        if (ended.isEmpty() && !ended.wait(60'000)) {
            sync::SyncOutcome none;
            none.report.error = QStringLiteral("no answer");
            return none;
        }
        // The outcome is the first argument of the first ended emission.
        return ended.first().first().value<sync::SyncOutcome>();
    }

private slots:
    void cleanup() {
        // m goes before f, so the program shuts down while the server is still up.
        m.reset();
        f.reset();
    }

    void theDialogTestsTheConnectionAndKeepsNoPasswordInFiles() {
        if (!begin())
            return;
        // The dialog is opened through the command here, not through the options dialog.
        commands().indstilSynkroniseringExecute();
        struct Case {
            QString server, password, result;
        };
        // Each wrong input is checked by the start of its message: plain http to a non-local host,
        // empty fields, and a wrong password.
        const QList<Case> cases{
            {"http://dav.eksempel.dk", "x", "Ukrypteret forbindelse (http) er kun tilladt"},
            {"", "x", "Skriv serverens adresse, brugernavn og adgangskode."},
            {f->server.root().toString(), "forkert", "Serveren afviste brugernavnet"},
        };
        for (const Case& c : cases) {
            type(c.server, c.password);
            QVERIFY2(test().startsWith(c.result), qPrintable(dialog().testResult->text()));
        }
        type(f->server.root().toString(), f->server.password());
        QCOMPARE(test(), "Forbindelsen virker. Adressebogen er fundet.");
        QCOMPARE(dialog().bookBox->count(), 1);
        QCOMPARE(dialog().bookBox->currentData().toUrl(), f->server.addressBook());
        dialog().intervalBox->setCurrentIndex(int(sync::SyncInterval::Every30));
        dialog().saveButton->click();

        const sync::SyncSettings s = sync::SyncSettings::load(settingsFile());
        QCOMPARE(s.server, f->server.root());
        QCOMPARE(s.addressBook, f->server.addressBook());
        QCOMPARE(s.interval, sync::SyncInterval::Every30);
        // The raw bytes of the settings file must not hold the password; it must sit in the
        // keyring under the key the settings name.
        QVERIFY(!readFile(settingsFile()).contains(f->server.password().toUtf8()));
        QCOMPARE(keyring->read(s.passwordKey()), f->server.password());
        QCOMPARE(dialog().lastSync->text(), "Aldrig synkroniseret");

        // Opened again, it shows what was saved.
        dialog().show();
        QCOMPARE(dialog().serverEdit->text(), f->server.root().toString());
        QCOMPARE(dialog().passwordEdit->text(), f->server.password());
        QCOMPARE(dialog().intervalBox->currentIndex(), int(sync::SyncInterval::Every30));
    }

    void aCertificateThatDoesNotVerifyIsTrustedOnlyByItsFingerprint() {
        if (!begin(true))
            return;
        commands().indstilSynkroniseringExecute();
        type(f->server.root().toString(), f->server.password());
        QString question;
        // The answer is queued before the test, so the certificate question gets "Nej" and its
        // text lands in question.
        m->dialogs.answerNext(2, false, &question); // "Nej"
        QCOMPARE(test(), "Serverens certifikat kunne ikke bekræftes, og forbindelsen blev afvist.");
        QVERIFY2(question.contains("Certifikatet fra 127.0.0.1 kan ikke bekræftes"),
                 qPrintable(question));
        // The fingerprint as the user compares it: upper-case pairs.
        const QByteArray print = f->server.fingerprint();
        // If the fingerprint began with "ab12", the question must show "AB:12": upper case, split
        // into pairs by colons.
        QVERIFY2(question.contains(QString::fromLatin1(print.left(4).toUpper()).insert(2, ':')),
                 qPrintable(question));
        // With colons and white space removed and the text lower-cased, the whole fingerprint must
        // appear in the form fingerprint() returns.
        QVERIFY(question.remove(QRegularExpression("[:\\s]")).toLower().contains(print));

        m->dialogs.answerNext(1); // "Ja": that one certificate
        QCOMPARE(test(), "Forbindelsen virker. Adressebogen er fundet.");
        dialog().saveButton->click();
        // Trusting once must save exactly that one fingerprint, and the later run must then pass
        // over TLS and fetch the one card.
        QCOMPARE(sync::SyncSettings::load(settingsFile()).trustedCertificates,
                 QSet<QByteArray>{print});
        f->putThere("a.vcf", phoneCard("a", "Anne Holm"));
        const sync::SyncOutcome outcome = pressF5();
        QVERIFY2(outcome.report.ok(), qPrintable(outcome.report.error));
        QCOMPARE(outcome.report.fromServer, 1);
    }

    void synkroniserNuShowsProgressAndTellsTheSearch() {
        if (!begin())
            return;
        // Two cards wait on the server and one contact is made locally through the name field, so
        // the run should fetch 2 and send 1.
        f->putThere("a.vcf", phoneCard("a", "Anne Holm", "TEL;TYPE=CELL:+45 20 30 40 50\r\n"));
        f->putThere("b.vcf", phoneCard("b", "Bo Lund"));
        m->dialogs.answerNext(1); // "Skal Carl Berg indsættes som ny kontakt?"
        m->typeName("Carl Berg");
        QTest::keyClick(m->form->panel->navnEdit, Qt::Key_Return);
        QTRY_COMPARE(m->form->Kontakter->Antal(), 1);
        setUp();

        QSignalSpy written(m->form->events, &ContactEvents::written);
        QStringList titles;
        // The title is read at each progress signal, so titles records what the list showed while
        // the run went on.
        connect(&commands().runner(), &sync::SyncRunner::progress, this,
                [&] { titles << title(); });
        const sync::SyncOutcome outcome = pressF5();
        QVERIFY2(outcome.report.ok(), qPrintable(outcome.report.error));
        QVERIFY2(outcome.report.problems.isEmpty(), qPrintable(outcome.report.problems.join('\n')));
        QCOMPARE(outcome.report.fromServer, 2);
        QCOMPARE(outcome.report.toServer, 1);
        QVERIFY(!titles.isEmpty());
        QVERIFY2(titles.last().startsWith("Synkroniserer: "), qPrintable(titles.last()));
        QVERIFY2(titles.last().endsWith(" kontakter"), qPrintable(titles.last()));
        QCOMPARE(title(), "Synkroniseret: 2 hentet, 1 sendt");
        QTRY_COMPARE(m->form->Kontakter->captions().size(), 3);
        QStringList told;
        // Every written emission carries a list of names; they are gathered and sorted so the
        // order of emissions does not matter.
        for (const QList<QVariant>& args : written)
            told += args.first().toStringList();
        told.sort();
        QCOMPARE(told, QStringList({"Anne Holm", "Bo Lund"}));
        QCOMPARE(f->differences(), QString());
        QCOMPARE(m->dialogs.shown.size(), 1); // nothing to report besides the question above
        // The run's counts must also be saved in the settings file as the last sync.
        const sync::LastSync last = sync::SyncSettings::load(settingsFile()).last;
        QCOMPARE(last.fromServer, 2);
        QCOMPARE(last.toServer, 1);
        QVERIFY(last.text().endsWith(": 2 hentet, 1 sendt"));
    }

    void withoutAKeyringThePasswordIsAskedOncePerRun() {
        if (!begin())
            return;
        setUp();
        auto silent = std::make_unique<sync::MemoryPasswordStore>();
        // The replacement store is set not to answer, and the saved password is forgotten, so only
        // askPassword can supply it.
        silent->answers = false;
        commands().passwords().setStore(std::move(silent));
        commands().passwords().forget(sync::SyncSettings::load(settingsFile()).passwordKey());
        int asked = 0;
        commands().askPassword = [&](QWidget*, const QString& prompt) {
            ++asked;
            // QVERIFY returns from the function it sits in, so it is wrapped in a void lambda
            // inside this lambda that returns a QString.
            [&] { QVERIFY2(prompt.contains(f->server.user()), qPrintable(prompt)); }();
            return f->server.password();
        };
        QVERIFY(pressF5().report.ok());
        QVERIFY(pressF5().report.ok());
        // The second run must reuse the password given in the first instead of asking again.
        QCOMPARE(asked, 1);
    }

    void theProgramClosesDuringASyncWithNothingLost() {
        if (!begin())
            return;
        // 150 cards make the run long enough to close the program while it is still working.
        for (int i = 0; i < 150; ++i)
            f->putThere(
                QStringLiteral("k%1.vcf").arg(i),
                phoneCard(QStringLiteral("k%1").arg(i), QStringLiteral("Kontakt %1").arg(i)));
        setUp();
        QSignalSpy progress(&commands().runner(), &sync::SyncRunner::progress);
        // pressKey() does not wait for the end, so the run is still going when the form is closed.
        pressKey();
        QVERIFY(commands().running());
        QVERIFY(progress.wait(30'000));
        QVERIFY(m->form->close());
        // Closing must succeed mid-run and leave no run going.
        QVERIFY(!commands().running());

        // The next run ends the work, and both sides hold the same contacts.
        m->restart();
        // The restarted program gets a fresh, empty store, so the password comes from askPassword.
        commands().passwords().setStore(std::make_unique<sync::MemoryPasswordStore>());
        commands().askPassword = [this](QWidget*, const QString&) { return f->server.password(); };
        QVERIFY(pressF5().report.ok());
        QCOMPARE(m->form->Kontakter->Antal(), 150);
        QCOMPARE(f->differences(), QString());
    }
};

ZK_TEST(SyncWindowTest)
#include "tst_syncwindow.moc"
