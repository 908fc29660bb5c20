/*
 * Holds the twenty background colours in menu order and answers by index with the record itself,
 * its TColor, or a framed swatch icon. colourValue and colourSwatch check the index and return an
 * empty result outside 0 to 19. tableColour uses at() instead, which throws std::out_of_range for
 * such an index.
 */
#include "colourtable.h"

#include <QPainter>
#include <QPixmap>
#include <array>

namespace picture {
namespace {

const std::array<TableColour, kColourCount> kColours{{
    {"m01", "Beige", 192, 192, 128},   {"m02", "Bleggrøn", 192, 220, 192},
    {"m03", "Blå", 0, 0, 155},         {"m04", "Blågrøn", 0, 192, 192},
    {"m05", "Grå", 160, 160, 160},     {"m06", "Grøn", 0, 128, 0},
    {"m07", "Gul", 255, 255, 0},       {"m08", "Himmelblå", 166, 202, 240},
    {"m09", "Hvid", 255, 255, 255},    {"m10", "Karry", 192, 192, 0},
    {"m11", "Kastanje", 128, 0, 0},    {"m12", "Lysblå", 0, 128, 255},
    {"m13", "Lysbrun", 192, 128, 0},   {"m14", "Mørkblå", 0, 0, 128},
    {"m15", "Mørkgrå", 128, 128, 128}, {"m16", "Oliven", 128, 128, 0},
    {"m17", "Orange", 255, 128, 0},    {"m18", "Rød", 255, 0, 0},
    {"m19", "Sølvgrå", 192, 192, 192}, {"m20", "Turkis", 0, 128, 128},
}};

bool inTable(int index) {
    return index >= 0 && index < kColourCount;
}

// A 16x16 square of the colour with a dark frame and a light inner edge, so
// white and pale swatches stand out on any background.
QPixmap swatchPixmap(const TableColour& f, int side) {
    QPixmap pm(side, side);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setPen(QColor(0x40, 0x40, 0x40));
    p.setBrush(QColor(f.r, f.g, f.b));
    // With a 1-pixel pen, the outer frame covers pixels 1 to side-2 and the inner edge covers 2 to
    // side-3. At side 16 that is 1 to 14 and 2 to 13, leaving the outermost ring transparent.
    p.drawRect(1, 1, side - 3, side - 3);
    p.setPen(QColor(255, 255, 255, 110));
    p.setBrush(Qt::NoBrush);
    p.drawRect(2, 2, side - 5, side - 5);
    return pm;
}

} // namespace

const TableColour& tableColour(int index) {
    return kColours.at(size_t(index));
}

std::optional<TColor> colourValue(int index) {
    if (!inTable(index))
        return std::nullopt;
    const TableColour& f = kColours[size_t(index)];
    return rgbColor(f.r, f.g, f.b);
}

QIcon colourSwatch(int index) {
    if (!inTable(index))
        return QIcon();
    QIcon icon;
    // One pixmap per size lets QIcon pick a sharp one for 16, 24 or 32-pixel menus instead of
    // scaling a single image.
    for (int side : {16, 24, 32})
        icon.addPixmap(swatchPixmap(kColours[size_t(index)], side));
    return icon;
}

} // namespace picture
