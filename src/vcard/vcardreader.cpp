#include "vcard.h"
#include "vcardcharset.h"

#include <cctype>
#include <optional>

namespace vcard {
namespace {

// One logical line: the physical lines it was unfolded from, joined.
struct Logical {
    QByteArray bytes;
    int line = 0;
};

// The part of a content line before its value: up to the first ':' that is
// not inside a quoted parameter value.
qsizetype valueColon(QByteArrayView line) {
    bool quoted = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        if (line[i] == '"')
            quoted = !quoted;
        else if (line[i] == ':' && !quoted)
            return i;
    }
    return -1;
}

bool headerHas(const QByteArray& line, const char* word) {
    const qsizetype colon = valueColon(line);
    return colon > 0 && QByteArrayView(line).first(colon).toByteArray().toUpper().contains(word);
}

bool isBase64Line(QByteArrayView line) {
    for (char c : line)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '+' || c == '/' || c == '=' ||
              c == ' ' || c == '\t'))
            return false;
    return true;
}

// Joins folded lines (a line starting with a space or tab continues the one
// before it), quoted-printable soft line breaks (a value line ending in '=')
// and 2.1's base64 lines written without the leading space.
QList<Logical> unfold(const QByteArray& bytes) {
    QList<Logical> out;
    Logical current;
    int number = 0;
    qsizetype pos = 0;
    const auto flush = [&] {
        if (!current.bytes.isEmpty())
            out << current;
        current = {};
    };
    while (pos < bytes.size()) {
        qsizetype end = pos;
        while (end < bytes.size() && bytes[end] != '\r' && bytes[end] != '\n')
            ++end;
        const QByteArrayView line(bytes.constData() + pos, end - pos);
        ++number;
        pos = end;
        if (pos < bytes.size() && bytes[pos] == '\r')
            ++pos;
        if (pos < bytes.size() && bytes[pos] == '\n')
            ++pos;

        const bool open = !current.bytes.isEmpty();
        // A soft line break never swallows the end of the card, whatever a
        // careless writer left before it.
        const bool cardEnd = line.toByteArray().toUpper().startsWith("END:VCARD");
        if (open && !cardEnd && current.bytes.endsWith('=') &&
            headerHas(current.bytes, "QUOTED-PRINTABLE")) {
            current.bytes.chop(1);
            current.bytes += line;
        } else if (line.isEmpty()) {
            flush();
        } else if (open && (line[0] == ' ' || line[0] == '\t')) {
            current.bytes += line.sliced(1);
        } else if (open && isBase64Line(line) &&
                   (headerHas(current.bytes, "BASE64") || headerHas(current.bytes, "ENCODING=B"))) {
            current.bytes += line;
        } else {
            flush();
            current.bytes = line.toByteArray();
            current.line = number;
        }
    }
    flush();
    return out;
}

// RFC 6868: ^n a line break, ^' a double quote, ^^ a caret.
QString uncaret(const QString& v) {
    if (!v.contains(u'^'))
        return v;
    QString out;
    for (qsizetype i = 0; i < v.size(); ++i) {
        const QChar c = v.at(i);
        const QChar next = i + 1 < v.size() ? v.at(i + 1) : QChar();
        if (c == u'^' && (next == u'n' || next == u'^' || next == u'\'')) {
            out += next == u'n' ? u'\n' : next == u'\'' ? u'"' : u'^';
            ++i;
        } else {
            out += c;
        }
    }
    return out;
}

// Splits at `sep` outside double quotes.
QStringList splitOutsideQuotes(const QString& s, QChar sep) {
    QStringList parts;
    QString part;
    bool quoted = false;
    for (QChar c : s) {
        if (c == u'"')
            quoted = !quoted;
        if (c == sep && !quoted) {
            parts << part;
            part.clear();
        } else {
            part += c;
        }
    }
    parts << part;
    return parts;
}

QString unquote(QString v) {
    if (v.size() >= 2 && v.startsWith(u'"') && v.endsWith(u'"'))
        v = v.mid(1, v.size() - 2);
    return uncaret(v);
}

Param parseParam(const QString& token) {
    static const QStringList encodings = {QStringLiteral("QUOTED-PRINTABLE"),
                                          QStringLiteral("BASE64"), QStringLiteral("B"),
                                          QStringLiteral("8BIT"), QStringLiteral("7BIT")};
    const qsizetype eq = token.indexOf(u'=');
    if (eq < 0) { // 2.1's bare parameter: an encoding or a type
        const QString word = token.trimmed();
        const bool encoding = encodings.contains(word, Qt::CaseInsensitive);
        return {encoding ? QStringLiteral("ENCODING") : QStringLiteral("TYPE"), {word}};
    }
    Param p{token.left(eq).trimmed().toUpper(), {}};
    for (const QString& v : splitOutsideQuotes(token.mid(eq + 1), u',')) {
        const QString value = unquote(v.trimmed());
        // TYPE="cell,voice" is a list too, quoted or not.
        p.values << (p.name == QLatin1String("TYPE") ? value.split(u',') : QStringList{value});
    }
    return p;
}

bool parseLine(const Logical& logical, Property& prop) {
    const qsizetype colon = valueColon(logical.bytes);
    if (colon <= 0)
        return false;
    const QString header = decodeText(QByteArrayView(logical.bytes).first(colon), QString());
    QStringList tokens = splitOutsideQuotes(header, u';');
    QString name = tokens.takeFirst().trimmed();
    const qsizetype dot = name.lastIndexOf(u'.');
    if (dot >= 0) {
        prop.group = name.left(dot);
        name = name.mid(dot + 1);
    }
    prop.name = name.toUpper();
    for (const QString& token : tokens)
        if (!token.trimmed().isEmpty())
            prop.params << parseParam(token);
    prop.line = logical.line;

    QByteArray raw = logical.bytes.mid(colon + 1);
    const QStringList encoding = prop.param(QStringLiteral("ENCODING"));
    if (encoding.contains(QStringLiteral("QUOTED-PRINTABLE"), Qt::CaseInsensitive))
        raw = decodeQuotedPrintable(raw);
    const QStringList charset = prop.param(QStringLiteral("CHARSET"));
    prop.value = decodeText(raw, charset.isEmpty() ? QString() : charset.first());
    return true;
}

bool isMarker(const Property& p, const char* name) {
    return p.name == QLatin1String(name) &&
           p.value.trimmed().compare(QLatin1String("VCARD"), Qt::CaseInsensitive) == 0;
}

const QString kUnfinished = QStringLiteral("Kortet er ufuldstændigt: END:VCARD mangler.");

} // namespace

ReadResult read(const QByteArray& input) {
    ReadResult result;
    std::optional<Card> open;
    const auto close = [&](const QString& problem) {
        open->problem = problem;
        result.cards << std::move(*open);
        open.reset();
    };
    for (const Logical& logical : unfold(withoutByteOrderMark(input))) {
        Property prop;
        if (!parseLine(logical, prop))
            continue;
        if (isMarker(prop, "BEGIN")) {
            if (open)
                close(kUnfinished);
            open = Card{};
            open->line = logical.line;
        } else if (!open) {
            continue; // text around the cards
        } else if (isMarker(prop, "END")) {
            close(QString());
        } else if (prop.name == QLatin1String("VERSION")) {
            open->version = prop.value.trimmed();
        } else {
            open->properties << std::move(prop);
        }
    }
    if (open)
        close(kUnfinished);
    if (result.cards.isEmpty())
        result.problem = QStringLiteral("Filen er ikke en vCard-fil: den indeholder intet kort.");
    return result;
}

} // namespace vcard
