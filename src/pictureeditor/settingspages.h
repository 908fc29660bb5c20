#pragma once

#include "imagepic/imagedraw.h"
#include "settingsform.h"

class TImagePic;

namespace pictureeditor {

// A number row bound to one field of the drawing settings.
inline void drawNumber(SettingsForm& f, const char* name, const QString& label, int min, int max,
                       DrawSettings& d, int DrawSettings::*field) {
    f.number(
        name, label, min, max, [&d, field] { return d.*field; },
        [&d, field](int v) { d.*field = v; });
}

// The rows of each settings page, bound to the paint component.
void fillMarkering(SettingsForm& f, TImagePic& pic);
void fillTegning(SettingsForm& f, TImagePic& pic);
void fillFigurer(SettingsForm& f, TImagePic& pic);
void fillUdfyldning(SettingsForm& f, TImagePic& pic);
void fillRammer(SettingsForm& f, TImagePic& pic);
void fillTekst(SettingsForm& f, TImagePic& pic);
void fillMoenstre(SettingsForm& f, TImagePic& pic);
// What holds for every tool: the colour rule, the elliptic clip, moving.
void fillFaelles(SettingsForm& f, TImagePic& pic);

} // namespace pictureeditor
