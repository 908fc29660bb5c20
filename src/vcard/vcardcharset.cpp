/*
 * Turns the raw bytes of a card into text. withoutByteOrderMark strips a UTF-8 mark or re-encodes
 * UTF-16 as UTF-8, so later stages see only 8-bit bytes. decodeQuotedPrintable undoes =XX escapes
 * at the byte level and must run before decodeText, because the escapes stand for bytes in the
 * card's character set. decodeText chooses a decoder from the charset name, and without a usable
 * name it tries UTF-8 and then Windows-1252.
 */
#include "vcardcharset.h"

#include "storage/codepage1252.h"

#include <QStringDecoder>
#include <QStringList>

namespace vcard {
namespace {

// Gives the value of one hex digit in either case, or -1, so a caller can test both digits before
// consuming any.
int hexValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

bool isLatin(const QString& charset) {
    // Names sent to the Windows-1252 table instead of a Qt decoder; the match ignores case, so
    // "latin1" counts too.
    static const QStringList names = {QStringLiteral("ISO-8859-1"),   QStringLiteral("ISO8859-1"),
                                      QStringLiteral("LATIN1"),       QStringLiteral("LATIN-1"),
                                      QStringLiteral("WINDOWS-1252"), QStringLiteral("CP1252"),
                                      QStringLiteral("US-ASCII"),     QStringLiteral("ASCII")};
    return names.contains(charset, Qt::CaseInsensitive);
}

} // namespace

QByteArray withoutByteOrderMark(const QByteArray& bytes) {
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return bytes.mid(3);
    // The two mark bytes are dropped before decoding, and the decoded text is returned as UTF-8.
    for (auto [mark, encoding] : {std::pair{"\xFF\xFE", QStringDecoder::Utf16LE},
                                  std::pair{"\xFE\xFF", QStringDecoder::Utf16BE}}) {
        if (bytes.startsWith(mark)) {
            QStringDecoder decoder(encoding);
            const QString text = decoder(QByteArrayView(bytes).sliced(2));
            return text.toUtf8();
        }
    }
    return bytes;
}

QByteArray decodeQuotedPrintable(QByteArrayView bytes) {
    QByteArray out;
    out.reserve(bytes.size());
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        // Needs both digits inside the input: "=41" becomes 4 * 16 + 1 = 65, one byte, while a
        // trailing "=4" is copied unchanged.
        if (c == '=' && i + 2 < bytes.size() && hexValue(bytes[i + 1]) >= 0 &&
            hexValue(bytes[i + 2]) >= 0) {
            out += char(hexValue(bytes[i + 1]) * 16 + hexValue(bytes[i + 2]));
            // Skips the two digits; the loop's ++i then moves past the second one.
            i += 2;
        } else {
            out += c;
        }
    }
    return out;
}

QString decodeText(QByteArrayView bytes, const QString& charset) {
    if (isLatin(charset))
        return storage::cp1252::decode(bytes.toByteArray());
    if (!charset.isEmpty()) {
        // An unknown name leaves the decoder invalid, and decoding falls through to the UTF-8
        // guess below.
        QStringDecoder decoder(charset.toLatin1().constData());
        if (decoder.isValid())
            return decoder(bytes);
    }
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8(bytes);
    // hasError means the bytes were not valid UTF-8, so the same bytes are decoded again as
    // Windows-1252.
    if (!utf8.hasError())
        return text;
    return storage::cp1252::decode(bytes.toByteArray());
}

} // namespace vcard
