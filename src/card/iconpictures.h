#pragma once

#include <QPixmap>
#include <QString>

// The card's icon list: twelve 32×32 pictures of our own drawing that mark the
// card's fields. Index -1 (or any index outside the list) means no picture.
namespace card {

constexpr int kIconCount = 12;
constexpr int kIconSize = 32;
constexpr int kNoPicture = -1;

// The picture at `index`; a null pixmap for no picture.
QPixmap iconPicture(int index);

// The caption of the icon menu item that chooses picture `index`
// ("Uden billede" for -1).
QString iconCaption(int index);

} // namespace card
