#include "jsonfile.h"

#include "storage/boundedread.h"

#include <QJsonDocument>

namespace sync {

JsonFileRead readJsonFile(const QString& file, qint64 maxBytes, int version, QJsonObject& root) {
    QByteArray bytes;
    const storage::ReadStatus status = storage::readFileBytes(file, bytes, maxBytes);
    if (status == storage::ReadStatus::Missing)
        return JsonFileRead::Missing;
    root = QJsonDocument::fromJson(bytes).object();
    if (status != storage::ReadStatus::Ok ||
        root.value(QStringLiteral("version")).toInt() != version)
        return JsonFileRead::Unreadable;
    return JsonFileRead::Ok;
}

} // namespace sync
