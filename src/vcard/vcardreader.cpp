#include "vcard.h"
#include "vcardcharset.h"

#include <cctype>
#include <utility>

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

bool isCardEnd(QByteArrayView line) {
    constexpr QByteArrayView end("END:VCARD");
    return line.size() >= end.size() && qstrnicmp(line.data(), end.data(), end.size()) == 0;
}

// The logical lines of a file, one at a time, so that a large file is never
// held twice. Joins folded lines (a line starting with a space or tab
// continues the one before it), quoted-printable soft line breaks (a value
// line ending in '=') and 2.1's base64 lines written without the leading space.
class LogicalLines {
public:
    explicit LogicalLines(QByteArrayView bytes) : bytes_(bytes) {}

    // The next logical line into `out`; false after the last.
    bool next(Logical& out) {
        while (pos_ < bytes_.size()) {
            const QByteArrayView line = physicalLine();
            const bool open = !current_.bytes.isEmpty();
            // A soft line break never swallows the end of the card, whatever a
            // careless writer left before it.
            if (open && !isCardEnd(line) && current_.bytes.endsWith('=') &&
                headerHas(current_.bytes, "QUOTED-PRINTABLE")) {
                current_.bytes.chop(1);
                current_.bytes += line;
            } else if (line.isEmpty()) {
                if (take(out))
                    return true;
            } else if (open && (line[0] == ' ' || line[0] == '\t')) {
                current_.bytes += line.sliced(1);
            } else if (open && isBase64Line(line) &&
                       (headerHas(current_.bytes, "BASE64") ||
                        headerHas(current_.bytes, "ENCODING=B"))) {
                current_.bytes += line;
            } else {
                const bool done = take(out);
                current_ = {line.toByteArray(), number_};
                if (done)
                    return true;
            }
        }
        return take(out);
    }

private:
    QByteArrayView physicalLine() {
        qsizetype end = pos_;
        while (end < bytes_.size() && bytes_[end] != '\r' && bytes_[end] != '\n')
            ++end;
        const QByteArrayView line = bytes_.sliced(pos_, end - pos_);
        ++number_;
        pos_ = end;
        if (pos_ < bytes_.size() && bytes_[pos_] == '\r')
            ++pos_;
        if (pos_ < bytes_.size() && bytes_[pos_] == '\n')
            ++pos_;
        return line;
    }

    bool take(Logical& out) {
        if (current_.bytes.isEmpty())
            return false;
        out = std::move(current_);
        current_ = {};
        return true;
    }

    QByteArrayView bytes_;
    qsizetype pos_ = 0;
    int number_ = 0;
    Logical current_;
};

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

QString readEach(const QByteArray& input, const std::function<bool(Card&&)>& each) {
    // A UTF-8 mark is skipped in place; only UTF-16 needs a converted copy.
    const bool utf8Mark = input.startsWith("\xEF\xBB\xBF");
    const QByteArray converted = utf8Mark ? QByteArray() : withoutByteOrderMark(input);
    LogicalLines lines(utf8Mark ? QByteArrayView(input).sliced(3) : QByteArrayView(converted));
    bool any = false;
    bool inCard = false;
    bool goOn = true;
    Card open;
    const auto close = [&](const QString& problem) {
        open.problem = problem;
        any = true;
        inCard = false;
        goOn = each(std::exchange(open, Card{}));
    };
    Logical logical;
    while (goOn && lines.next(logical)) {
        Property prop;
        if (!parseLine(logical, prop))
            continue;
        if (isMarker(prop, "BEGIN")) {
            if (inCard)
                close(kUnfinished);
            inCard = true;
            open.line = logical.line;
        } else if (!inCard) {
            continue; // text around the cards
        } else if (isMarker(prop, "END")) {
            close(QString());
        } else if (prop.name == QLatin1String("VERSION")) {
            open.version = prop.value.trimmed();
        } else {
            open.properties << std::move(prop);
        }
    }
    if (inCard && goOn)
        close(kUnfinished);
    return any ? QString()
               : QStringLiteral("Filen er ikke en vCard-fil: den indeholder intet kort.");
}

ReadResult read(const QByteArray& input) {
    ReadResult result;
    result.problem = readEach(input, [&](Card&& card) {
        result.cards << std::move(card);
        return true;
    });
    return result;
}

} // namespace vcard
