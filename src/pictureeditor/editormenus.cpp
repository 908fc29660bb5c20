#include "editormenus.h"

#include <QMainWindow>

namespace pictureeditor {

void addEditorMenus(const EditorContext& c, const std::function<void(bool ok)>& finish) {
    addFileMenu(c, finish);
    addEditMenu(c);
    addViewMenu(c);
}

} // namespace pictureeditor
