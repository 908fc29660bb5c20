#pragma once

#include <QJsonObject>
#include <QString>

namespace sync {

enum class JsonFileRead { Missing, Ok, Unreadable };

// The sync's own files are one JSON object with a "version": a file that is
// too large, not JSON or of another version counts as unreadable, so the
// caller starts afresh instead of trusting half of it.
JsonFileRead readJsonFile(const QString& file, qint64 maxBytes, int version, QJsonObject& root);

} // namespace sync
