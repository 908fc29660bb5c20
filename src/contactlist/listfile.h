#pragma once

#include "reopenrec.h"
#include "storage/boundedread.h"

#include <QString>
#include <vector>

// The contact list file "kontakter.txt" in the contacts folder: four lines
// per entry, top entry first, in the program's text-file convention.
//
//   Caption   the text unchanged
//   Filnavn   the text unchanged
//   Favorit   "1" or "0"
//   Familie   "1" or "0"
//
// A list of n entries is exactly 4n lines; an empty list is an empty file.

// The file inside `KontaktMappe`, which ends with '/'.
QString listFilePath(const QString& KontaktMappe);

// Reads every entry of the file in file order. An incomplete trailing group is
// ignored and a flag that is no number reads as 0. `entries` is filled only
// when the status is Ok.
storage::ReadStatus readListFile(const QString& path, std::vector<TReopenRec>& entries);

// Replaces the file with the entries; throws storage::FileError on failure.
void writeListFile(const QString& path, const std::vector<TReopenRec>& entries);
