#include "programstart.h"

#include "info/infform.h"
#include "info/infoform.h"
#include "info/spform.h"
#include "mainform.h"
#include "picture/bilform.h"
#include "platform/platform.h"
#include "settings/optform.h"
#include "storage/userfolders.h"
#include "toolkit/application.h"
#include "toolkit/icons.h"
#include "toolkit/messagebox.h"

#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

int runProgram(int argc, char** argv) {
    toolkit::Application app(argc, argv);
    toolkit::nameProgram();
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
    Tmainform mainform(folders, brugernavn);
    new info::Tinfform(&mainform);
    new info::Tspform(&mainform);
    auto* chooser = new TBilForm(folders.ProgramDir, &mainform);
    PictureChooser::setCurrent(chooser);
    mainform.setPictureChooser(chooser);
    auto* help = new info::Tinfoform(folders.ProgramDir, folders.OptMappe, &mainform);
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
    return app.exec();
}
