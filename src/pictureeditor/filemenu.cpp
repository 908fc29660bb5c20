/*
 * Adds the editor's Fil menu: opening and saving a picture through the injected file dialog, and
 * the OK and Annuller commands that call `finish` with true or false. Failed loads and saves are
 * reported with a message through the context's dialogs.
 */
#include "editordialogs.h"
#include "editormenus.h"
#include "imagepic/imagepic.h"
#include "info/dialogs.h"
#include "toolkit/action.h"

#include <QMainWindow>
#include <QMenuBar>

namespace pictureeditor {

namespace {

void openPicture(const EditorContext& c) {
    const QString file = c.editorDialogs.askFileName(c.window, false);
    // An empty name means the user cancelled, so nothing is loaded.
    if (file.isEmpty())
        return;
    // A failed load leaves the component empty; the undo point it opened
    // over a shown picture brings that picture back.
    const bool hadPicture = !c.pic.Picture().Empty();
    if (!c.pic.LoadBitmap(file)) {
        if (hadPicture)
            c.pic.Undo();
        c.dialogs.inform(
            QStringLiteral("Billedet kunne ikke hentes.\rFilen skal være et billede af "
                           "typen jpg, bmp eller ico; typen læses efter det første "
                           "punktum i filnavnet."));
    }
}

void savePicture(const EditorContext& c) {
    const QString file = c.editorDialogs.askFileName(c.window, true);
    // A cancelled save dialog does nothing.
    if (file.isEmpty())
        return;
    // A failed save only shows the message, and the editor stays open.
    if (!c.pic.SaveBitmap(file))
        c.dialogs.inform(
            QStringLiteral("Billedet kunne ikke gemmes.\rFilnavnet skal have typen jpg, "
                           "bmp eller ico efter det første punktum (fx \"foto.jpg\"), "
                           "og mappen skal kunne skrives i."));
}

} // namespace

void addFileMenu(const EditorContext& c, const std::function<void(bool ok)>& finish) {
    QMenu* m = c.window->menuBar()->addMenu(QStringLiteral("&Fil"));
    c.command(m, "aAabn", QStringLiteral("Åbn billede…"),
              QStringLiteral("Hent et billede fra disk: Ctrl+O"),
              QKeySequence(Qt::CTRL | Qt::Key_O), [c] { openPicture(c); });
    c.command(m, "aGemSom", QStringLiteral("Gem billede som…"),
              QStringLiteral("Gem billedet som jpg, bmp eller ico: Ctrl+S"),
              QKeySequence(Qt::CTRL | Qt::Key_S), [c] { savePicture(c); });
    m->addSeparator();
    c.command(m, "aOK", QStringLiteral("OK"),
              QStringLiteral("Luk og brug det redigerede billede: Ctrl+Enter"),
              QKeySequence(Qt::CTRL | Qt::Key_Return), [finish] { finish(true); });
    c.command(m, "aAnnuller", QStringLiteral("Annuller"),
              QStringLiteral("Luk uden at bruge ændringerne"), QKeySequence(),
              [finish] { finish(false); });
}

} // namespace pictureeditor
