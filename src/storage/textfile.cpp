/*
 * Implements the convention of textfile.h on top of the bounded reader and the atomic writer.
 * Reads go readFileBytes, then decodeText, then splitLines; writes go encodeText or linesBytes,
 * then writeFileBytes. The bool and throwing variants only reduce the status they get, and the
 * message helpers turn a status into Danish text.
 */
#include "textfile.h"

#include "atomicfile.h"
#include "codepage1252.h"

#include <QDir>
#include <QFileInfo>
#include <QStringDecoder>

namespace storage {

QString decodeText(const QByteArray& bytes) {
    // The mark is skipped, not decoded, so the text never starts with U+FEFF.
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return QString::fromUtf8(bytes.constData() + 3, bytes.size() - 3);
    if (bytes.startsWith("\xFF\xFE")) {
        QStringDecoder dec(QStringDecoder::Utf16LE);
        return dec(QByteArrayView(bytes).sliced(2));
    }
    if (bytes.startsWith("\xFE\xFF")) {
        QStringDecoder dec(QStringDecoder::Utf16BE);
        return dec(QByteArrayView(bytes).sliced(2));
    }
    // Without a mark every byte decodes, so this step cannot fail.
    return cp1252::decode(bytes);
}

QByteArray encodeText(const QString& text) {
    // Windows-1252 only when the whole text fits; a single character outside it switches the
    // entire file to UTF-8 with a mark, which decodeText recognises on the next read.
    if (cp1252::canEncode(text))
        return cp1252::encode(text);
    return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
}

QStringList splitLines(const QString& text) {
    QStringList lines;
    qsizetype start = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        // Example: "a\r\nb\n" (n = 5) yields "a" at i = 1, skips the LF at i = 2, yields "b" at i
        // = 4, and start ends at 5 = n, so no empty last line; "a\n\nb" keeps its empty middle
        // line.
        if (c != u'\r' && c != u'\n')
            continue;
        lines.append(text.mid(start, i - start));
        if (c == u'\r' && i + 1 < n && text.at(i + 1) == u'\n')
            ++i;
        start = i + 1;
    }
    // Text after the last line end, or the whole text when it has none; an empty text gives no
    // lines.
    if (start < n)
        lines.append(text.mid(start));
    return lines;
}

ReadStatus readTextFile(const QString& path, QString& text) {
    QByteArray bytes;
    const ReadStatus status = readFileBytes(path, bytes, kMaxTextFileBytes);
    // On any other status `text` keeps what the caller put there.
    if (status == ReadStatus::Ok)
        text = decodeText(bytes);
    return status;
}

ReadStatus readLineFile(const QString& path, QStringList& lines) {
    QString text;
    const ReadStatus status = readTextFile(path, text);
    if (status == ReadStatus::Ok)
        lines = splitLines(text);
    return status;
}

bool readText(const QString& path, QString& text) {
    return readTextFile(path, text) == ReadStatus::Ok;
}

bool readLines(const QString& path, QStringList& lines) {
    return readLineFile(path, lines) == ReadStatus::Ok;
}

bool readLines(const QString& path, QStringList& lines, QString* failure) {
    const ReadStatus status = readLineFile(path, lines);
    // Set on every call, so a successful read or a missing file empties it.
    if (failure)
        *failure = readFailureMessage(path, status);
    return status == ReadStatus::Ok;
}

bool writeBytes(const QString& path, const QByteArray& bytes) {
    return replaceFile(path, bytes);
}

WriteStatus writeTextFile(const QString& path, const QString& text) {
    return writeFileBytes(path, encodeText(text));
}

// Every line, the last one included, ends in CR LF before encoding, so the choice between
// Windows-1252 and UTF-8 covers the whole file at once; an empty list gives an empty file.
QByteArray linesBytes(const QStringList& lines) {
    QString text;
    for (const QString& line : lines) {
        text += line;
        text += QLatin1String("\r\n");
    }
    return encodeText(text);
}

WriteStatus writeLineFile(const QString& path, const QStringList& lines) {
    return writeFileBytes(path, linesBytes(lines));
}

bool writeText(const QString& path, const QString& text) {
    return writeTextFile(path, text) == WriteStatus::Ok;
}

bool writeLines(const QString& path, const QStringList& lines) {
    return writeLineFile(path, lines) == WriteStatus::Ok;
}

QString fileNotSavedMessage(const QString& path) {
    return QStringLiteral("Filen %1 kunne ikke gemmes.").arg(path);
}

// Only the three causes the user can act on get a sentence; the folder case names the folder that
// holds `path`, in native separators.
QString writeFailureCause(const QString& path, WriteStatus status) {
    switch (status) {
    case WriteStatus::DiskFull:
        return QStringLiteral("Disken er fuld.");
    case WriteStatus::FileWriteProtected:
        return QStringLiteral("Filen %1 er skrivebeskyttet.").arg(QDir::toNativeSeparators(path));
    case WriteStatus::FolderWriteProtected:
        return QStringLiteral("Mappen %1 er skrivebeskyttet.")
            .arg(QDir::toNativeSeparators(QFileInfo(path).path()));
    case WriteStatus::Ok:
    case WriteStatus::Failed:
        break;
    }
    return QString();
}

void saveLines(const QString& path, const QStringList& lines) {
    // The exception carries only the generic message; the WriteStatus is dropped here.
    if (!writeLines(path, lines))
        throw FileError(fileNotSavedMessage(path).toStdString());
}

std::optional<int> lineNumber(const QStringList& lines, int index) {
    if (index < 0 || index >= lines.size())
        return std::nullopt;
    bool ok = false;
    // trimmed allows blanks around the number, and toInt refuses anything else, an empty line or a
    // value outside int included: " 42 " gives 42, "4 2" gives nothing.
    const int v = lines.at(index).trimmed().toInt(&ok);
    return ok ? std::optional<int>(v) : std::nullopt;
}

} // namespace storage
