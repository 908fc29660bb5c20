#pragma once

#include "atomicfile.h"
#include "boundedread.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <stdexcept>

// The program's one text-file convention.
//
// Writing: Windows-1252, no byte-order mark, CR LF after every line of a line
// list (memo texts get no final line end). A text with a character that
// Windows-1252 cannot hold is written as UTF-8 with a byte-order mark instead, so
// nothing typed is ever corrupted. Every write replaces the file atomically.
//
// Reading: a UTF-8, UTF-16 LE or UTF-16 BE byte-order mark is honoured, else
// Windows-1252; CR, LF and CR LF all end a line; a final line end adds no line.
namespace storage {

// A file that could not be written; the text is a Danish message for the user.
class FileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Decodes file bytes as described above.
QString decodeText(const QByteArray& bytes);
// Encodes for writing as described above.
QByteArray encodeText(const QString& text);
// A line list's bytes as writeLines writes them.
QByteArray linesBytes(const QStringList& lines);
// Splits at CR, LF or CR LF; a final line end adds no empty line.
QStringList splitLines(const QString& text);

// Reads a text file of at most kMaxTextFileBytes that is a regular file.
ReadStatus readLineFile(const QString& path, QStringList& lines);
ReadStatus readTextFile(const QString& path, QString& text);
// As above; false for every status but Ok.
bool readLines(const QString& path, QStringList& lines);
bool readText(const QString& path, QString& text);
// As readLines; a file that is there but cannot be read also puts its Danish
// message in *failure (which is emptied otherwise), for a settings file whose
// reader falls back on its defaults.
bool readLines(const QString& path, QStringList& lines, QString* failure);

// Writes a text file as described above; on any status but Ok the old file
// stays untouched.
WriteStatus writeLineFile(const QString& path, const QStringList& lines);
WriteStatus writeTextFile(const QString& path, const QString& text);
// As above; false for every status but Ok.
bool writeLines(const QString& path, const QStringList& lines);
bool writeText(const QString& path, const QString& text);
bool writeBytes(const QString& path, const QByteArray& bytes);

// The message for a file at `path` that could not be written.
QString fileNotSavedMessage(const QString& path);
// Why the file at `path` could not be written, as one Danish sentence
// ("Disken er fuld."); empty when the status names no cause the user can act on.
QString writeFailureCause(const QString& path, WriteStatus status);
// As writeLines, but a failure throws FileError.
void saveLines(const QString& path, const QStringList& lines);

// Line `index` as a whole decimal number, blanks around it allowed; nothing
// when the line is missing or is not one.
std::optional<int> lineNumber(const QStringList& lines, int index);
// As lineNumber, with `fallback` for a missing line or one that is no number.
inline int lineAsInt(const QStringList& lines, int index, int fallback) {
    return lineNumber(lines, index).value_or(fallback);
}

} // namespace storage
