/*
 * Merges one contact's fields three ways, comparing each side with its own base, and notes
 * conflicts in the notes field.
 */
#include "fieldmerge.h"

namespace sync {

QString conflictLine(const QDateTime& now, const QString& heading, const QString& value) {
    return QStringLiteral("%1 fra serveren – %2: %3")
        .arg(now.toString(QStringLiteral("dd.MM.yyyy hh:mm")), heading, value);
}

FieldMerge mergeFields(const Fields& localBase, const Fields& local, const Fields& serverBase,
                       const Fields& server, const QDateTime& now) {
    FieldMerge m;
    m.result = local;
    QStringList lines;
    vcard::Contact shown;
    applyFields(local, shown);
    // Only keys present in the local fields are visited, so a key that only the server has never
    // enters the result.
    for (auto it = local.cbegin(); it != local.cend(); ++it) {
        const QString& key = it.key();
        const bool localChanged = it.value() != localBase.value(key);
        const bool serverChanged = server.value(key) != serverBase.value(key);
        if (serverChanged && !localChanged)
            m.result[key] = server.value(key);
        else if (serverChanged && it.value() != server.value(key)) {
            ++m.conflicts;
            lines << conflictLine(now, fieldHeading(key, shown.info), server.value(key));
        }
        // Unchanged on the server means the server still holds the base value, in the desktop's
        // spelling.
        m.serverView[key] = serverChanged ? server.value(key) : localBase.value(key);
    }
    QString& notes = m.result[kNotes];
    // Each conflict line is added on its own line after any existing notes, with CRLF between
    // them.
    for (const QString& line : lines)
        notes += (notes.isEmpty() ? QString() : QStringLiteral("\r\n")) + line;
    // The notes field counts here too, so a conflict always sends the extended notes to the
    // server.
    for (auto it = m.result.cbegin(); it != m.result.cend(); ++it)
        if (it.value() != m.serverView.value(it.key()))
            m.toServer << it.key();
    return m;
}

} // namespace sync
