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
    // The fills and the spray paint with the brush alone; the filled figures
    // outline with the pen and fill with the brush; the text's shadow, the
    // fill up to a border in the pen colour and the patterns' colour runs
    // take both.
    static const std::map<int, ToolColours> table = {
        {0, ToolColours::None},         {100, ToolColours::None},
        {101, ToolColours::None},       {20, ToolColours::Brush},
        {22, ToolColours::Brush},       {4, ToolColours::PenAndBrush},
        {6, ToolColours::PenAndBrush},  {8, ToolColours::PenAndBrush},
        {10, ToolColours::PenAndBrush}, {21, ToolColours::PenAndBrush},
        {32, ToolColours::PenAndBrush}, {34, ToolColours::PenAndBrush},
        {40, ToolColours::PenAndBrush}, {102, ToolColours::PenAndBrush},
    };
    if (const auto it = table.find(nr); it != table.end())
        return it->second;
    return nr >= 50 && nr < 100 ? ToolColours::PenAndBrush : ToolColours::Pen;
}

bool usesSetting(int nr, const QString& name) {
    static const QList<int> arrows = {33, 34}, filled = {4, 6, 8, 10, 20, 21}, rounded = {5, 6},
                            polygons = {9, 10}, spray = {22}, frame = {30}, special = {31, 32};
    static const std::map<QString, const QList<int>*> onlyFor = {
        {"PilHojde", &arrows},        {"PilBredde", &arrows},    {"PilHak", &arrows},
        {"BrushStyle", &filled},      {"RoundB", &rounded},      {"RoundH", &rounded},
        {"PolyAntal", &polygons},     {"SprayRadius", &spray},   {"SprayProcent", &spray},
        {"BorderTop", &frame},        {"BorderBottom", &frame},  {"BorderLeft", &frame},
        {"BorderRight", &frame},      {"BorderCount", &frame},   {"BorderSpace", &frame},
        {"RamArt", &special},         {"RamBredde", &special},   {"RamDybde", &special},
        {"RamRifleBredde", &special}, {"RamFarveLys", &special}, {"RamFarveSkygge", &special},
    };
    const auto it = onlyFor.find(name);
    return it == onlyFor.end() || it->second->contains(nr);
}

} // namespace pictureeditor
