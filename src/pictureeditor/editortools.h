#pragma once

#include "imagepic/tools/tooltable.h"

#include <QList>
#include <QString>

// The editor's tools as a person meets them: groups in the tool bar, each
// tool with its Danish name (the tooltip) and the settings page of its group.
// The tools, their names and groups come from the paint component's tool
// table; the icons are drawn by toolIcon().
namespace pictureeditor {

// The settings page a group shows in the side panel.
enum class SettingsPage { Markering, Tegning, Figurer, Udfyldning, Rammer, Tekst, Moenstre };

struct EditorTool {
    int Nr;
    const char* Navn;
};

struct ToolGroup {
    const char* Navn;
    SettingsPage Side;
    QList<EditorTool> Tools;
};

const QList<ToolGroup>& toolGroups();
// The group of tool `nr`, or nullptr for a number the editor does not offer.
const ToolGroup* groupOf(int nr);
// The Danish name of tool `nr` ("" for an unknown one).
QString toolName(int nr);

// Which of the two colours tool `nr` paints with (its tool row says).
using ToolColours = ::ToolColours;
ToolColours toolColours(int nr);

// Whether tool `nr` uses the settings row `name` of its page: some rows
// serve only the tools whose row names them (arrow heads only the arrows).
bool usesSetting(int nr, const QString& name);

} // namespace pictureeditor
