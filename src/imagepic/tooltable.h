#pragma once

#include <QString>

// What a tool number stands for: its cursor and the caption of the undo point
// that running it on the focus opens (empty when it opens none).
struct ToolInfo {
    int ToolNr;
    int CursorNr;
    const char* Dansk;
    const char* Engelsk;
};

// The entry of `toolNr`, or nullptr for a number outside the table.
const ToolInfo* FindTool(int toolNr);
