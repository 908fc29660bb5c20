#pragma once

#include <QList>
#include <QString>

class QAction;
class QWidget;
namespace info {
class Dialogs;
}

// What the options dialog needs of the main window.
class OptionsHost {
public:
    virtual ~OptionsHost() = default;

    virtual QString ProgramDir() const = 0;
    virtual QString OptMappe() const = 0;
    virtual QString brugernavn() const = 0;

    // The visual style's name, stored in the main window's own settings file.
    virtual QString DesignName() const = 0;
    virtual void setDesignName(const QString& name) = 0;
    // Writes the main window's settings file.
    virtual void gemOpt() = 0;

    // The main window's two delete-all commands, for the dialog's buttons.
    virtual QAction* sletAllePermanentAction() const = 0;
    virtual QAction* sletAlleItemsAction() const = 0;
    // The commands that import and export contacts (and the one that sets up
    // the sync), for buttons of their own.
    virtual QList<QAction*> exchangeActions() const { return {}; }

    // The questions and messages of the dialog and of the start-up registration.
    virtual info::Dialogs& dialogs() const = 0;

    // Hint mode 0: the status line shows the current hint; otherwise it is hidden.
    virtual void setHintLine(bool shown) = 0;
    // The windows whose tooltips follow the hint mode besides the dialog itself:
    // the main window, the help window and the picture chooser.
    virtual QList<QWidget*> hintWindows() const = 0;
};
