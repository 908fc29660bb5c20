#include "editortools.h"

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

} // namespace pictureeditor
