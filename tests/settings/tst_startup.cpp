/*
 * Tests StartupRegistration and the options form that uses it. A press runs the shortcut script
 * with the program file and a target path in the settings folder. A timer then ticks until that
 * shortcut appears and copies it into the autostart folder, or removes a registration already
 * there. Each test gets a fresh temporary root from init, holding both folders, a program file and
 * a script that writes nothing. Most tests restart the timer with an hour's interval and call
 * startProgTimerTimer themselves, so tick counts are exact. Messages are caught through
 * ScriptedDialogs, whose answer must be queued before the call that shows them.
 */
#include "dialogdriver.h"
#include "fakehost.h"
#include "sandbox.h"
#include "settings/optform.h"
#include "settings/startupregistration.h"
#include "testprogram.h"
#include "toolkit/messagebox.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

// Expected texts after a successful copy, a removal and a failed registration; tests compare the
// captured dialog text against them.
const QString kAdded = QStringLiteral("Programmet er indført som StartUp-program.");
const QString kRemoved = QStringLiteral("Programmet blev fjernet som StartUp-program.");
const QString kFailed = QStringLiteral("Det lykkedes ikke at indføre programmet som startprogram.");

// Expected multi-line texts pass through toolkit::withLineBreaks so they compare equal to the text
// the dialog captured.
QString shown(const QString& text) {
    return toolkit::withLineBreaks(text);
}

// Adds a /bin/sh shebang and the user-execute bit so the registration can start the file directly
// as a program.
void writeScript(const QString& path, const QByteArray& body) {
    writeFile(path, "#!/bin/sh\n" + body);
    QFile::setPermissions(path, QFile::permissions(path) | QFile::ExeUser);
}

// Runs `act` while the next message is answered; returns the message shown.
template <typename F> QString answered(ScriptedDialogs& dialogs, F act) {
    // The answer is queued before act runs, so a message shown synchronously inside act is
    // recorded in seen.
    QString seen;
    dialogs.answerNext(1, false, &seen);
    act();
    return seen;
}

} // namespace

// The start-up registration: the script, the timer and every message.
class StartupTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void pressWithAScriptThatWritesAtOnce();
    void scriptThatNeverWritesFailsAfterTheTenthTick();
    void secondPressRemovesTheRegistration();
    void pressWhileWaitingRunsTheScriptAgainAndCountsAnew();
    void registrationCreatesAMissingAutostartFolder();
    void startupFolderThatCannotBeMade();
    void deleteRefused();
    void programFileMissing();
    void scriptMissingStillRunsTheTimer();
    void settingsFolderMissingRunsNoScript();
    void scriptThatCannotStart_data();
    void scriptThatCannotStart();
    void errorTexts_data();
    void errorTexts();

private:
    StartupPaths paths() const;
    QString optMappe() const { return root_->path() + "/Egenskaber/"; }
    QString startup() const { return root_->path() + "/autostart/"; }
    QString script() const { return root_->path() + "/Program/createShortcut.sh"; }
    // written is the shortcut the script makes in the settings folder; registered is its copy in
    // the autostart folder, whose presence decides between adding and removing.
    QString written() const { return optMappe() + "zunKontakter.desktop"; }
    QString registered() const { return startup() + "zunKontakter.desktop"; }

    // Replaced in init, so each test starts from new folders and the previous temporary directory
    // is deleted.
    std::unique_ptr<QTemporaryDir> root_;
    ScriptedDialogs dialogs_;
};

// Runs before every test: a fresh ScriptedDialogs drops answers left from the last test, and the
// default script exits 0 without writing a shortcut, so no tick finds one unless a test writes it.
void StartupTest::init() {
    dialogs_ = ScriptedDialogs();
    root_ = std::make_unique<QTemporaryDir>();
    QDir().mkpath(optMappe());
    QDir().mkpath(startup());
    writeFile(root_->path() + "/bin/zunKontakter", "stand-in for the program");
    writeScript(script(), "exit 0\n");
}

// Holds the script, the program file and the autostart folder in that order; tests that need a
// broken setup copy it and change one field.
StartupPaths StartupTest::paths() const {
    return {script(), root_->path() + "/bin/zunKontakter", startup()};
}

void StartupTest::pressWithAScriptThatWritesAtOnce() {
    // The script gets the program file as $1 and the shortcut path as $2, and writes an entry
    // whose Exec line names $1, so the first tick can find it.
    writeScript(script(), "printf '[Desktop Entry]\\nExec=\"%s\"\\n' \"$1\" > \"$2\"\n");
    FakeHost host(root_->path());
    Toptform form(host);
    form.startup().setPaths(paths());

    // The press shows its waiting message, starts the timer at one second and leaves the save
    // button enabled.
    const QString first = answered(host.answers, [&] { form.startProgDoButton->click(); });
    QVERIFY(first.startsWith(shown("Det kan tage lidt tid.\rTryk OK-Knappen")));
    QVERIFY(form.startup().startProgTimer->isActive());
    QCOMPARE(form.startup().startProgTimer->interval(), 1000);
    QVERIFY(form.gemButton->isEnabled());

    // The real timer: the first tick after the script has written finds the file.
    // Its message is answered once the tick is about to show it.
    QString seen;
    connect(&form.startup(), &StartupRegistration::added, this,
            [&seen, &host] { host.answers.answerNext(1, false, &seen); });
    // The event loop keeps running here so the real timer and the script can make progress, giving
    // up after 15 seconds.
    QTRY_COMPARE_WITH_TIMEOUT(seen, kAdded, 15000);
    QVERIFY(!form.startup().startProgTimer->isActive());
    QCOMPARE(form.startProgDoButton->text(), QStringLiteral("Fjern"));
    // After success the timer stops, the button's text changes and the form keeps the registered
    // path; the copy is byte for byte the file the script wrote.
    QCOMPARE(form.startProgFilename, registered());
    QCOMPARE(readFile(registered()), readFile(written()));
    QVERIFY(readFile(registered()).contains(paths().programFile.toUtf8()));
}

void StartupTest::scriptThatNeverWritesFailsAfterTheTenthTick() {
    StartupRegistration reg(paths(), dialogs_);
    reg.makeOpstartProg(optMappe());
    QCOMPARE(reg.SPtimerFilename, written());
    reg.startProgTimer->stop(); // the test gives the ticks itself
    // An hour's interval keeps isActive true, which the checks rely on, while the real timer
    // cannot add a tick.
    reg.startProgTimer->start(3600 * 1000);
    // Ticks one to nine only count with the timer running; the tenth shows kFailed, stops the
    // timer, resets the count to 0, and nothing reaches the autostart folder.
    for (int tick = 1; tick < 10; ++tick) {
        reg.startProgTimerTimer();
        QCOMPARE(reg.SPtimerCount, tick);
        QVERIFY(reg.startProgTimer->isActive());
    }
    QCOMPARE(answered(dialogs_, [&] { reg.startProgTimerTimer(); }), kFailed);
    QVERIFY(!reg.startProgTimer->isActive());
    QCOMPARE(reg.SPtimerCount, 0);
    QVERIFY(!QFile::exists(registered()));
}

void StartupTest::secondPressRemovesTheRegistration() {
    // Both files exist, so the first tick after the press finds a registration and removes it
    // instead of copying.
    writeFile(written(), "[Desktop Entry]\n");
    writeFile(registered(), "[Desktop Entry]\n");
    StartupRegistration reg(paths(), dialogs_);
    QSignalSpy removed(&reg, &StartupRegistration::removed);
    reg.makeOpstartProg(optMappe());
    QCOMPARE(answered(dialogs_, [&] { reg.startProgTimerTimer(); }), kRemoved);
    QCOMPARE(removed.size(), 1);
    QVERIFY(!QFile::exists(registered()));
    // The shortcut in the settings folder stays as the source of the next copy.
    QVERIFY(QFile::exists(written()));
    QVERIFY(!reg.startProgTimer->isActive());

    // And the press after that registers again at the first tick.
    QSignalSpy added(&reg, &StartupRegistration::added);
    // Now only the settings copy exists, so the same press and tick register again, and the added
    // signal carries the autostart path.
    reg.makeOpstartProg(optMappe());
    QCOMPARE(answered(dialogs_, [&] { reg.startProgTimerTimer(); }), kAdded);
    QCOMPARE(added.size(), 1);
    QCOMPARE(added.at(0).at(0).toString(), registered());
}

void StartupTest::pressWhileWaitingRunsTheScriptAgainAndCountsAnew() {
    // A script that never writes the shortcut but leaves a line per run.
    const QString runs = root_->path() + "/runs";
    writeScript(script(), "echo ran >> \"" + runs.toUtf8() + "\"\n");
    StartupRegistration reg(paths(), dialogs_);
    reg.makeOpstartProg(optMappe());
    reg.startProgTimer->start(3600 * 1000); // the test gives the ticks itself
    for (int tick = 1; tick <= 6; ++tick)
        reg.startProgTimerTimer();
    QCOMPARE(reg.SPtimerCount, 6);

    // A second press while waiting resets the count to 0 and runs the script again, leaving the
    // timer active.
    reg.makeOpstartProg(optMappe());
    QCOMPARE(reg.SPtimerCount, 0);
    QVERIFY(reg.startProgTimer->isActive());
    // Polled, because the script's line may be written after the call returns.
    QTRY_COMPARE(readFile(runs), QByteArray("ran\nran\n"));
    // The press restarted the timer at its own interval, so it is set back to an hour before the
    // ticks are given by hand.
    reg.startProgTimer->start(3600 * 1000);
    // Ten ticks from the second press, not from the first.
    for (int tick = 1; tick < 10; ++tick) {
        reg.startProgTimerTimer();
        QVERIFY(reg.startProgTimer->isActive());
    }
    QCOMPARE(answered(dialogs_, [&] { reg.startProgTimerTimer(); }), kFailed);
    QVERIFY(!reg.startProgTimer->isActive());
}

void StartupTest::registrationCreatesAMissingAutostartFolder() {
    // Without the autostart folder the tick still registers, creating the folder before copying.
    QDir(startup()).removeRecursively();
    writeFile(written(), "[Desktop Entry]\n");
    StartupRegistration reg(paths(), dialogs_);
    reg.makeOpstartProg(optMappe());
    QCOMPARE(answered(dialogs_, [&] { reg.startProgTimerTimer(); }), kAdded);
    QVERIFY(QFile::exists(registered()));
}

void StartupTest::startupFolderThatCannotBeMade() {
    QDir(startup()).removeRecursively();
    writeFile(root_->path() + "/afile", "x");
    writeFile(written(), "[Desktop Entry]\n");
    StartupPaths p = paths();
    // A regular file named afile makes this folder impossible to create, so the tick shows the
    // folder message, emits nothing and stops the timer.
    p.startupFolder = root_->path() + "/afile/autostart/";
    StartupRegistration reg(p, dialogs_);
    QSignalSpy added(&reg, &StartupRegistration::added);
    reg.makeOpstartProg(optMappe());
    QCOMPARE(answered(dialogs_, [&] { reg.startProgTimerTimer(); }),
             shown("Startup-mappen kunne ikke findes.\r"));
    QCOMPARE(added.size(), 0);
    QVERIFY(!reg.startProgTimer->isActive());
}

void StartupTest::deleteRefused() {
    writeFile(written(), "[Desktop Entry]\n");
    // A folder of that name cannot be removed as a file.
    writeFile(registered() + "/inside", "x");
    StartupRegistration reg(paths(), dialogs_);
    QSignalSpy removed(&reg, &StartupRegistration::removed);
    reg.makeOpstartProg(optMappe());
    // The tick sees something at the registered path and tries a removal; that fails, so kFailed
    // is shown and removed is not emitted.
    QCOMPARE(answered(dialogs_, [&] { reg.startProgTimerTimer(); }), kFailed);
    QCOMPARE(removed.size(), 0);
}

void StartupTest::programFileMissing() {
    StartupPaths p = paths();
    p.programFile = root_->path() + "/bin/gone";
    StartupRegistration reg(p, dialogs_);
    // A missing program file is reported by the press itself, and no timer starts.
    QCOMPARE(answered(dialogs_, [&] { reg.makeOpstartProg(optMappe()); }),
             QStringLiteral("Programfilen blev ikke fundet."));
    QVERIFY(!reg.startProgTimer->isActive());
}

void StartupTest::scriptMissingStillRunsTheTimer() {
    QFile::remove(script());
    StartupRegistration reg(paths(), dialogs_);
    // A missing script is reported, yet the timer runs and the target path is still set.
    QCOMPARE(answered(dialogs_, [&] { reg.makeOpstartProg(optMappe()); }),
             QStringLiteral("Der synes at mangle en fil til skabelse af en genvej."));
    QVERIFY(reg.startProgTimer->isActive());
    QCOMPARE(reg.SPtimerFilename, written());
    reg.startProgTimer->stop();
}

void StartupTest::settingsFolderMissingRunsNoScript() {
    // A script that would leave a trace if it ran.
    writeScript(script(), "touch \"" + root_->path().toUtf8() + "/ran\"\n");
    StartupRegistration reg(paths(), dialogs_);
    // With a settings folder that does not exist, no target path is set and the script does not
    // run, yet the timer still fails after ten ticks.
    reg.makeOpstartProg(root_->path() + "/Missing/");
    QVERIFY(reg.SPtimerFilename.isEmpty());
    QVERIFY(reg.startProgTimer->isActive());
    reg.startProgTimer->start(3600 * 1000);
    for (int tick = 1; tick < 10; ++tick)
        reg.startProgTimerTimer();
    QCOMPARE(answered(dialogs_, [&] { reg.startProgTimerTimer(); }), kFailed);
    QVERIFY(!QFile::exists(root_->path() + "/ran"));
}

void StartupTest::scriptThatCannotStart_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("code");
    // Each row breaks the script in its own way; code is the failure code whose errorText the
    // press is expected to show.
    QTest::newRow("not-executable-access-denied") << "plain" << 5;
    QTest::newRow("a-folder-access-denied") << "folder" << 5;
    QTest::newRow("missing-interpreter-unknown") << "interpreter" << -1;
}

void StartupTest::scriptThatCannotStart() {
    QFETCH(QString, kind);
    QFETCH(int, code);
    QFile::remove(script());
    if (kind == "plain")
        writeFile(script(), "#!/bin/sh\nexit 0\n");
    else if (kind == "folder")
        QDir().mkpath(script());
    else {
        // Executable, but the interpreter it names is not there.
        writeScript(script(), "");
        // writeScript first gives the file the user-execute bit; this rewrite replaces its content
        // with a shebang naming an absent interpreter and relies on the bit being kept.
        writeFile(script(), "#!/no/such/interpreter\n");
    }
    StartupRegistration reg(paths(), dialogs_);
    // The start failure is shown by the press as a fixed heading line followed by errorText of the
    // code.
    QCOMPARE(answered(dialogs_, [&] { reg.makeOpstartProg(optMappe()); }),
             shown("Fejlinformation:\r" + StartupRegistration::errorText(code)));
    // The timer runs all the same.
    QVERIFY(reg.startProgTimer->isActive());
    reg.startProgTimer->stop();
}

void StartupTest::errorTexts_data() {
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("text");
    // Codes 2, 3, 5, 8 and 31 each have their own text, with 31 spanning three lines separated by
    // \r; 4 and -1 get the same fallback text.
    QTest::newRow("2-file") << 2 << "Den specificerede fil blev ikke fundet.";
    QTest::newRow("3-path") << 3 << "Stien blev ikke fundet.";
    QTest::newRow("5-access") << 5
                              << QString::fromUtf8("Operationssystemet forbød adgang til filen.");
    QTest::newRow("8-memory") << 8
                              << QString::fromUtf8(
                                     "Der var ikke hukommelse nok til at fuldføre operationen.");
    QTest::newRow("31-three-lines")
        << 31
        << QString::fromUtf8("Der er ikke associeret noget program til givne "
                             "filefternavn.\rDer er muligvist valgt: For "
                             "redigering.\rDer skal muligvist vælges: For kørsel.");
    QTest::newRow("4-unlisted") << 4
                                << QString::fromUtf8("Meningsløs operation eller ukendt fejl.");
    QTest::newRow("other-reason") << -1
                                  << QString::fromUtf8("Meningsløs operation eller ukendt fejl.");
}

void StartupTest::errorTexts() {
    QFETCH(int, code);
    QTEST(StartupRegistration::errorText(code), "text");
}

ZK_TEST(StartupTest)
#include "tst_startup.moc"
