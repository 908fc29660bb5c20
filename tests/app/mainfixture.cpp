/*
 * Runs a real Tmainform on folders made inside the fixture's Sandbox, with ScriptedDialogs
 * standing in for the user. box, dialogs and folders are declared before form, so they exist when
 * the constructor creates the window. The destructor closes cards and the window while those
 * members are still alive. The helpers act through the window's own widgets: typing, mouse clicks
 * on list rows, and running update handlers.
 */
#include "mainfixture.h"

#include "app/cardwindows.h"
#include "app/contactpanel.h"
#include "platform/platform.h"
#include "toolkit/action.h"
#include "toolkit/listbox.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QTest>

MainFixture::MainFixture() {
    // The program folder is "Program" inside the sandbox, and the user is "bruger1"; restart()
    // reuses the same folders.
    folders = storage::makeUserFolders(platform::dataRoot(), box.path() + "/Program", "bruger1");
    form = std::make_unique<Tmainform>(folders, "bruger1", dialogs);
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
}

// Skipped when form is null.
MainFixture::~MainFixture() {
    if (form)
        closeForm();
}

void MainFixture::closeForm() {
    // Cards are closed first, and the pending events run, before the main window closes.
    for (QMdiSubWindow* card : form->cardWindows->cards())
        card->close();
    QCoreApplication::processEvents();
    form->close();
}

void MainFixture::restart() {
    closeForm();
    // As a program started again: the old window is gone before the new one opens its files.
    form.reset();
    form = std::make_unique<Tmainform>(folders, "bruger1", dialogs);
    form->show();
}

void MainFixture::typeName(const QString& name) {
    form->panel->navnEdit->setFocus();
    // selectAll makes the typed text replace whatever the field held.
    form->panel->navnEdit->selectAll();
    QTest::keyClicks(form->panel->navnEdit, name);
}

void MainFixture::clickItem(int index) {
    toolkit::ListBox* box = form->panel->Kontaktliste;
    // The row's rectangle on screen; the click lands at its centre inside the viewport, as a real
    // mouse click would.
    const QRect r = box->visualRect(box->model()->index(index, 0));
    QTest::mouseClick(box->viewport(), Qt::LeftButton, {}, r.center());
}

void MainFixture::doubleClickItem(int index) {
    toolkit::ListBox* box = form->panel->Kontaktliste;
    const QRect r = box->visualRect(box->model()->index(index, 0));
    // A single click comes before the double-click, as it does with a real mouse, so the row is
    // selected first.
    QTest::mouseClick(box->viewport(), Qt::LeftButton, {}, r.center());
    QTest::mouseDClick(box->viewport(), Qt::LeftButton, {}, r.center());
}

void MainFixture::updateActions() {
    // Queues the update request, then runs pending events so the handlers run before returning.
    toolkit::requestActionUpdate();
    QCoreApplication::processEvents();
}

QStringList MainFixture::shownCaptions() const {
    QStringList list;
    for (int i = 0; i < form->panel->Kontaktliste->count(); ++i)
        list << form->panel->Kontaktliste->caption(i);
    return list;
}

QByteArray MainFixture::listFile() const {
    return readFile(folders.KontaktMappe + "kontakter.txt");
}
