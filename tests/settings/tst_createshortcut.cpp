/*
 * Runs the createShortcut.sh script supplied with the program, both directly and through
 * StartupRegistration. It checks the desktop entry the script writes by parsing its Exec key as a
 * launcher would and then running the program that key names. Folder names with spaces, shell
 * signs, percent signs and Danish letters must survive this round trip. Input the entry cannot
 * hold must make the script fail without leaving files, and registration must end with an entry in
 * the autostart folder and a message to the user.
 */
#include "sandbox.h"
#include "scripteddialogs.h"
#include "settings/startupregistration.h"
#include "testprogram.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

// ZK_SOURCE_PROGRAM is a string literal, joined with the file name at compile time.
const QString kScript = QStringLiteral(ZK_SOURCE_PROGRAM "createShortcut.sh");

int runScript(const QStringList& args) {
    // QProcess::execute waits for the script and returns its exit code, or a negative value if it
    // could not start or crashed.
    return QProcess::execute(kScript, args);
}

// The Exec key of a Desktop Entry as the launcher reads it: the string's own
// escapes first, then the quoting of the arguments, then %% as %.
QStringList execArguments(const QByteArray& entry) {
    // If there are several Exec lines, the last one is used; the value is everything after the
    // five characters "Exec=".
    QString value;
    for (const QByteArray& line : entry.split('\n'))
        if (line.startsWith("Exec="))
            value = QString::fromUtf8(line.mid(5));
    QString unescaped;
    for (int i = 0; i < value.size(); ++i) {
        if (value[i] == '\\' && i + 1 < value.size()) {
            const QChar c = value[++i];
            unescaped += c == 's'   ? QChar(' ')
                         : c == 'n' ? QChar('\n')
                         : c == 't' ? QChar('\t')
                                    : c;
        } else {
            unescaped += value[i];
        }
    }
    QStringList args;
    QString arg;
    bool quoted = false, any = false;
    // Second pass: the text is split on spaces outside quotes, and inside quotes a backslash takes
    // the next character literally. any marks an argument as started, so "" gives an empty
    // argument while a run of spaces gives none; for example "/a b/x" y gives /a b/x and y.
    for (int i = 0; i < unescaped.size(); ++i) {
        const QChar c = unescaped[i];
        if (quoted && c == '\\' && i + 1 < unescaped.size()) {
            arg += unescaped[++i];
        } else if (c == '"') {
            quoted = !quoted;
            any = true;
        } else if (c == ' ' && !quoted) {
            if (any)
                args << arg;
            arg.clear();
            any = false;
        } else {
            arg += c;
            any = true;
        }
    }
    if (any)
        args << arg;
    // %% is turned into % only after unquoting, so 100%% %%f ends as 100% %f.
    for (QString& a : args)
        a.replace("%%", "%");
    return args;
}

} // namespace

// The shortcut script supplied with the program.
class CreateShortcutTest : public QObject {
    Q_OBJECT
private slots:
    void writesAnEntryThatStartsTheProgram_data();
    void writesAnEntryThatStartsTheProgram();
    void refusesWhatItCannotWriteFaithfully();
    void registersThroughTheRealScript();
};

void CreateShortcutTest::writesAnEntryThatStartsTheProgram_data() {
    QTest::addColumn<QString>("folder");
    QTest::newRow("plain") << "bin";
    QTest::newRow("spaces") << "Mine Programmer/zun Kontakter";
    QTest::newRow("quotes-dollar-backtick-backslash") << "it's \"q\" $HOME `id` back\\slash";
    QTest::newRow("percent-and-field-code") << "100% %f";
    QTest::newRow("danish-letters") << QString::fromUtf8("Bøger og Æbler på Ålandsgade");
}

void CreateShortcutTest::writesAnEntryThatStartsTheProgram() {
    QFETCH(QString, folder);
    QTemporaryDir dir;
    // The program sits inside the test folder name, so every special character is part of the path
    // the entry must carry.
    const QString program = dir.path() + "/" + folder + "/zunKontakter";
    // The stand-in program leaves a mark beside itself when it runs.
    writeFile(program, "#!/bin/sh\ntouch \"$0.ran\"\n");
    QFile::setPermissions(program, QFile::permissions(program) | QFile::ExeOwner);
    const QString entry = dir.path() + "/zunKontakter.desktop";

    // The two arguments are the program to start and the entry file to write.
    QCOMPARE(runScript({program, entry}), 0);
    const QByteArray bytes = readFile(entry);
    QVERIFY(bytes.startsWith("[Desktop Entry]\n"));
    QVERIFY(bytes.contains("\nType=Application\n"));
    // The program sits in a subfolder, so the entry must be the only file in the root; the script
    // leaves nothing else beside it.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"zunKontakter.desktop"});

    const QStringList args = execArguments(bytes);
    QCOMPARE(args, QStringList{program});
    // Running the parsed first argument must start this very program, which then creates its .ran
    // file next to itself.
    QCOMPARE(QProcess::execute(args.first(), {}), 0);
    QVERIFY(QFile::exists(program + ".ran"));

    // desktop-file-validate is used only where it is installed; otherwise this check is skipped.
    const QString validator = QStandardPaths::findExecutable("desktop-file-validate");
    if (!validator.isEmpty()) {
        QProcess check;
        check.start(validator, {entry});
        QVERIFY(check.waitForFinished(30000));
        QVERIFY2(check.exitCode() == 0, check.readAllStandardOutput().constData());
    }
}

void CreateShortcutTest::refusesWhatItCannotWriteFaithfully() {
    QTemporaryDir dir;
    const QString entry = dir.path() + "/zunKontakter.desktop";
    // A line break in the path and a missing second argument must both fail, and neither may leave
    // anything in the folder.
    QVERIFY(runScript({dir.path() + "/line\nbreak/zunKontakter", entry}) != 0);
    QVERIFY(runScript({dir.path() + "/only-one-argument"}) != 0);
    QVERIFY(QDir(dir.path()).isEmpty());
}

void CreateShortcutTest::registersThroughTheRealScript() {
    QTemporaryDir dir;
    const QString optMappe = dir.path() + "/Egenskaber/";
    const QString startup = dir.path() + "/autostart/";
    QDir().mkpath(optMappe);
    const QString program = dir.path() + "/my programs/zunKontakter";
    writeFile(program, "x");
    ScriptedDialogs dialogs;
    StartupRegistration reg({kScript, program, startup}, dialogs);
    reg.makeOpstartProg(optMappe);
    // An hour's interval keeps the timer from firing on its own; the test calls its handler
    // directly instead.
    reg.startProgTimer->start(3600 * 1000);
    // QTRY_VERIFY keeps processing events until the entry appears in the options folder.
    QTRY_VERIFY(QFile::exists(optMappe + "zunKontakter.desktop"));

    QString seen;
    // The next dialog is answered from the script, and its text is kept in seen.
    dialogs.answerNext(1, false, &seen);
    reg.startProgTimerTimer();
    QCOMPARE(seen, QStringLiteral("Programmet er indført som StartUp-program."));
    // The autostart entry's Exec must name the same program, with the space in its folder kept
    // intact.
    QCOMPARE(execArguments(readFile(startup + "zunKontakter.desktop")), QStringList{program});
}

ZK_TEST(CreateShortcutTest)
#include "tst_createshortcut.moc"
