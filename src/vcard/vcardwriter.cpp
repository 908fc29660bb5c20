#include "vcard.h"

namespace vcard {
namespace {

constexpr qsizetype kFoldOctets = 75;

// RFC 6868 carets, and quotes where the value holds a separator.
QString paramValue(const QString& v) {
    QString out;
    for (QChar c : v) {
        if (c == u'^')
            out += QLatin1String("^^");
        else if (c == u'\n')
            out += QLatin1String("^n");
        else if (c == u'"')
            out += QLatin1String("^'");
        else if (c != u'\r')
            out += c;
    }
    if (out.contains(u':') || out.contains(u';') || out.contains(u','))
        return u'"' + out + u'"';
    return out;
}

QString contentLine(const Property& p) {
    QString line = p.group.isEmpty() ? p.name : p.group + u'.' + p.name;
    for (const Param& param : p.params) {
        QStringList values;
        for (const QString& v : param.values)
            values << paramValue(v);
        line += u';' + param.name + u'=' + values.join(u',');
    }
    return line + u':' + p.value;
}

// Folds at 75 octets; a continuation line starts with one space. A UTF-8
// sequence is never cut: continuation bytes (10xxxxxx) stay with their lead.
void appendFolded(QByteArray& out, const QByteArray& line) {
    qsizetype pos = 0;
    qsizetype room = kFoldOctets;
    while (line.size() - pos > room) {
        qsizetype cut = pos + room;
        while (cut > pos && (static_cast<unsigned char>(line[cut]) & 0xC0) == 0x80)
            --cut;
        out += QByteArrayView(line).sliced(pos, cut - pos);
        out += "\r\n ";
        pos = cut;
        room = kFoldOctets - 1;
    }
    out += QByteArrayView(line).sliced(pos);
    out += "\r\n";
}

} // namespace

QByteArray write(const QList<Card>& cards) {
    QByteArray out;
    for (const Card& card : cards) {
        out += "BEGIN:VCARD\r\nVERSION:4.0\r\n";
        for (const Property& p : card.properties)
            appendFolded(out, contentLine(p).toUtf8());
        out += "END:VCARD\r\n";
    }
    return out;
}

} // namespace vcard
