/*
 * Escapes and unescapes vCard text values and implements the accessors of Property and Card. The
 * setters escape each piece, then join the pieces with ';' or ','. The getters first split at
 * unescaped separators with splitEscaped and only then unescape each piece, so a separator inside
 * a piece survives a round trip. param gathers values across repeated parameters, and hasType
 * builds on it.
 */
#include "vcard.h"

namespace vcard {

QString escapeText(const QString& text) {
    QString out;
    out.reserve(text.size() + 8);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        switch (c.unicode()) {
        case '\\':
            out += QLatin1String("\\\\");
            break;
        case ',':
            out += QLatin1String("\\,");
            break;
        case ';':
            out += QLatin1String("\\;");
            break;
        // CRLF and a lone CR both become one "\n": "a\r\nb" is written as "a\nb" with a literal
        // backslash.
        case '\r':
            if (i + 1 < text.size() && text.at(i + 1) == u'\n')
                ++i;
            out += QLatin1String("\\n");
            break;
        case '\n':
            out += QLatin1String("\\n");
            break;
        default:
            out += c;
        }
    }
    return out;
}

QString unescapeText(QStringView raw) {
    QString out;
    out.reserve(raw.size());
    for (qsizetype i = 0; i < raw.size(); ++i) {
        const QChar c = raw.at(i);
        // Quoted-printable decoding can leave real CR characters in the value, and these become
        // plain newlines.
        if (c == u'\r') { // a raw line break, as quoted-printable gives them
            if (i + 1 < raw.size() && raw.at(i + 1) == u'\n')
                ++i;
            out += u'\n';
            continue;
        }
        // A backslash at the very end has nothing to escape and is kept.
        if (c != u'\\' || i + 1 == raw.size()) {
            out += c;
            continue;
        }
        const QChar next = raw.at(++i);
        if (next == u'n' || next == u'N')
            out += u'\n';
        else if (next == u'\\' || next == u',' || next == u';' || next == u':')
            out += next;
        else // not an escape of the format: a path or the like, kept whole
            out += c, out += next;
    }
    return out;
}

// The character after a backslash is skipped, so "a\;b;c" splits into ["a\;b", "c"]; escapes are
// left for unescapeText. A trailing separator yields an empty last part, and an empty input yields
// one empty part.
QStringList splitEscaped(QStringView raw, QChar sep) {
    QStringList parts;
    qsizetype start = 0;
    for (qsizetype i = 0; i < raw.size(); ++i) {
        if (raw.at(i) == u'\\') {
            // When the backslash is last, this steps past the end and the loop stops.
            ++i;
        } else if (raw.at(i) == sep) {
            parts << raw.mid(start, i - start).toString();
            start = i + 1;
        }
    }
    parts << raw.mid(start).toString();
    return parts;
}

// Matches the name ignoring case and joins the values of all matching parameters in order; gives
// an empty list if none match.
QStringList Property::param(const QString& wanted) const {
    QStringList values;
    for (const Param& p : params)
        if (p.name.compare(wanted, Qt::CaseInsensitive) == 0)
            values += p.values;
    return values;
}

bool Property::hasType(const QString& type) const {
    // Uses param, so a TYPE list the reader split at commas is compared item by item.
    for (const QString& v : param(QStringLiteral("TYPE")))
        if (v.compare(type, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

QString Property::text() const {
    return unescapeText(value);
}

QStringList Property::components() const {
    // Splitting comes before unescaping; the other order would split at an escaped "\;" too.
    QStringList parts = splitEscaped(value, u';');
    for (QString& p : parts)
        p = unescapeText(p);
    return parts;
}

QStringList Property::list() const {
    QStringList items = splitEscaped(value, u',');
    for (QString& item : items)
        item = unescapeText(item);
    return items;
}

void Property::setText(const QString& text) {
    value = escapeText(text);
}

void Property::setComponents(const QStringList& parts) {
    QStringList escaped;
    for (const QString& p : parts)
        escaped << escapeText(p);
    value = escaped.join(u';');
}

void Property::setList(const QStringList& items) {
    QStringList escaped;
    for (const QString& item : items)
        escaped << escapeText(item);
    value = escaped.join(u',');
}

void Property::addParam(const QString& name, const QString& v) {
    // The value is stored raw; the writer's paramValue applies carets and quotes when the card is
    // written.
    params.append({name.toUpper(), {v}});
}

const Property* Card::first(const QString& name) const {
    // The comparison is exact and case-sensitive, and the reader stores names in uppercase;
    // returns the first match in card order, or nullptr.
    for (const Property& p : properties)
        if (p.name == name)
            return &p;
    return nullptr;
}

} // namespace vcard
