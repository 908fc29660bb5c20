/*
 * Turns an exception that escapes any event handler into an error box so the program keeps
 * running, and supplies the names under which the desktop and the message boxes show the program.
 */
#include "application.h"

#include "messagebox.h"

#include <exception>

namespace toolkit {

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {}

bool Application::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        reportError(QString::fromStdString(e.what()));
    } catch (...) {
        reportError(unknownErrorMessage());
    }
    // Reached only after an exception was caught; the event then counts as not handled.
    return false;
}

QString unknownErrorMessage() {
    return QStringLiteral("Der opstod en ukendt fejl.");
}

void reportError(const QString& text) {
    // The box belongs to the active window, which may be none when no window of the program is
    // active.
    showErrorBox(QApplication::activeWindow(), text);
}

QString programTitle() {
    return QStringLiteral("zun Kontakter");
}

void nameProgram() {
    QApplication::setApplicationName(QStringLiteral("zunKontakter"));
    QGuiApplication::setDesktopFileName(QStringLiteral("zunKontakter"));
}

} // namespace toolkit

#include "moc_application.cpp"
