/*
 * Reads and writes the files of one contact folder: a line file of text fields, headings and icon
 * numbers, one text file per memo field, and a picture options file. readKontaktInfo records in a
 * CardReading which lines and memos could not be read or were too long to show. gemKontaktInfo
 * takes that reading back, writes untouched damaged lines with their original text and clears a
 * mark once its line or memo is written. Limits chooses between the card window's display bounds
 * and plain file reading.
 */
#include "cardfiles.h"

#include "storage/textfile.h"

#include <QStringList>

namespace card {
namespace {

constexpr int kInfoLines = 6;   // lines 0-5
constexpr int kLabelLines = 16; // lines 6-15 present from 16 lines on
constexpr int kAllLines = 27;   // lines 16-26 only in a file of exactly 27 lines

// One-line fields keep their line; a line break pasted into one would shift
// every following line of the file.
QString oneLine(const QString& text) {
    QString s = text;
    // "\r\n" is replaced first, so a Windows line break becomes one space, not two: "a\r\nb" gives
    // "a b".
    s.replace(QLatin1String("\r\n"), QLatin1String(" "));
    s.replace(QLatin1Char('\r'), QLatin1Char(' '));
    s.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return s;
}

} // namespace

QString memoFileName(int index) {
    // Indexes start at zero and file names at one: index 0 gives memo1.txt.
    return QStringLiteral("memo%1.txt").arg(index + 1);
}

QString fileInFolder(const QString& folder, const QString& fileName) {
    return folder + QLatin1Char('/') + fileName;
}

QStringList fieldFileNames() {
    QStringList files{kCardFile};
    for (int i = 0; i < int(TKontaktInfo::memoFields.size()); ++i)
        files << memoFileName(i);
    return files;
}

QString saveFailedMessage(const SaveFailure& failure) {
    const QString cause = storage::writeFailureCause(failure.file, failure.status);
    // With no known cause the generic error message is used.
    if (cause.isEmpty())
        return kErrorMessage;
    return QStringLiteral("Kontakten kunne ikke gemmes.\r") + cause;
}

namespace {

// The 27 lines of kontaktfil.txt for a record.
QStringList cardLines(const TKontaktInfo& info) {
    QStringList lines;
    // The order infoFields, labelFields, ikonFields fixes each field's line number; icons are
    // written as decimal numbers.
    for (auto f : TKontaktInfo::infoFields)
        lines << oneLine(info.*f);
    for (auto f : TKontaktInfo::labelFields)
        lines << oneLine(info.*f);
    for (auto f : TKontaktInfo::ikonFields)
        lines << QString::number(info.*f);
    return lines;
}

bool showable(const QString& text, int maxLength) {
    if (text.size() > maxLength)
        return false;
    qsizetype lineStart = 0;
    // The loop runs to i == size, so the last line, which has no break after it, is checked too;
    // "\r\n" counts as an empty line between its two characters, which never exceeds the limit.
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (i < text.size() && text.at(i) != u'\r' && text.at(i) != u'\n')
            continue;
        if (i - lineStart > kMaxShownLine)
            return false;
        lineStart = i + 1;
    }
    return true;
}

// Lines 0-15: the values and headings, one text field each.
void readTextLines(const QStringList& lines, int first, int count,
                   QString TKontaktInfo::*const* fields, TKontaktInfo& info, CardReading& r,
                   Limits limits) {
    for (int i = 0; i < count; ++i) {
        const QString& line = lines.at(first + i);
        // Under Limits::Files every line is taken; otherwise a too-long line leaves its field as
        // it was and is marked both bad and long, so intact() does not count it as damage.
        if (limits == Limits::Files || showable(line, kMaxShownLine)) {
            info.*fields[i] = line;
        } else {
            r.badLines.set(size_t(first + i));
            r.longLines.set(size_t(first + i));
        }
    }
}

// Lines 16-26; the icons from the first line that is not a number on stay as they were.
void readIconLines(const QStringList& lines, TKontaktInfo& info, CardReading& r) {
    bool failed = false;
    for (int i = 0; i < int(TKontaktInfo::ikonFields.size()); ++i) {
        // After the first line that is no number, later lines are not parsed: if the third icon
        // line fails, that icon and all after it stay as they were and are marked bad.
        const std::optional<int> ikon =
            failed ? std::nullopt : storage::lineNumber(lines, kLabelLines + i);
        failed = !ikon;
        if (ikon)
            info.*TKontaktInfo::ikonFields[i] = *ikon;
        else
            r.badLines.set(size_t(kLabelLines + i));
    }
}

void readCardFile(const QString& folder, TKontaktInfo& info, CardReading& r, Limits limits) {
    const storage::ReadStatus status =
        storage::readLineFile(fileInFolder(folder, kCardFile), r.lines);
    if (status != storage::ReadStatus::Ok) {
        // A missing file is not marked unread; any other failure is, and the save below then
        // leaves such a file alone unless something changed.
        r.cardFileUnread = status != storage::ReadStatus::Missing;
        r.ok = false;
        return;
    }
    const int n = r.lines.size();
    readTextLines(r.lines, 0, qMin(n, kInfoLines), TKontaktInfo::infoFields.data(), info, r,
                  limits);
    // Fewer than six lines still fill the fields that are present, but the reading is not ok.
    if (n < kInfoLines)
        r.ok = false;
    if (n >= kLabelLines)
        readTextLines(r.lines, kInfoLines, int(TKontaktInfo::labelFields.size()),
                      TKontaktInfo::labelFields.data(), info, r, limits);
    // Icons are read only from a file of exactly 27 lines; a shorter file keeps the icons in info.
    if (n == kAllLines)
        readIconLines(r.lines, info, r);
}

void readMemoFiles(const QString& folder, TKontaktInfo& info, CardReading& r, Limits limits) {
    for (int i = 0; i < int(TKontaktInfo::memoFields.size()); ++i) {
        QString text;
        const storage::ReadStatus status =
            storage::readTextFile(fileInFolder(folder, memoFileName(i)), text);
        // A missing memo file is no error and leaves its field unchanged.
        if (status == storage::ReadStatus::Missing)
            continue;
        const bool read = status == storage::ReadStatus::Ok;
        if (read && (limits == Limits::Files || showable(text, kMaxShownMemo))) {
            info.*TKontaktInfo::memoFields[i] = text;
            continue;
        }
        r.unreadMemos.set(size_t(i));
        // longMemos is set only when the file was read but is too long; a failed read stays in
        // unreadMemos alone, which breaks intact().
        r.longMemos.set(size_t(i), read);
    }
}

// Writes one file of the card; a failure is recorded in `failure`, if given.
bool saveFile(const QString& path, storage::WriteStatus status, SaveFailure* failure) {
    if (status == storage::WriteStatus::Ok)
        return true;
    if (failure)
        *failure = {path, status};
    return false;
}

} // namespace

QString unshownField(const TKontaktInfo& info) {
    for (int i = 0; i < int(TKontaktInfo::infoFields.size()); ++i)
        if (!showable(info.*TKontaktInfo::infoFields[i], kMaxShownLine))
            return i == 0 ? QStringLiteral("Navn") : info.*TKontaktInfo::labelFields[size_t(i - 1)];
    for (int i = 0; i < int(TKontaktInfo::memoFields.size()); ++i)
        if (!showable(info.*TKontaktInfo::memoFields[i], kMaxShownMemo))
            return info.*TKontaktInfo::labelFields[size_t(i + 5)];
    return QString();
}

bool CardReading::intact() const {
    // Marks caused only by length do not count; real read failures and a card file shorter than
    // six lines do.
    return !cardFileUnread && lines.size() >= kInfoLines && (badLines & ~longLines).none() &&
           (unreadMemos & ~longMemos).none();
}

CardReading readKontaktInfo(const QString& folder, TKontaktInfo& info, Limits limits) {
    CardReading r;
    readCardFile(folder, info, r, limits);
    readMemoFiles(folder, info, r, limits);
    // ok also fails for lines or memos held back only for length; shown records what the caller
    // sees, so a later save can tell what was edited.
    r.ok = r.ok && r.badLines.none() && r.unreadMemos.none();
    r.shown = info;
    return r;
}

bool getKontaktInfo(const QString& folder, TKontaktInfo& info) {
    return readKontaktInfo(folder, info).ok;
}

bool gemKontaktInfo(const QString& folder, const TKontaktInfo& info) {
    // An empty reading marks nothing as bad or unread, so every line and every memo is written
    // from info.
    CardReading nothingUnread;
    nothingUnread.shown = info;
    return gemKontaktInfo(folder, info, nothingUnread);
}

bool gemKontaktInfo(const QString& folder, const TKontaktInfo& info, CardReading& reading,
                    SaveFailure* failure) {
    QStringList lines = cardLines(info);
    const QStringList before = cardLines(reading.shown);
    bool changed = false;
    for (int i = 0; i < CardReading::kLines; ++i) {
        // A bad line the user left as shown keeps the file's original text: a line too long to
        // show, shown empty and saved unchanged, is written back in full.
        const bool keep = reading.badLines[size_t(i)] && lines[i] == before[i];
        changed = changed || lines[i] != before[i];
        if (keep && i < reading.lines.size())
            lines[i] = reading.lines[i];
    }
    // An unreadable card file is overwritten only when some line was edited.
    if (changed || !reading.cardFileUnread) {
        const QString path = fileInFolder(folder, kCardFile);
        if (!saveFile(path, storage::writeLineFile(path, lines), failure))
            return false;
        // A line the user changed is on disk as typed, even if typed back later.
        for (int i = 0; i < CardReading::kLines; ++i)
            if (lines[i] != before[i]) {
                reading.badLines.reset(size_t(i));
                reading.longLines.reset(size_t(i));
            }
        // The reading now matches the file, so the next save compares against what is on disk.
        reading.lines = lines;
        reading.cardFileUnread = false;
    }
    for (int i = 0; i < int(TKontaktInfo::memoFields.size()); ++i) {
        const auto field = TKontaktInfo::memoFields[i];
        // An unread memo left as shown is not written, so its file keeps its content.
        if (reading.unreadMemos[size_t(i)] && info.*field == reading.shown.*field)
            continue;
        const QString path = fileInFolder(folder, memoFileName(i));
        // Writing stops at the first failing file; files already written stay written.
        if (!saveFile(path, storage::writeTextFile(path, info.*field), failure))
            return false;
        reading.unreadMemos.reset(size_t(i));
        reading.longMemos.reset(size_t(i));
    }
    return true;
}

QList<std::pair<QString, QByteArray>> contactFiles(const TKontaktInfo& info) {
    // Only builds names and bytes, writing nothing: the card file first, then the memos in field
    // order.
    QList<std::pair<QString, QByteArray>> files{{kCardFile, storage::linesBytes(cardLines(info))}};
    for (int i = 0; i < int(TKontaktInfo::memoFields.size()); ++i)
        files.push_back({memoFileName(i), storage::encodeText(info.*TKontaktInfo::memoFields[i])});
    return files;
}

namespace {

QStringList optLines(bool transparent, int farveImageIndex) {
    // The first line is the transparency flag as 1 or 0, the second the colour index.
    return {transparent ? QStringLiteral("1") : QStringLiteral("0"),
            QString::number(farveImageIndex)};
}

} // namespace

std::pair<QString, QByteArray> optFile(bool transparent, int farveImageIndex) {
    return {kPictureOptionsFile, storage::linesBytes(optLines(transparent, farveImageIndex))};
}

PictureOptions HentOpt(const QString& folder) {
    PictureOptions opt;
    QStringList lines;
    // An unreadable file gives the default options.
    if (!storage::readLines(fileInFolder(folder, kPictureOptionsFile), lines))
        return opt;
    const auto flag = storage::lineNumber(lines, 0);
    const auto index = storage::lineNumber(lines, 1);
    // Both lines must be numbers; a good flag with a bad index still gives all the defaults.
    if (!flag || !index)
        return opt;
    opt.transparent = *flag != 0;
    opt.farveImageIndex = *index;
    return opt;
}

bool gemOpt(const QString& folder, bool transparent, int farveImageIndex, SaveFailure* failure) {
    const QString path = fileInFolder(folder, kPictureOptionsFile);
    return saveFile(path, storage::writeLineFile(path, optLines(transparent, farveImageIndex)),
                    failure);
}

} // namespace card
