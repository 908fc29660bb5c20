#include "programstart.h"

#include "info/infform.h"
#include "info/spform.h"
#include "mainform.h"
#include "platform/platform.h"
#include "storage/userfolders.h"
#include "toolkit/application.h"
#include "toolkit/icons.h"
#include "toolkit/messagebox.h"

int runProgram(int argc, char** argv) {
    toolkit::Application app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("zunKontakter"));
    QApplication::setApplicationDisplayName(QStringLiteral("zun Kontakter"));
    QApplication::setWindowIcon(toolkit::programIcon());

    const QString brugernavn = platform::userName();
    storage::UserFolders folders;
    try {
        folders =
            storage::makeUserFolders(platform::dataRoot(), platform::programDir(), brugernavn);
    } catch (const storage::FolderError& e) {
        toolkit::showErrorBox(nullptr, QString::fromStdString(e.what()));
        return 1;
    }

    // The windows of the run, each made once, in this order.
    Tmainform mainform(folders, brugernavn);
    new info::Tinfform(&mainform);
    new info::Tspform(&mainform);

    mainform.show();
    return app.exec();
}
