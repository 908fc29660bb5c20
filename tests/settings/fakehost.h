/*
 * Implements OptionsHost for the options dialog tests, with paths built under a given folder, a
 * fixed user name and public fields in place of main-window state. Each call from the dialog
 * leaves its effect where a test can read it. The actions, window and scripted dialog answers it
 * hands out are its own members, so they live as long as the host.
 */
#pragma once

#include "scripteddialogs.h"
#include "settings/optionshost.h"

#include <QAction>
#include <QWidget>

// The main window as the options dialog sees it, with what a test needs to look at.
class FakeHost : public OptionsHost {
public:
    explicit FakeHost(const QString& folder)
        : programDir_(folder + "/Program/"), optMappe_(folder + "/Egenskaber/") {}

    QString ProgramDir() const override { return programDir_; }
    QString OptMappe() const override { return optMappe_; }
    QString brugernavn() const override { return QStringLiteral("bruger1"); }
    QString DesignName() const override { return design; }
    void setDesignName(const QString& name) override { design = name; }
    void gemOpt() override { ++gemOptCalls; }
    // The getters are const but must return non-const pointers, hence the const_cast on members.
    QAction* sletAllePermanentAction() const override { return const_cast<QAction*>(&permanent); }
    QAction* sletAlleItemsAction() const override { return const_cast<QAction*>(&items); }
    void setHintLine(bool shown) override { hintLine = shown; }
    info::Dialogs& dialogs() const override { return answers; }
    QList<QWidget*> hintWindows() const override { return {const_cast<QWidget*>(&mainWindow)}; }

    QString design = QStringLiteral("Windows10 Clear Day");
    int gemOptCalls = 0;
    bool hintLine = true;
    QAction permanent{QStringLiteral("Slet alle kontakter")};
    QAction items{QStringLiteral("Slet alle kontakter")};
    QWidget mainWindow;
    mutable ScriptedDialogs answers;

private:
    QString programDir_;
    QString optMappe_;
};
