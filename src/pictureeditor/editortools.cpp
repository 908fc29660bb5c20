/*
 * Turns the paint component's tool table into the editor's groups and answers questions about
 * single tools. toolGroups walks kFamilies in order and, for each family, picks the table's rows
 * of that family, so a tool whose family is not in kFamilies appears in no group. groupOf and
 * toolName search these groups linearly, while toolColours and usesSetting ask the table directly
 * through FindTool.
 */
#include "editortools.h"

#include "imagepic/tools/tooltable.h"

#include <map>

namespace pictureeditor {

namespace {

// The tool bar's groups in their order, each with its settings page.
struct Family {
    ToolFamily Id;
    const char* Navn;
    SettingsPage Side;
};

// The order of this array is the order of the groups in the tool bar.
constexpr Family kFamilies[] = {
    {ToolFamily::Markering, "Markering", SettingsPage::Markering},
    {ToolFamily::Tegning, "Tegning", SettingsPage::Tegning},
    {ToolFamily::Figurer, "Figurer", SettingsPage::Figurer},
    {ToolFamily::Udfyldning, "Udfyldning", SettingsPage::Udfyldning},
    {ToolFamily::Rammer, "Rammer", SettingsPage::Rammer},
    {ToolFamily::Tekst, "Tekst", SettingsPage::Tekst},
    {ToolFamily::Moenstre, "Mønstre", SettingsPage::Moenstre},
};

} // namespace

// Every tool of the component's table, in the table's order within its group.
const QList<ToolGroup>& toolGroups() {
    // The list is built once, on the first call; C++11 makes this static initialisation
    // thread-safe, and the returned reference stays valid for the rest of the program.
    static const QList<ToolGroup> groups = [] {
        QList<ToolGroup> all;
        for (const Family& f : kFamilies) {
            ToolGroup g{f.Navn, f.Side, {}};
            for (const ToolRow& t : AllTools())
                if (t.Family == f.Id)
                    g.Tools.append({t.ToolNr, t.Navn});
            all.append(g);
        }
        return all;
    }();
    return groups;
}

const ToolGroup* groupOf(int nr) {
    for (const ToolGroup& g : toolGroups())
        for (const EditorTool& t : g.Tools)
            if (t.Nr == nr)
                return &g;
    return nullptr;
}

QString toolName(int nr) {
    if (const ToolGroup* g = groupOf(nr))
        for (const EditorTool& t : g->Tools)
            if (t.Nr == nr)
                return QString::fromUtf8(t.Navn);
    return {};
}

ToolColours toolColours(int nr) {
    const ToolRow* tool = FindTool(nr);
    // An unknown tool number falls back to the pen colour.
    return tool ? tool->Colours : ToolColours::Pen;
}

bool usesSetting(int nr, const QString& name) {
    // The settings rows that serve only the tools naming them in their row.
    static const std::map<QString, ToolSetting> onlyFor = {
        {"PilHojde", ToolSetting::ArrowHead},
        {"PilBredde", ToolSetting::ArrowHead},
        {"PilHak", ToolSetting::ArrowHead},
        {"BrushStyle", ToolSetting::BrushStyle},
        {"RoundB", ToolSetting::RoundCorners},
        {"RoundH", ToolSetting::RoundCorners},
        {"PolyAntal", ToolSetting::PolygonCorners},
        {"SprayRadius", ToolSetting::Spray},
        {"SprayProcent", ToolSetting::Spray},
        {"BorderTop", ToolSetting::LineFrame},
        {"BorderBottom", ToolSetting::LineFrame},
        {"BorderLeft", ToolSetting::LineFrame},
        {"BorderRight", ToolSetting::LineFrame},
        {"BorderCount", ToolSetting::LineFrame},
        {"BorderSpace", ToolSetting::LineFrame},
        {"RamArt", ToolSetting::SpecialFrame},
        {"RamBredde", ToolSetting::SpecialFrame},
        {"RamDybde", ToolSetting::SpecialFrame},
        {"RamRifleBredde", ToolSetting::SpecialFrame},
        {"RamFarveLys", ToolSetting::SpecialFrame},
        {"RamFarveSkygge", ToolSetting::SpecialFrame},
    };
    // A name missing from the map serves every tool of the page. A listed name needs a known tool
    // that uses its setting, so "PilHak" counts only for tools using ToolSetting::ArrowHead.
    const auto it = onlyFor.find(name);
    if (it == onlyFor.end())
        return true;
    const ToolRow* tool = FindTool(nr);
    return tool && tool->Uses(it->second);
}

} // namespace pictureeditor
