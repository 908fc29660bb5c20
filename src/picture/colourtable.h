#pragma once

#include "imagepic/colorref.h"

#include <QIcon>
#include <QString>
#include <optional>

// The twenty background colours of the picture chooser. The index is the
// position in the colour menu and the number a card stores for its contact.
namespace picture {

constexpr int kColourCount = 20;

struct TableColour {
    const char* item;    // the menu item's name, m01 to m20
    const char* caption; // Danish
    int r, g, b;
};

// The table, in menu order.
const TableColour& tableColour(int index);

// The colour of `index`; any index outside the table has no colour.
std::optional<TColor> colourValue(int index);

// The swatch of `index`, our own drawing: a framed square of the colour. An
// index outside the table gives a null icon (no picture).
QIcon colourSwatch(int index);

} // namespace picture
