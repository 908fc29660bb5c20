/*
 * Reads and writes the main window's four-line settings file through the storage line helpers; any
 * line that is missing or unreadable falls back to the field's default.
 */
#include "mainsettings.h"

#include "storage/textfile.h"

QString MainSettings::path(const QString& OptMappe) {
    return OptMappe + QStringLiteral("Egenskaber.txt");
}

MainSettings MainSettings::read(const QString& path, QString* failure) {
    MainSettings s;
    QStringList lines;
    if (!storage::readLines(path, lines, failure))
        return s;
    // A file without any line has no style to take.
    s.DesignName = lines.value(0, s.DesignName);
    s.ListeNummer = storage::lineAsInt(lines, 1, s.ListeNummer);
    // The position is taken only when both coordinate lines are present.
    if (lines.size() >= 4)
        s.position = QPoint(storage::lineAsInt(lines, 2, s.position.x()),
                            storage::lineAsInt(lines, 3, s.position.y()));
    else
        s.position = QPoint(0, 0);
    return s;
}

void MainSettings::write(const QString& path) const {
    // Written in the order read expects: style, list number, x, y.
    storage::saveLines(path, {DesignName, QString::number(ListeNummer),
                              QString::number(position.x()), QString::number(position.y())});
}
