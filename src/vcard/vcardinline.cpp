/*
 * Turns binary property values into InlineData and back. inlineData checks the ENCODING parameter
 * first (base64, with the media type taken from TYPE), then a data: URI, and otherwise treats a
 * value containing a colon as an External link. dataProperty writes the reverse form: a data: URI
 * that is always base64. decodeBase64 serves both the parameter path and the URI path. isEmbedded
 * makes the same two tests as inlineData without decoding anything.
 */
#include "vcardinline.h"

namespace vcard {
namespace {

// Strict base64 that allows line breaks and spaces between the characters and
// a missing final padding, as writers leave them.
bool decodeBase64(QStringView text, QByteArray& out) {
    // Whitespace is dropped, and non-ASCII characters become '!' so that the strict decoder
    // rejects them instead of truncating the code unit.
    QByteArray compact;
    compact.reserve(text.size());
    for (QChar c : text)
        if (!c.isSpace())
            compact += char(c.unicode() < 128 ? c.unicode() : '!');
    // One leftover character carries only 6 bits and cannot be valid; two or three leftovers get
    // padding, so "QQ" becomes "QQ==" and decodes to one byte.
    if (compact.size() % 4 == 1)
        return false;
    while (compact.size() % 4 != 0)
        compact += '=';
    auto result = QByteArray::fromBase64Encoding(compact, QByteArray::AbortOnBase64DecodingErrors);
    if (!result)
        return false;
    out = std::move(*result);
    return true;
}

// "JPEG" or "image/jpeg" as a media type.
QString mediaTypeOf(const QStringList& types) {
    // The first entry that matches wins; an unknown word is passed over, and no match gives an
    // empty type.
    for (const QString& t : types) {
        const QString lower = t.toLower();
        if (lower.startsWith(QLatin1String("image/")))
            return lower;
        if (lower == QLatin1String("jpeg") || lower == QLatin1String("jpg"))
            return QStringLiteral("image/jpeg");
        if (lower == QLatin1String("png") || lower == QLatin1String("bmp") ||
            lower == QLatin1String("gif"))
            return QStringLiteral("image/") + lower;
    }
    return QString();
}

InlineData fromDataUri(const QString& uri) {
    InlineData d;
    const qsizetype comma = uri.indexOf(u',');
    // Without a comma there is no payload, so the value is Invalid.
    if (comma < 0) {
        d.kind = InlineData::Invalid;
        return d;
    }
    // mid(5) skips the "data:" prefix the caller checked; "data:image/png;base64,xyz" gives meta
    // ["image/png", "base64"].
    QStringList meta = uri.mid(5, comma - 5).split(u';');
    // Removing the flag leaves the media type as the first entry, if there is one.
    const bool base64 = meta.removeAll(QStringLiteral("base64")) > 0;
    d.mediaType = meta.value(0).trimmed().toLower();
    const QStringView payload = QStringView(uri).sliced(comma + 1);
    if (base64)
        d.kind = decodeBase64(payload, d.bytes) ? InlineData::Data : InlineData::Invalid;
    else {
        // A non-base64 payload is percent-decoded, and this always yields Data.
        d.bytes = QByteArray::fromPercentEncoding(payload.toUtf8());
        d.kind = InlineData::Data;
    }
    return d;
}

bool isBase64(const Property& p) {
    const QStringList encoding = p.param(QStringLiteral("ENCODING"));
    // Accepts both spellings, ignoring case.
    return encoding.contains(QStringLiteral("B"), Qt::CaseInsensitive) ||
           encoding.contains(QStringLiteral("BASE64"), Qt::CaseInsensitive);
}

} // namespace

bool isEmbedded(const Property& p) {
    // Trimmed so that spaces after the colon do not hide the prefix.
    return isBase64(p) || p.value.trimmed().startsWith(QLatin1String("data:"), Qt::CaseInsensitive);
}

InlineData inlineData(const Property& p) {
    InlineData d;
    const QString value = p.value.trimmed();
    if (value.isEmpty())
        return d;
    // The ENCODING parameter wins even when the value also looks like a data: URI.
    if (isBase64(p)) {
        d.mediaType = mediaTypeOf(p.param(QStringLiteral("TYPE")));
        d.kind = decodeBase64(value, d.bytes) ? InlineData::Data : InlineData::Invalid;
        return d;
    }
    if (value.startsWith(QLatin1String("data:"), Qt::CaseInsensitive)) {
        d = fromDataUri(value);
        // The URI's own type is kept; TYPE only fills in a missing one.
        if (d.mediaType.isEmpty())
            d.mediaType = mediaTypeOf(p.param(QStringLiteral("TYPE")));
        return d;
    }
    // Any other value with a colon, such as a scheme prefix, counts as a link; uri is set in both
    // cases.
    d.kind = value.contains(u':') ? InlineData::External : InlineData::Invalid;
    d.uri = value;
    return d;
}

Property dataProperty(const QString& name, const QByteArray& bytes, const QString& mediaType) {
    Property p;
    p.name = name;
    // An empty mediaType still gives "data:;base64," followed by the bytes.
    p.value = QStringLiteral("data:") + mediaType + QStringLiteral(";base64,") +
              QString::fromLatin1(bytes.toBase64());
    return p;
}

} // namespace vcard
