#pragma once

#include <QByteArray>
#include <QString>

namespace storage {

// What became of reading a file.
enum class ReadStatus {
    Ok,
    Missing,    // no such file (a dangling link included)
    NotRegular, // a folder, a named pipe, a device: never opened for reading
    TooLarge,   // larger than the reader's limit
    Failed,     // no permission, an I/O error
};

// The largest text file the program reads: far beyond any real settings,
// list or card file, small enough to read and show at once.
constexpr qint64 kMaxTextFileBytes = 16 * 1024 * 1024;

// Reads the whole of a regular file of at most `limit` bytes. Nothing here can
// block: a named pipe or a device is refused before it is read, and a file
// that grows while it is read stops at the limit.
ReadStatus readFileBytes(const QString& path, QByteArray& bytes, qint64 limit);

// The Danish message for a file that exists but was not read; empty for Ok
// and Missing.
QString readFailureMessage(const QString& path, ReadStatus status);

} // namespace storage
