#pragma once

#include <QStringList>

// The files the program needs in its program folder (the masks, the start-up
// script, a help page per topic) that are missing or unreadable there, by their
// path relative to the folder. `programDir` ends with '/'.
QStringList missingProgramFiles(const QString& programDir);
