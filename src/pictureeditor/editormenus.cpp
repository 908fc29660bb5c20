/*
 * Builds the editor's menu bar by adding each menu in a fixed order, which is the left-to-right
 * order on the bar. Only the help menu is defined here: a single F1 command that calls `help`.
 */
#include "editormenus.h"

#include "toolkit/action.h"

#include <QMainWindow>
#include <QMenuBar>

namespace pictureeditor {

void addEditorMenus(const EditorContext& c, const std::function<void(bool ok)>& finish,
                    const std::function<void()>& help) {
    addFileMenu(c, finish);
    addEditMenu(c, finish);
    addPictureMenu(c);
    addColourMenu(c);
    addMoveMenu(c);
    addViewMenu(c);
    addHelpMenu(c, help);
}

void addHelpMenu(const EditorContext& c, const std::function<void()>& help) {
    QMenu* m = c.window->menuBar()->addMenu(QStringLiteral("&Hjælp"));
    c.command(m, "aHjaelp", QStringLiteral("Hjælp til Rediger billede"),
              QStringLiteral("Vis hjælpesiden om billedbehandlingen: F1"), QKeySequence(Qt::Key_F1),
              help);
}

} // namespace pictureeditor
