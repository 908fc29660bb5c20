#include "programstart.h"

#include "commandline.h"
#include "imagepic/longoperation.h"
#include "info/dialogs.h"
#include "info/infoform.h"
#include "installcheck.h"
#include "mainform.h"
#include "picture/bilform.h"
#include "platform/platform.h"
#include "settings/optform.h"
#include "storage/userfolders.h"
#include "toolkit/application.h"
#include "toolkit/busycursor.h"
#include "toolkit/icons.h"
#include "toolkit/messagebox.h"

#include <QLibraryInfo>
#include <QLocale>
#include <QTimer>
#include <QTranslator>
#include <cstdio>

namespace {

// Reports on standard output whether the program files were found, then ends
// the run with 0 (all there) or 1.
void reportInstallCheck(const QString& programDir) {
    const QStringList missing = missingProgramFiles(programDir);
    if (missing.isEmpty())
        std::printf("Programfilerne er fundet i %s\n", qPrintable(programDir));
    else
        std::printf("Programfiler mangler i %s: %s\n", qPrintable(programDir),
                    qPrintable(missing.join(QStringLiteral(", "))));
    QCoreApplication::exit(missing.isEmpty() ? 0 : 1);
}

} // namespace

int runProgram(int argc, char** argv) {
    QCoreApplication::setApplicationName(QStringLiteral("zunKontakter"));
    QCoreApplication::setApplicationVersion(QStringLiteral(ZK_VERSION));
    if (const CommandLine early = readEarlyCommandLine(argc, argv); early.exitNow)
        return early.exitCode;
    toolkit::Application app(argc, argv);
    const CommandLine commandLine = readCommandLine();
    if (commandLine.exitNow)
        return commandLine.exitCode;
    toolkit::nameProgram();
    // The paint control's long operations show the wait cursor.
    setLongOperationHook(toolkit::setBusy);
    QApplication::setWindowIcon(toolkit::programIcon());
    // The toolkit's own texts (file dialog, message box buttons) in Danish too.
    QTranslator danish;
    if (danish.load(QLocale(QLocale::Danish), QStringLiteral("qtbase"), QStringLiteral("_"),
                    QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&danish);

    const QString brugernavn = platform::userName();
    storage::UserFolders folders;
    try {
        folders =
            storage::makeUserFolders(platform::dataRoot(), platform::programDir(), brugernavn);
    } catch (const storage::FolderError& e) {
        toolkit::showErrorBox(nullptr, QString::fromStdString(e.what()));
        return 1;
    }

    // The windows of the run, each made once, in this order; all but the main
    // window stay hidden until called.
    info::ModalDialogs dialogs;
    Tmainform mainform(folders, brugernavn, dialogs);
    dialogs.makeWindows(&mainform);
    auto* chooser = new TBilForm(folders.ProgramDir, dialogs, &mainform);
    mainform.setPictureChooser(chooser);
    auto* help = new info::Tinfoform(folders.ProgramDir, folders.OptMappe, dialogs, &mainform);
    mainform.setHelpWindow(help);
    chooser->setHelpWindow(help);
    auto* options = new Toptform(mainform, &mainform);
    mainform.setUserOptions(options);
    mainform.setOptionsWindow(options);

    // An open help window keeps its place for the next run too.
    QObject::connect(&app, &QApplication::aboutToQuit, help, [help] {
        if (help->isVisible())
            help->GemOpt();
    });

    mainform.show();
    if (commandLine.checkInstall)
        QTimer::singleShot(0, &app, [dir = folders.ProgramDir] { reportInstallCheck(dir); });
    return app.exec();
}
