/*
 * Lists the program-folder files, one help page per topic included, that are absent or unreadable
 * there.
 */
#include "installcheck.h"

#include "info/infoform.h"

#include <QFileInfo>

QStringList missingProgramFiles(const QString& programDir) {
    QStringList needed{QStringLiteral("circle.bmp"), QStringLiteral("onlyColor.bmp"),
                       QStringLiteral("createShortcut.sh"), QStringLiteral("Information/stil.css")};
    for (const QString& topic : info::helpTopics())
        needed << QStringLiteral("Information/%1.html").arg(topic);
    QStringList missing;
    for (const QString& name : needed) {
        // Plain concatenation relies on `programDir` ending with '/'.
        const QFileInfo file(programDir + name);
        if (!file.isFile() || !file.isReadable())
            missing << name;
    }
    return missing;
}
