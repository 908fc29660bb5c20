/*
 * Reads and writes the help window's screen position as two decimal lines in a text file, falling
 * back to a fixed default when the file is missing, unreadable or malformed.
 */
#include "helpplace.h"

#include "storage/textfile.h"

namespace info {

QString helpPlacePath(const QString& OptMappe) {
    return OptMappe + QStringLiteral("information.txt");
}

QPoint readHelpPlace(const QString& path, QString* failure) {
    QStringList lines;
    if (!storage::readLines(path, lines, failure))
        return kDefaultHelpPlace;
    const auto left = storage::lineNumber(lines, 0);
    const auto top = storage::lineNumber(lines, 1);
    // Both lines must parse; a file with only one number gives the default.
    return left && top ? QPoint(*left, *top) : kDefaultHelpPlace;
}

bool writeHelpPlace(const QString& path, QPoint place) {
    return storage::writeLines(path, {QString::number(place.x()), QString::number(place.y())});
}

} // namespace info
