#pragma once

#include <QPoint>
#include <QString>

// The main window's settings file "Egenskaber.txt" in the user's settings
// folder: four lines, the visual style's name, the list number, and the
// window's left and top edges.
struct MainSettings {
    QString DesignName = QStringLiteral("Windows10 Clear Day");
    int ListeNummer = 0;
    QPoint position{840, 300};

    // The file inside `OptMappe`, which ends with '/'.
    static QString path(const QString& OptMappe);

    // Reads the file; a missing file gives the defaults above. With fewer than
    // four lines the window stands at 0, 0; a line that is missing or not a
    // whole number keeps its default. A file that exists but cannot be read
    // also gives the defaults, and the message for it goes to *failure.
    static MainSettings read(const QString& path, QString* failure = nullptr);
    // Replaces the file; throws storage::FileError when it cannot be written.
    void write(const QString& path) const;
};
