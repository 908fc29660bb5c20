/*
 * Converts between the list file's lines and TReopenRec entries, four lines per entry, through the
 * storage text-file helpers.
 */
#include "listfile.h"

#include "storage/textfile.h"

QString listFilePath(const QString& KontaktMappe) {
    return KontaktMappe + QStringLiteral("kontakter.txt");
}

storage::ReadStatus readListFile(const QString& path, std::vector<TReopenRec>& entries) {
    QStringList lines;
    const storage::ReadStatus status = storage::readLineFile(path, lines);
    if (status != storage::ReadStatus::Ok)
        return status;
    // Cleared only after an Ok read, so a failed read leaves the caller's vector untouched.
    entries.clear();
    entries.reserve(lines.size() / 4);
    // The loop stops before an incomplete group: ten lines give two entries, and the last two
    // lines are dropped.
    for (int i = 0; i + 3 < lines.size(); i += 4)
        entries.push_back(TReopenRec{lines[i], lines[i + 1], storage::lineAsInt(lines, i + 2, 0),
                                     storage::lineAsInt(lines, i + 3, 0)});
    return status;
}

void writeListFile(const QString& path, const std::vector<TReopenRec>& entries) {
    QStringList lines;
    lines.reserve(4 * qsizetype(entries.size()));
    for (const TReopenRec& r : entries)
        lines << r.Caption << r.Filnavn << QString::number(r.Favorit) << QString::number(r.Familie);
    storage::saveLines(path, lines);
}
