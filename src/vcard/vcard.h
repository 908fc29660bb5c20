#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

// Plain records of the vCard format (versions 2.1, 3.0 and 4.0), shared by the
// reader and the writer. No knowledge of contacts here: a card is a list of
// properties, a property a name with parameters and a value.
namespace vcard {

struct Param {
    QString name;       // upper case: TYPE, ENCODING, CHARSET, VALUE, ...
    QStringList values; // as written, quotes and RFC 6868 carets resolved
};

struct Property {
    QString group; // "item1" for "item1.EMAIL", else empty
    QString name;  // upper case
    QList<Param> params;
    // The value as it stands on the line, escapes (\n \, \; \\) kept; the
    // reader has already undone quoted-printable and the character set.
    QString value;
    int line = 0; // first line of the file it came from, counted from 1

    // All values of the parameters called `name` (case-insensitive).
    QStringList param(const QString& name) const;
    // Whether TYPE holds `type` (case-insensitive), in any of the forms
    // TYPE=a,b / TYPE=a;TYPE=b / a bare 2.1 parameter.
    bool hasType(const QString& type) const;
    // The value as one text: escapes resolved, line breaks as '\n'.
    QString text() const;
    // A structured value (N, ADR, ORG) split at its unescaped ';'.
    QStringList components() const;
    // A list value (CATEGORIES, NICKNAME) split at its unescaped ','.
    QStringList list() const;

    // Sets `value` from plain text (escaping as the writer needs).
    void setText(const QString& text);
    void setComponents(const QStringList& parts);
    void setList(const QStringList& items);
    void addParam(const QString& name, const QString& value);
};

struct Card {
    QList<Property> properties; // in file order, without BEGIN, VERSION, END
    QString version;            // "2.1", "3.0", "4.0" or as written
    int line = 0;               // line of its BEGIN:VCARD
    // Set when the card is damaged (no END:VCARD); a Danish reason.
    QString problem;

    const Property* first(const QString& name) const;
};

// What a file holds: its cards, or why it holds none.
struct ReadResult {
    QList<Card> cards;
    QString problem; // set when the bytes are no vCard file at all
};

// Reads every card of a file: a UTF-8 or UTF-16 byte-order mark, CR LF or LF
// line ends, folded lines, quoted-printable with soft line breaks and a
// CHARSET, 2.1's bare parameters and base64 lines, grouped properties.
// Never throws; a damaged card is returned with its `problem` set.
ReadResult read(const QByteArray& bytes);
// As read, but hands each card to `each` as soon as it is complete, so that
// the cards of a large file are never all held at once; `each` returning
// false ends the reading. Returns why the bytes are no vCard file at all;
// empty when they held a card.
QString readEach(const QByteArray& bytes, const std::function<bool(Card&&)>& each);

// Writes the cards as version 4.0: UTF-8, CR LF, lines folded at 75 octets
// (never inside a character), BEGIN/VERSION/END added around each card.
QByteArray write(const QList<Card>& cards);

// Text escaping of a value (backslash, comma, semicolon, line break) and its
// reverse; an unknown escape such as "\\t" is kept as written.
QString escapeText(const QString& text);
QString unescapeText(QStringView raw);
// Splits at `sep` where it is not escaped; the parts keep their escapes.
QStringList splitEscaped(QStringView raw, QChar sep);

} // namespace vcard
