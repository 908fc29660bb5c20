#pragma once

#include "app/mainform.h"
#include "sandbox.h"
#include "scripteddialogs.h"
#include "storage/userfolders.h"

#include <memory>

// A main window on a throw-away data root, driven as a user would.
struct MainFixture {
    MainFixture();
    ~MainFixture();

    // Closes the window (saving its settings) and starts a new one on the same data.
    void restart();
    // Closes the window as a test ends: open cards go as they are, unasked.
    void closeForm();

    void typeName(const QString& name);
    void clickItem(int index);
    void doubleClickItem(int index);
    // Runs the idle-time update handlers now.
    void updateActions();
    QString kontakter() const { return folders.KontaktMappe; }
    QByteArray listFile() const;
    // The captions the contact list shows, top to bottom.
    QStringList shownCaptions() const;

    Sandbox box;
    ScriptedDialogs dialogs;
    storage::UserFolders folders;
    std::unique_ptr<Tmainform> form;
};
