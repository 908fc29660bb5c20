/*
 * Maps a tool number to its cursor number and to the Danish and English captions of the undo point
 * that running the tool on the focus opens, by searching a fixed table.
 */
#include "tooltable.h"

#include <iterator>

namespace {

// One shared string pair serves every rectangle-shaped tool, another every elliptic one.
const char kRekt[] = "Annuller rektangel", kRektEn[] = "Undo rectangle";
const char kElip[] = "Annuller ellipse", kElipEn[] = "Undo elipse";

// A null Dansk means the tool opens no undo point on the focus; the numbers have gaps, so the
// table is searched rather than indexed.
const ToolInfo kTools[] = {
    {0, 4, nullptr, nullptr},
    {1, 5, nullptr, nullptr},
    {2, 6, nullptr, nullptr},
    {3, 7, kRekt, kRektEn},
    {4, 9, kRekt, kRektEn},
    {5, 28, kRekt, kRektEn},
    {6, 29, kRekt, kRektEn},
    {7, 8, kElip, kElipEn},
    {8, 10, kElip, kElipEn},
    {9, 11, nullptr, nullptr},
    {10, 12, nullptr, nullptr},
    {20, 13, nullptr, nullptr},
    {21, 14, nullptr, nullptr},
    {22, 31, "Annuller spray", "Undo spray"},
    {30, 36, "Annuller ramme", "Undo border"},
    {31, 25, "Annuller special ramme", "Undo special border"},
    {32, 27, "Annuller special ramme", "Undo special border"},
    {33, 34, "Annuller pil", "Undo arrow"},
    {34, 35, "Annuller pil", "Undo arrow"},
    {40, 30, "Annuller tekst", "Undo text"},
    {50, 33, nullptr, nullptr},
    {60, 16, kRekt, kRektEn},
    {61, 17, kRekt, kRektEn},
    {62, 18, kRekt, kRektEn},
    {63, 20, kRekt, kRektEn},
    {64, 23, kRekt, kRektEn},
    {65, 22, kRekt, kRektEn},
    {70, 19, kElip, kElipEn},
    {71, 21, kElip, kElipEn},
    {80, 24, kElip, kElipEn},
    {100, 15, nullptr, nullptr},
    {101, 38, nullptr, nullptr},
    {102, 39, nullptr, nullptr},
};

} // namespace

// The first entry with a matching number wins and an unknown number gives nullptr; the pointer
// refers to static storage, so it stays valid for the whole run.
const ToolInfo* FindTool(int toolNr) {
    for (const ToolInfo& t : kTools)
        if (t.ToolNr == toolNr)
            return &t;
    return nullptr;
}
