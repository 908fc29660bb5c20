#pragma once

#include "kontaktinfo.h"

#include <QString>

// The files of one contact's folder. `mappe` is the contact's folder: the
// contacts folder joined with the contact's name, without a trailing separator.
//
//   kontaktfil.txt      27 lines: info1..info6, Label2..Label11, ikon1..ikon11
//   memo1.txt..memo5.txt  the whole text of Memo1..Memo5, no final line end
//   billedOpt.txt       2 lines: transparent flag, colour index of the chooser
//   kontaktbillede.bmp  the contact's picture (written by the picture chooser)
//
// Nothing here talks to the user: the callers show kFejlBesked on a failure.
namespace card {

inline const QString kKontaktfil = QStringLiteral("kontaktfil.txt");
inline const QString kBilledOpt = QStringLiteral("billedOpt.txt");
inline const QString kKontaktbillede = QStringLiteral("kontaktbillede.bmp");
// memo1.txt for index 0 up to memo5.txt for index 4.
QString memoFilnavn(int index);
QString filIMappe(const QString& mappe, const QString& filnavn);

// What a failed read or save tells the user.
inline const QString kFejlBesked =
    QStringLiteral("Der opstod en fejl.\rMåske mangler der filer, eller måske er der ødelagte "
                   "filer.");

// Fills `info` from kontaktfil.txt and the memo files that exist. The file's
// line count decides how much it holds: 6 to 15 lines the name and the five
// values, 16 or more also the headings, exactly 27 also the icons.
// False on the first failure (the file unreadable, fewer than 6 lines, an icon
// line that is not a number, an unreadable memo file); what was read until then
// stays in `info`, the rest keeps its old value, and no later file is read.
bool getKontaktInfo(const QString& mappe, TKontaktInfo& info);

// Writes kontaktfil.txt and all five memo files, each replaced atomically.
// Stops at the first file that cannot be written and returns false; files
// written before it stay written.
bool gemKontaktInfo(const QString& mappe, const TKontaktInfo& info);

// The two picture settings of a contact; the defaults stand for a missing file.
struct BilledOpt {
    bool transparent = true;
    int farveImageIndex = 0;
};

// Reads billedOpt.txt; a missing file, one of fewer than two lines or one with a
// line that is not a number gives the defaults.
BilledOpt HentOpt(const QString& mappe);
// Writes billedOpt.txt; false when it could not be written.
bool gemOpt(const QString& mappe, bool transparent, int farveImageIndex);

} // namespace card
