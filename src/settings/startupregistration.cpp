/*
 * Adds or removes this program's start-up shortcut in two stages. makeOpstartProg checks the
 * program file, launches the shortcut script detached with an output path in the settings folder,
 * and starts a timer. Each tick of startProgTimerTimer looks for that file. Once the file exists,
 * registerShortcut deletes a start-up entry of the same name if there is one, or else copies the
 * new file into the start-up folder, and emits removed or added. If the file never appears within
 * kMaxTicks ticks, the user is told the attempt failed.
 */
#include "startupregistration.h"

#include "info/dialogs.h"
#include "platform/platform.h"
#include "storage/atomicfile.h"
#include "storage/boundedread.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTimer>

namespace {

const QString kFailed = QStringLiteral("Det lykkedes ikke at indføre programmet som startprogram.");

} // namespace

// One fixed name serves both for the script's output and for the start-up folder entry.
QString StartupRegistration::shortcutName() {
    return QStringLiteral("zunKontakter.desktop");
}

StartupRegistration::StartupRegistration(const StartupPaths& paths, info::Dialogs& dialogs,
                                         QObject* parent)
    : QObject(parent), startProgTimer(new QTimer(this)), paths_(paths), dialogs_(dialogs) {
    startProgTimer->setInterval(kIntervalMs);
    connect(startProgTimer, &QTimer::timeout, this, &StartupRegistration::startProgTimerTimer);
}

void StartupRegistration::makeOpstartProg(const QString& OptMappe) {
    // The program file is passed to the script, so nothing starts without it.
    if (!QFileInfo(paths_.programFile).isFile()) {
        dialogs_.inform(QStringLiteral("Programfilen blev ikke fundet."));
        return;
    }
    QString shortcut;
    // With no usable folder the script is not run and the filename stays empty, so the timer runs
    // out at kMaxTicks and reports failure.
    if (!OptMappe.isEmpty() && QFileInfo(OptMappe).isDir()) {
        shortcut = OptMappe + shortcutName();
        OpenFilMedParametre(paths_.script, {paths_.programFile, shortcut});
    }
    SPtimerFilename = shortcut;
    // The count restarts here, so pressing again restarts the whole wait.
    SPtimerCount = 0;
    startProgTimer->start();
}

void StartupRegistration::OpenFilMedParametre(const QString& aFil, const QStringList& aPara) {
    // A missing script is only reported; makeOpstartProg still starts its timer afterwards.
    if (!QFileInfo::exists(aFil)) {
        dialogs_.inform(QStringLiteral("Der synes at mangle en fil til skabelse af en genvej."));
        return;
    }
    const platform::StartError result = platform::startDetached(aFil, aPara);
    // Any start error is passed on by its numeric value for errorText to describe.
    if (result != platform::StartError::None)
        ErrorInfo(static_cast<int>(result));
}

void StartupRegistration::ErrorInfo(int Nr) {
    dialogs_.inform(QStringLiteral("Fejlinformation:\r") + errorText(Nr));
}

// Maps the numeric error to a message; any code without a case gets the default text.
QString StartupRegistration::errorText(int Nr) {
    switch (Nr) {
    case 0:
        return QStringLiteral("Operationssystemet er løbet tør for hukommelse eller resourcer.");
    case 2:
        return QStringLiteral("Den specificerede fil blev ikke fundet.");
    case 3:
        return QStringLiteral("Stien blev ikke fundet.");
    case 5:
        return QStringLiteral("Operationssystemet forbød adgang til filen.");
    case 8:
        return QStringLiteral("Der var ikke hukommelse nok til at fuldføre operationen.");
    case 11:
        return QStringLiteral(
            "Invalid exe fil (non-Microsoft Win32 .exe eller fejl i .exe image).");
    case 26:
        return QStringLiteral("Der opstod en \"sharing violation\".");
    case 27:
        return QStringLiteral("Filnavnsassociatonen er ukomplet eller invalid");
    case 28:
        return QStringLiteral(
            "\"DDE transaction\" kunne ikke udføres fordi \"the request timed out\".");
    case 29:
        return QStringLiteral("\"DDE transaction\" mislykkedes.");
    case 30:
        return QStringLiteral("Den \"Dynamic Data Exchange (DDE) transaction\" kunne ikke "
                              "fuldføres\rfordi andre \"DDE transactions\" skulle udføres.");
    case 31:
        return QStringLiteral("Der er ikke associeret noget program til givne filefternavn.\r"
                              "Der er muligvist valgt: For redigering.\r"
                              "Der skal muligvist vælges: For kørsel.");
    case 32:
        return QStringLiteral("Det specificerede \"dynamic-link library (DLL)\" blev ikke fundet.");
    default:
        return QStringLiteral("Meningsløs operation eller ukendt fejl.");
    }
}

void StartupRegistration::startProgTimerTimer() {
    // Counting every tick bounds the wait at kMaxTicks ticks of kIntervalMs each.
    ++SPtimerCount;
    if (!SPtimerFilename.isEmpty() && QFileInfo(SPtimerFilename).isFile()) {
        // The timer stops before registering, so the found shortcut is handled once.
        startProgTimer->stop();
        SPtimerCount = 0;
        registerShortcut();
    } else if (SPtimerCount >= kMaxTicks) {
        SPtimerCount = 0;
        startProgTimer->stop();
        dialogs_.inform(kFailed);
    }
}

void StartupRegistration::registerShortcut() {
    const QString folder = paths_.startupFolder;
    // A fresh desktop often has no autostart folder yet; it is ours to create.
    if (folder.isEmpty() || !platform::makeFolder(folder)) {
        dialogs_.inform(QStringLiteral("Startup-mappen kunne ikke findes.\r"));
        return;
    }
    // The start-up entry keeps the file name of the script's output.
    const QString target = QDir(folder).filePath(QFileInfo(SPtimerFilename).fileName());
    // A dangling symbolic link counts as an entry too, since exists follows links and would miss
    // it. An existing entry means this press removes the registration.
    if (QFileInfo::exists(target) || QFileInfo(target).isSymLink()) {
        if (!QFile::remove(target)) {
            dialogs_.inform(kFailed);
            return;
        }
        // removed is emitted only once the file is really gone.
        emit removed();
        dialogs_.inform(QStringLiteral("Programmet blev fjernet som StartUp-program."));
        return;
    }
    // Read with a bound and written atomically, so a full disk never leaves
    // half a shortcut in the start-up folder.
    QByteArray shortcut;
    if (storage::readFileBytes(SPtimerFilename, shortcut, storage::kMaxTextFileBytes) !=
            storage::ReadStatus::Ok ||
        !storage::replaceFile(target, shortcut)) {
        dialogs_.inform(kFailed);
        return;
    }
    // The signal carries the start-up folder path, which the dialog keeps as startProgFilename.
    emit added(target);
    dialogs_.inform(QStringLiteral("Programmet er indført som StartUp-program."));
}

#include "moc_startupregistration.cpp"
