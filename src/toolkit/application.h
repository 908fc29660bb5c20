#pragma once

#include <QApplication>

namespace toolkit {

// The application object. Its notify() is the program's general error handler:
// an exception that nothing else caught is shown in a message box with its
// text, and the program goes on.
class Application : public QApplication {
    Q_OBJECT
public:
    Application(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

// Shows `text` the way the general error handler does (also usable directly).
void reportError(const QString& text);
// The text shown for an error that carries no text of its own.
QString unknownErrorMessage();

// The program's name as people read it: the tray icon's hint and the title of
// the toolkit's own message boxes.
QString programTitle();

// Names the program where the desktop shows it: the application name (the
// task bar's window class) and its desktop entry. No display name is set, as
// Qt would append it to every window's title.
void nameProgram();

} // namespace toolkit
