/*
 * Reads one size-limited JSON object and sorts it into missing, usable or unreadable by its
 * "version".
 */
#include "jsonfile.h"

#include "storage/boundedread.h"

#include <QJsonDocument>

namespace sync {

JsonFileRead readJsonFile(const QString& file, qint64 maxBytes, JsonVersions versions,
                          QJsonObject& root) {
    QByteArray bytes;
    const storage::ReadStatus status = storage::readFileBytes(file, bytes, maxBytes);
    if (status == storage::ReadStatus::Missing)
        return JsonFileRead::Missing;
    // root is filled even when the file turns out unreadable; a missing or non-numeric version
    // reads as 0.
    root = QJsonDocument::fromJson(bytes).object();
    const int version = root.value(QStringLiteral("version")).toInt();
    if (status != storage::ReadStatus::Ok || version < versions.oldest || version > versions.newest)
        return JsonFileRead::Unreadable;
    return JsonFileRead::Ok;
}

} // namespace sync
