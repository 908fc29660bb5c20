/*
 * Holds the line-break helpers shared by reading and writing a card, and the two-way mapping of a
 * birthday between the BDAY value and the dd.MM.yyyy or dd.MM text of the card's field. Both
 * birthday directions fall back to the text as written, so a value that is no recognisable date
 * survives a round trip unchanged.
 */
#include "cardfields.h"

#include <QDate>
#include <QRegularExpression>

namespace vcard {

namespace fields {

QString crlf(QString text) {
    return text.replace(u'\n', kCrLf);
}

QString oneLine(QString text) {
    return text.replace(u'\n', u' ');
}

QStringList memoLines(const QString& memo) {
    static const QRegularExpression breaks(QStringLiteral("\r\n|\r|\n"));
    // split keeps empty parts, so a trailing break yields an empty last line and blank lines stay
    // in place.
    return memo.split(breaks);
}

} // namespace fields

using fields::oneLine;

QString birthdayFromVCard(const Property& bday) {
    const QString written = oneLine(bday.text());
    // VALUE=text marks a birthday meant as free text, which is never parsed.
    if (bday.param(QStringLiteral("VALUE")).contains(QStringLiteral("text"), Qt::CaseInsensitive))
        return written;
    QString d = written.trimmed();
    // Cuts off a time part after 'T' and anything after a space, so "1985-04-12T08:00:00Z" becomes
    // "1985-04-12".
    d = d.left(d.indexOf(u'T') < 0 ? d.size() : d.indexOf(u'T'));
    d = d.left(d.indexOf(u' ') < 0 ? d.size() : d.indexOf(u' '));
    static const QRegularExpression full(QStringLiteral("^(\\d{4})-?(\\d{2})-?(\\d{2})$"));
    // "--0412" or "--04-12", a day without a year, gives "12.04".
    static const QRegularExpression noYear(QStringLiteral("^--(\\d{2})-?(\\d{2})$"));
    // Accepts "19850412" and "1985-04-12", giving "12.04.1985"; an impossible date such as
    // 1985-02-30 falls through to the written text.
    if (const auto m = full.match(d); m.hasMatch()) {
        const QDate date(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
        if (date.isValid())
            return date.toString(QStringLiteral("dd.MM.yyyy"));
    } else if (const auto m2 = noYear.match(d); m2.hasMatch()) {
        // 2000 is a leap year, so 29 February passes.
        const QDate date(2000, m2.captured(1).toInt(), m2.captured(2).toInt());
        if (date.isValid())
            return date.toString(QStringLiteral("dd.MM"));
    }
    return written;
}

Property birthdayToVCard(const QString& text) {
    Property p;
    p.name = QStringLiteral("BDAY");
    const QDate full = QDate::fromString(text, QStringLiteral("dd.MM.yyyy"));
    // A day without a year is parsed with 2000 appended, a leap year, so "29.02" becomes "--0229".
    const QDate noYear =
        QDate::fromString(text + QStringLiteral(".2000"), QStringLiteral("dd.MM.yyyy"));
    // Comparing the formatted date with the text accepts only the exact dd.MM.yyyy form, so any
    // other spelling is kept as text rather than altered.
    if (full.isValid() && full.toString(QStringLiteral("dd.MM.yyyy")) == text) {
        p.value = full.toString(QStringLiteral("yyyyMMdd"));
    } else if (noYear.isValid() && noYear.toString(QStringLiteral("dd.MM")) == text) {
        p.value = noYear.toString(QStringLiteral("--MMdd"));
    } else {
        // Anything else is written as free text with VALUE=text, which birthdayFromVCard gives
        // back unchanged.
        p.addParam(QStringLiteral("VALUE"), QStringLiteral("text"));
        p.setText(text);
    }
    return p;
}

} // namespace vcard
