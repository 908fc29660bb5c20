#pragma once

#include "editorcontext.h"

#include <functional>

class QMenuBar;

namespace pictureeditor {

// The editor's menu bar, one menu per group of commands; `finish` ends the
// editor (true: "OK").
void addEditorMenus(const EditorContext& c, const std::function<void(bool ok)>& finish,
                    const std::function<void()>& help);

void addFileMenu(const EditorContext& c, const std::function<void(bool ok)>& finish);
// Esc without a marking ends the editor like "Annuller".
void addEditMenu(const EditorContext& c, const std::function<void(bool ok)>& finish);
void addPictureMenu(const EditorContext& c);
void addColourMenu(const EditorContext& c);
void addMoveMenu(const EditorContext& c);
void addViewMenu(const EditorContext& c);
// "Hjælp" opens the help window at the editor's page; none until `help` is set.
void addHelpMenu(const EditorContext& c, const std::function<void()>& help);

} // namespace pictureeditor
