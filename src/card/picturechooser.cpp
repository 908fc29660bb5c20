/*
 * Holds one process-wide PictureChooser pointer, null until setCurrent replaces it.
 */
#include "picturechooser.h"

namespace {
PictureChooser* theChooser = nullptr;
}

PictureChooser* PictureChooser::current() {
    return theChooser;
}

void PictureChooser::setCurrent(PictureChooser* chooser) {
    theChooser = chooser;
}
