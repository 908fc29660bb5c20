#pragma once

#include <QString>

// The options dialog's settings file "optUnit.txt" in the user's settings
// folder: five lines in the program's text-file convention, their meaning
// given by position.
//
//   0 trayCheck          "1" ticked, "0" not
//   1 minimerCheck       "1" ticked, "0" not
//   2 startProgFilename  the registered start-up shortcut, or empty
//   3 hintBox            the chosen hint mode, "0", "1" or "2"
//   4 askCheck           "1" ticked, "0" not
struct OptUnit {
    // The values at design; they stand wherever the file says nothing.
    bool trayCheck = true;
    bool minimerCheck = false;
    QString startProgFilename;
    // -1 means no item chosen, which counts as "Vis ikke hints".
    int hintBox = 1;
    bool askCheck = true;
};

// The file inside `OptMappe`, which ends with '/'.
QString optUnitPath(const QString& OptMappe);

// Reads `path` over `opt`, line by line in the order of the table. The first
// line that is missing or not a whole number ends the reading: what was read
// before it stays, the later values keep what `opt` held, and
// startProgFilename becomes empty. A missing file leaves `opt` as it is, and
// so does one that cannot be read, whose message then goes to *failure.
void readOptUnit(const QString& path, OptUnit& opt, QString* failure = nullptr);

// Replaces the file with the five lines; throws storage::FileError on failure.
void writeOptUnit(const QString& path, const OptUnit& opt);
