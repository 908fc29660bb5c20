#pragma once

#include <QJsonObject>
#include <QString>

namespace sync {

enum class JsonFileRead { Missing, Ok, Unreadable };

// The versions of a file a reader knows.
struct JsonVersions {
    int oldest;
    int newest;
};

// The sync's own files are one JSON object with a "version": a file that is
// too large, not JSON or of a version the reader does not know counts as
// unreadable, so the caller starts afresh instead of trusting half of it.
JsonFileRead readJsonFile(const QString& file, qint64 maxBytes, JsonVersions versions,
                          QJsonObject& root);

} // namespace sync
