/*
 * Writes a TKontaktInfo to the contact's recovery file and reads it back. The file holds a header
 * line, then one line per field in the order infoFields, labelFields, ikonFields, memoFields. Text
 * is escaped so each value fits on one line, and ikon values are written as numbers. Reading needs
 * the exact line count and header and rejects any bad escape or number. A damaged copy therefore
 * gives nothing, never a partial record.
 */
#include "recoverycopy.h"

#include "cardfiles.h"
#include "storage/atomicfile.h"
#include "storage/textfile.h"

#include <QFile>
#include <QFileInfo>

namespace card {
namespace {

const QString kHeader = QStringLiteral("zunKontakter gendannelse 1");
// This sum must equal the total length of the four field lists. Otherwise the line-count check in
// readRecoveryCopy rejects every copy.
constexpr int kFields = 6 + 10 + 11 + 5;

QString escaped(const QString& value) {
    QString s;
    s.reserve(value.size());
    for (const QChar c : value) {
        // Each character is handled once, so the value C:\x followed by LF becomes C:\\x\n, and
        // unescaped turns it back.
        if (c == u'\\')
            s += QLatin1String("\\\\");
        else if (c == u'\r')
            s += QLatin1String("\\r");
        else if (c == u'\n')
            s += QLatin1String("\\n");
        else
            s += c;
    }
    return s;
}

std::optional<QString> unescaped(const QString& line) {
    QString s;
    s.reserve(line.size());
    for (qsizetype i = 0; i < line.size(); ++i) {
        if (line.at(i) != u'\\') {
            s += line.at(i);
            continue;
        }
        // A backslash as the last character has nothing to escape, so the line counts as damaged.
        if (++i == line.size())
            return std::nullopt;
        const QChar c = line.at(i);
        if (c == u'\\')
            s += u'\\';
        else if (c == u'r')
            s += u'\r';
        else if (c == u'n')
            s += u'\n';
        else
            return std::nullopt;
    }
    return s;
}

QString path(const QString& folder) {
    return fileInFolder(folder, kRecoveryFile);
}

} // namespace

bool writeRecoveryCopy(const QString& folder, const TKontaktInfo& info) {
    QStringList lines{kHeader};
    for (auto f : TKontaktInfo::infoFields)
        lines << escaped(info.*f);
    for (auto f : TKontaktInfo::labelFields)
        lines << escaped(info.*f);
    for (auto f : TKontaktInfo::ikonFields)
        lines << QString::number(info.*f);
    for (auto f : TKontaktInfo::memoFields)
        lines << escaped(info.*f);
    return storage::writeLines(path(folder), lines);
}

std::optional<TKontaktInfo> readRecoveryCopy(const QString& folder) {
    QStringList lines;
    // The header plus one line per field: 33 lines, no more and no fewer.
    if (!storage::readLines(path(folder), lines) || lines.size() != 1 + kFields ||
        lines.first() != kHeader)
        return std::nullopt;
    TKontaktInfo info;
    int line = 1;
    // The lambda advances the shared index `line`, so the calls below must come in the same order
    // as the writes.
    auto text = [&](auto fields) {
        for (auto f : fields) {
            const std::optional<QString> value = unescaped(lines.at(line++));
            if (!value)
                return false;
            info.*f = *value;
        }
        return true;
    };
    if (!text(TKontaktInfo::infoFields) || !text(TKontaktInfo::labelFields))
        return std::nullopt;
    for (auto f : TKontaktInfo::ikonFields) {
        // A line that does not give a number rejects the whole copy, just as a bad escape does.
        const std::optional<int> ikon = storage::lineNumber(lines, line++);
        if (!ikon)
            return std::nullopt;
        info.*f = *ikon;
    }
    if (!text(TKontaktInfo::memoFields))
        return std::nullopt;
    return info;
}

bool hasRecoveryCopy(const QString& folder) {
    // A folder of that name counts as no copy.
    return QFileInfo(path(folder)).isFile();
}

void removeRecoveryCopy(const QString& folder) {
    const QString file = path(folder);
    // QFileInfo::exists is false for a symlink whose target is gone, so the isSymLink check makes
    // sure such a link is removed too.
    if (QFileInfo::exists(file) || QFileInfo(file).isSymLink())
        QFile::remove(file);
    // Runs even when no copy was present.
    storage::removeStaleTemporaries(folder, kRecoveryFile);
}

} // namespace card
