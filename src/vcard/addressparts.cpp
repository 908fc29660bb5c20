/*
 * Converts between an address memo (street lines, a postal line, and optionally a region and a
 * country) and the seven ADR parts. addressParts splits the memo and lets recognised take the
 * country, postal code, locality and region off the end by the regexes. It keeps the result only
 * if addressLines rebuilds exactly the same text; otherwise the whole memo goes into the street
 * part. addressLines picks each country's layout through formOf, which looks at the country or,
 * without one, at the shape of the code and region.
 */
#include "addressparts.h"

#include <QRegularExpression>

namespace vcard {
namespace {

// Indexes into the ADR components in their vCard order; kParts is their count, seven, used to size
// part lists.
enum Part { PostBox, Extended, Street, Locality, Region, Code, Country, kParts };

const QStringList kUnitedStates = {QStringLiteral("USA"), QStringLiteral("US"),
                                   QStringLiteral("United States"),
                                   QStringLiteral("United States of America")};
const QStringList kUnitedKingdom = {
    QStringLiteral("United Kingdom"),  QStringLiteral("UK"),
    QStringLiteral("Great Britain"),   QStringLiteral("Storbritannien"),
    QStringLiteral("England"),         QStringLiteral("Scotland"),
    QStringLiteral("Skotland"),        QStringLiteral("Wales"),
    QStringLiteral("Northern Ireland")};
// The countries a last line is taken for, in Danish, English and their own language.
const QStringList kOtherCountries = {
    QStringLiteral("Danmark"),    QStringLiteral("Denmark"),   QStringLiteral("Sverige"),
    QStringLiteral("Sweden"),     QStringLiteral("Norge"),     QStringLiteral("Norway"),
    QStringLiteral("Tyskland"),   QStringLiteral("Germany"),   QStringLiteral("Deutschland"),
    QStringLiteral("Finland"),    QStringLiteral("Suomi"),     QStringLiteral("Island"),
    QStringLiteral("Iceland"),    QStringLiteral("Færøerne"),  QStringLiteral("Grønland"),
    QStringLiteral("Holland"),    QStringLiteral("Nederland"), QStringLiteral("Netherlands"),
    QStringLiteral("Belgien"),    QStringLiteral("Belgium"),   QStringLiteral("Frankrig"),
    QStringLiteral("France"),     QStringLiteral("Spanien"),   QStringLiteral("Spain"),
    QStringLiteral("España"),     QStringLiteral("Italien"),   QStringLiteral("Italy"),
    QStringLiteral("Italia"),     QStringLiteral("Polen"),     QStringLiteral("Poland"),
    QStringLiteral("Polska"),     QStringLiteral("Østrig"),    QStringLiteral("Austria"),
    QStringLiteral("Österreich"), QStringLiteral("Schweiz"),   QStringLiteral("Switzerland"),
    QStringLiteral("Irland"),     QStringLiteral("Ireland"),   QStringLiteral("Canada")};

// The text is trimmed and case is ignored, so " denmark " counts as a country.
bool among(const QStringList& names, const QString& text) {
    return names.contains(text.trimmed(), Qt::CaseInsensitive);
}

bool isCountry(const QString& line) {
    return among(kUnitedStates, line) || among(kUnitedKingdom, line) ||
           among(kOtherCountries, line);
}

// "8000", "DK-8000", "10115", "123 45" followed by the locality.
const QRegularExpression
    kContinental(QStringLiteral("^((?:[A-Z]{1,3}-)?(?:\\d{4,5}|\\d{3} \\d{2}))\\s+(\\S.*)$"));
// "Springfield, IL 62704"
const QRegularExpression kAmerican(QStringLiteral("^(.+),\\s*([A-Z]{2})\\s+(\\d{5}(?:-\\d{4})?)$"));
const QRegularExpression kZip(QStringLiteral("^\\d{5}(?:-\\d{4})?$"));
const QRegularExpression kStateCode(QStringLiteral("^[A-Z]{2}$"));
// "SW1A 1AA", "M1 1AE", "EH1 2NG"
const QRegularExpression kBritish(QStringLiteral("^[A-Z]{1,2}\\d[A-Z\\d]? \\d[A-Z]{2}$"));

enum class Form { Continental, British, American };

// American is tried first: a listed US name, or no country with a five- or nine-digit ZIP and a
// two-letter region. Then British: a listed UK name, or no country with a British postcode.
// Everything else, any listed other country included, is laid out continentally.
Form formOf(const QStringList& p) {
    if (among(kUnitedStates, p[Country]) ||
        (p[Country].isEmpty() && kZip.match(p[Code]).hasMatch() &&
         kStateCode.match(p[Region]).hasMatch()))
        return Form::American;
    if (among(kUnitedKingdom, p[Country]) ||
        (p[Country].isEmpty() && kBritish.match(p[Code]).hasMatch()))
        return Form::British;
    return Form::Continental;
}

void addIfAny(QStringList& lines, const QString& text) {
    if (!text.isEmpty())
        lines << text;
}

// The parts from the street lines and the recognised rest, or none.
QStringList recognised(QStringList lines) {
    // Seven empty parts; PostBox and Extended are never filled here, so a recognised address keeps
    // its street lines in Street.
    QStringList p(kParts);
    // A country is taken only when another line stays, and the rest must still hold a street line
    // and a postal line, or nothing is recognised.
    if (lines.size() >= 2 && isCountry(lines.last()))
        p[Country] = lines.takeLast();
    if (lines.size() < 2)
        return {};
    if (const auto m = kAmerican.match(lines.last()); m.hasMatch()) {
        p[Locality] = m.captured(1);
        p[Region] = m.captured(2);
        p[Code] = m.captured(3);
        lines.removeLast();
    } else if (kBritish.match(lines.last()).hasMatch() && lines.size() >= 3) {
        // A British postcode stands alone with the locality on the line above, so a street line,
        // the locality and the code are all needed.
        p[Code] = lines.takeLast();
        p[Locality] = lines.takeLast();
    } else {
        // The postal line is the last, or the last but one above a region.
        const int at = kContinental.match(lines.last()).hasMatch() ? 1 : 2;
        // at is 1 when the last line is postal, else 2, and the postal line must leave a street
        // line above it. Example: "Storgatan 5", "123 45 Stockholm", "Skåne" gives at 2, Region
        // "Skåne", Code "123 45", Locality "Stockholm".
        const auto m = lines.size() > at ? kContinental.match(lines.at(lines.size() - at))
                                         : QRegularExpressionMatch();
        if (!m.hasMatch())
            return {};
        if (at == 2)
            p[Region] = lines.takeLast();
        p[Code] = m.captured(1);
        p[Locality] = m.captured(2);
        lines.removeLast();
    }
    // The lines left above the postal line are the street, joined with '\n' as addressLines splits
    // them again.
    p[Street] = lines.join(u'\n');
    return p;
}

} // namespace

QStringList addressLines(const QStringList& parts) {
    QStringList p = parts;
    // Missing parts become empty, and parts beyond the seventh are dropped.
    p.resize(kParts);
    QStringList lines;
    for (int i : {PostBox, Extended, Street}) // may hold line breaks
        if (!p.at(i).isEmpty())
            lines << p.at(i).split(u'\n');
    // Example: street "Vestergade 1", locality "Aarhus C", code "8000", country "Danmark" give
    // "Vestergade 1", "8000 Aarhus C", "Danmark".
    switch (formOf(p)) {
    case Form::American:
        addIfAny(lines,
                 (p[Locality] + QStringLiteral(", ") + p[Region] + u' ' + p[Code]).trimmed());
        break;
    case Form::British:
        addIfAny(lines, p[Locality]);
        addIfAny(lines, p[Region]);
        addIfAny(lines, p[Code]);
        break;
    case Form::Continental:
        addIfAny(lines, (p[Code] + u' ' + p[Locality]).trimmed());
        addIfAny(lines, p[Region]);
        break;
    }
    addIfAny(lines, p[Country]);
    return lines;
}

QStringList addressParts(const QString& memo) {
    static const QRegularExpression breaks(QStringLiteral("\r\n|\r|\n"));
    // Splits at CR LF, CR or LF alike.
    const QStringList lines = memo.split(breaks);
    const QStringList parts = recognised(lines);
    // The parts are kept only when the rebuilt lines joined with CR LF equal the memo, so writing
    // and reading them back cannot change the text; a memo with LF line ends always falls back.
    if (!parts.isEmpty() && addressLines(parts).join(QLatin1String("\r\n")) == memo)
        return parts;
    // The whole memo, line breaks included, goes in Street, index 2.
    return {QString(), QString(), memo, QString(), QString(), QString(), QString()};
}

} // namespace vcard
