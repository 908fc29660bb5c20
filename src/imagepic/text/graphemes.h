#pragma once

#include <QString>
#include <QStringList>

// The characters of a text as a user sees them: a letter with its combining
// marks, or a character outside the 16-bit range, stays one piece. The
// writers that place or count characters one at a time use these pieces, so
// they never split what the font must draw as one.
QStringList graphemes(const QString& text);
