#pragma once

#include "kontaktinfo.h"
#include "storage/atomicfile.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <bitset>
#include <utility>

// The files of one contact's folder. `folder` is the contact's folder: the
// contacts folder joined with the contact's name, without a trailing separator.
//
//   kontaktfil.txt      27 lines: info1..info6, Label2..Label11, ikon1..ikon11
//   memo1.txt..memo5.txt  the whole text of Memo1..Memo5, no final line end
//   billedOpt.txt       2 lines: transparent flag, colour index of the chooser
//   kontaktbillede.bmp  the contact's picture (written by the picture chooser)
//
// Nothing here talks to the user: the callers show kErrorMessage on a failed
// read and saveFailedMessage on a failed save.
namespace card {

inline const QString kCardFile = QStringLiteral("kontaktfil.txt");
inline const QString kPictureOptionsFile = QStringLiteral("billedOpt.txt");
inline const QString kPictureFile = QStringLiteral("kontaktbillede.bmp");
// memo1.txt for index 0 up to memo5.txt for index 4.
QString memoFileName(int index);
QString fileInFolder(const QString& folder, const QString& fileName);
// The files a contact's fields are read from: the card file, then the memos.
QStringList fieldFileNames();

// What a failed read or save tells the user.
inline const QString kErrorMessage =
    QStringLiteral("Der opstod en fejl.\rMåske mangler der filer, eller måske er der ødelagte "
                   "filer.");

// Where a save stopped: the file that could not be written, and why.
struct SaveFailure {
    QString file;
    storage::WriteStatus status = storage::WriteStatus::Ok;
};

// What a failed save tells the user: the cause, where the disk named one the
// user can act on (a full disk, a write-protected file), else kErrorMessage.
QString saveFailedMessage(const SaveFailure& failure);

// What a card could not take in from its folder. Such a part keeps the value
// it had (the default when a card opens) and is written back exactly as the
// folder held it unless the user changes it: a card never overwrites what it
// could not read with what nobody typed.
struct CardReading {
    static constexpr int kLines = 27;
    bool ok = true;               // everything present was read
    bool cardFileUnread = false;  // kontaktfil.txt is there but could not be read
    QStringList lines;            // kontaktfil.txt as read
    std::bitset<kLines> badLines; // lines there but not taken (not a number, too long)
    std::bitset<5> unreadMemos;   // memo files there but not read (unreadable, too long)
    // Of those, the parts only too long to show: whole on disk, not damaged.
    std::bitset<kLines> longLines;
    std::bitset<5> longMemos;
    TKontaktInfo shown; // the record as the reading left it

    // Whether the card file was read and nothing is damaged: every part was
    // read or is only too long to show, so the card holds what the folder
    // holds and opening it changes nothing.
    bool intact() const;
};

// The longest line a field shows and the longest memo text: beyond these a
// text field would take seconds to lay out. A longer text is left on disk.
constexpr int kMaxShownLine = 10'000;
constexpr int kMaxShownMemo = 1'000'000;

// The heading of the first field of `info` that the card window could not
// show (a line or memo past the limits above); empty when every field fits.
QString unshownField(const TKontaktInfo& info);

// What is read: as the card window shows it (a text past the limits above is
// left on disk), or whole, for a reader that does not show it (the export).
enum class Limits { Window, Files };

// Fills `info` from kontaktfil.txt and the memo files that exist, reading
// every part that can be read. The file's line count decides how much it
// holds: 6 to 15 lines the name and the five values, 16 or more also the
// headings, exactly 27 also the icons. A part that fails (the file unreadable,
// an icon line that is not a number, a line or memo too long to show) keeps
// its value in `info` and is recorded in the result.
CardReading readKontaktInfo(const QString& folder, TKontaktInfo& info,
                            Limits limits = Limits::Window);
// As readKontaktInfo; false when any part failed or the file has fewer than 6 lines.
bool getKontaktInfo(const QString& folder, TKontaktInfo& info);

// Writes kontaktfil.txt and all five memo files, each replaced atomically.
// Stops at the first file that cannot be written and returns false; files
// written before it stay written. With `reading`, the parts it could not read
// are written back as they were unless `info` changed them; `reading` then
// records that the changed ones are on disk.
bool gemKontaktInfo(const QString& folder, const TKontaktInfo& info);
// `failure`, when given, tells where a failed save stopped.
bool gemKontaktInfo(const QString& folder, const TKontaktInfo& info, CardReading& reading,
                    SaveFailure* failure = nullptr);

// The names and bytes of kontaktfil.txt and the five memo files of `info`,
// exactly as gemKontaktInfo writes them, for writers of many contacts at once.
QList<std::pair<QString, QByteArray>> contactFiles(const TKontaktInfo& info);

// The two picture settings of a contact; the defaults stand for a missing file.
struct PictureOptions {
    bool transparent = true;
    int farveImageIndex = 0;
};

// Reads billedOpt.txt; a missing file, one of fewer than two lines or one with a
// line that is not a number gives the defaults.
PictureOptions HentOpt(const QString& folder);
// billedOpt.txt's name and bytes, as gemOpt writes them.
std::pair<QString, QByteArray> optFile(bool transparent, int farveImageIndex);
// Writes billedOpt.txt; false when it could not be written.
bool gemOpt(const QString& folder, bool transparent, int farveImageIndex,
            SaveFailure* failure = nullptr);

} // namespace card
