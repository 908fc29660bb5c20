#include "editortools.h"

#include <map>

namespace pictureeditor {

const QList<ToolGroup>& toolGroups() {
    static const QList<ToolGroup> groups = {
        {"Markering",
         SettingsPage::Markering,
         {{0, "Markér område"}, {101, "Frihåndsmarkering"}, {100, "Aflæs farve"}}},
        {"Tegning",
         SettingsPage::Tegning,
         {{1, "Blyant"}, {102, "Redigeringsblyant"}, {2, "Linje"}, {33, "Pil"}, {34, "Fyldt pil"}}},
        {"Figurer",
         SettingsPage::Figurer,
         {{3, "Rektangel"},
          {4, "Fyldt rektangel"},
          {5, "Afrundet rektangel"},
          {6, "Fyldt afrundet rektangel"},
          {7, "Ellipse"},
          {8, "Fyldt ellipse"},
          {9, "Polygon"},
          {10, "Fyldt polygon"}}},
        {"Udfyldning",
         SettingsPage::Udfyldning,
         {{20, "Udfyld flade"}, {21, "Udfyld til kant"}, {22, "Spray"}}},
        {"Rammer",
         SettingsPage::Rammer,
         {{30, "Ramme"}, {31, "Specialramme"}, {32, "Fyldt specialramme"}}},
        {"Tekst", SettingsPage::Tekst, {{40, "Tekst"}}},
        {"Mønstre",
         SettingsPage::Moenstre,
         {{50, "Falmende streg"},
          {60, "Prikker"},
          {61, "Streger"},
          {62, "Rektangler"},
          {63, "Zoomende rektangler"},
          {64, "Rektangelvifte"},
          {65, "Funktionskurver"},
          {70, "Ellipser"},
          {71, "Zoomende ellipser"},
          {80, "Cirkelvifte"}}},
    };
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
