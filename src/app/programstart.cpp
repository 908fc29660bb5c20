#include "programstart.h"

#include "toolkit/application.h"
#include "toolkit/icons.h"

int runProgram(int argc, char** argv) {
    toolkit::Application app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("zunKontakter"));
    QApplication::setApplicationDisplayName(QStringLiteral("zun Kontakter"));
    QApplication::setWindowIcon(toolkit::programIcon());
    return 0;
}
