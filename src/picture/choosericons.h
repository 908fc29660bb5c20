#pragma once

#include <QIcon>

// The pictures of the chooser's own commands, drawn by us; the desktop's icon
// theme is used where it has one that fits.
namespace picture {

enum class ChooserIcon { Hent, VaelgAlt, Fremstil };

QIcon chooserIcon(ChooserIcon which);

} // namespace picture
