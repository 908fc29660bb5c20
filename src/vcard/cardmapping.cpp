#include "cardmapping.h"

#include "vcardinline.h"

#include <QDate>
#include <QRegularExpression>

namespace vcard {
namespace {

using K = TKontaktInfo;
const QString kCrLf = QStringLiteral("\r\n");

// Our own properties, for what the format has no place for.
const QString kOverskrifter = QStringLiteral("X-ZUNKONTAKTER-OVERSKRIFTER");
const QString kIkoner = QStringLiteral("X-ZUNKONTAKTER-IKONER");
const QString kBilledOpt = QStringLiteral("X-ZUNKONTAKTER-BILLEDOPT");
const QString kListenavn = QStringLiteral("X-ZUNKONTAKTER-LISTENAVN");
const QString kAbLabel = QStringLiteral("X-ABLABEL");

// How a field's text is written in its property.
enum class Kind { Line, Date, Lines, Address, Units };

struct Slot {
    QString K::*field;
    int label; // index into K::labelFields: the field's heading
    const char* property;
    const char* type; // TYPE written on export; empty for none
    Kind kind;
};

// The card's ten value fields in file order, with the property each becomes.
const Slot kSlots[] = {
    {&K::info2, 0, "TEL", "cell", Kind::Line},    {&K::info3, 1, "TEL", "work", Kind::Line},
    {&K::info4, 2, "BDAY", "", Kind::Date},       {&K::info5, 3, "EMAIL", "home", Kind::Line},
    {&K::info6, 4, "EMAIL", "work", Kind::Line},  {&K::Memo1, 5, "ADR", "home", Kind::Address},
    {&K::Memo2, 6, "ADR", "work", Kind::Address}, {&K::Memo3, 7, "TITLE", "", Kind::Lines},
    {&K::Memo4, 8, "ORG", "", Kind::Units},       {&K::Memo5, 9, "NOTE", "", Kind::Lines},
};
constexpr int kMobil = 0, kArbejde = 1, kFodselsdag = 2, kMail = 3, kFirmaMail = 4, kHjem = 5,
              kFirmaAdr = 6, kStilling = 7, kFirma = 8, kNoter = 9;

// Labels of what goes into the notes, by property; others keep their name.
const std::pair<const char*, const char*> kNoteLabels[] = {
    {"TEL", "Telefon"},
    {"EMAIL", "Mail"},
    {"ADR", "Adresse"},
    {"LABEL", "Adresse"},
    {"URL", "Websted"},
    {"NICKNAME", "Kaldenavn"},
    {"ANNIVERSARY", "Mærkedag"},
    {"IMPP", "Chat"},
    {"CATEGORIES", "Kategorier"},
    {"GEO", "Position"},
    {"TZ", "Tidszone"},
    {"LANG", "Sprog"},
    {"GENDER", "Køn"},
    {"RELATED", "Relation"},
    {"BDAY", "Fødselsdag"},
    {"FN", "Navn"},
    {"PHOTO", "Billede"},
    {"LOGO", "Logo"},
    {"KEY", "Nøgle"},
    {"SOUND", "Lyd"},
    {"X-SOCIALPROFILE", "Profil"},
};

// Bookkeeping of the format or of other programs, not about the person.
const QStringList kSkipped = {QStringLiteral("PRODID"),      QStringLiteral("REV"),
                              QStringLiteral("UID"),         QStringLiteral("CLIENTPIDMAP"),
                              QStringLiteral("SORT-STRING"), kAbLabel};

QString crlf(QString text) {
    return text.replace(u'\n', kCrLf);
}

QString oneLine(QString text) {
    return text.replace(u'\n', u' ');
}

QStringList memoLines(const QString& memo) {
    static const QRegularExpression breaks(QStringLiteral("\r\n|\r|\n"));
    return memo.split(breaks);
}

// Apple's built-in labels ("_$!<Mobile>!$_") name nothing the user wrote.
bool isOwnLabel(const QString& label) {
    return !label.isEmpty() && !label.startsWith(QLatin1String("_$!<"));
}

QString groupLabel(const Card& card, const Property& p) {
    if (p.group.isEmpty())
        return QString();
    for (const Property& other : card.properties)
        if (other.name == kAbLabel && other.group.compare(p.group, Qt::CaseInsensitive) == 0)
            return isOwnLabel(other.text()) ? oneLine(other.text()).trimmed() : QString();
    return QString();
}

QStringList adresseLinjer(const Property& p) {
    QStringList c = p.components();
    c.resize(7);
    QStringList lines;
    for (int i : {0, 1})
        if (!c.at(i).isEmpty())
            lines << c.at(i).split(u'\n');
    if (!c.at(2).isEmpty())
        lines << c.at(2).split(u'\n');
    const QString city = (c.at(5) + u' ' + c.at(3)).trimmed();
    for (const QString& part : {city, c.at(4), c.at(6)})
        if (!part.isEmpty())
            lines << part;
    return lines;
}

QString formattedN(const Property& n) {
    QStringList c = n.components();
    c.resize(5);
    QStringList parts;
    for (int i : {3, 1, 2, 0, 4})
        if (!c.at(i).trimmed().isEmpty())
            parts << oneLine(c.at(i)).trimmed();
    return parts.join(u' ');
}

QString typeList(const Property& p) {
    QStringList types;
    for (const QString& t : p.param(QStringLiteral("TYPE")))
        if (t.compare(QLatin1String("pref"), Qt::CaseInsensitive) != 0 &&
            t.compare(QLatin1String("internet"), Qt::CaseInsensitive) != 0)
            types << t.toLower();
    return types.isEmpty() ? QString()
                           : QStringLiteral(" (") + types.join(QLatin1String(", ")) + u')';
}

// One line (or more) of the notes for a property without a field.
QString noteFor(const Card& card, const Property& p) {
    QString label = groupLabel(card, p);
    if (label.isEmpty()) {
        label = p.name;
        for (const auto& [name, danish] : kNoteLabels)
            if (p.name == QLatin1String(name))
                label = QString::fromUtf8(danish);
        label += typeList(p);
    }
    QString value;
    if (p.name == QLatin1String("ADR"))
        value = adresseLinjer(p).join(QLatin1String(", "));
    else if (isEmbedded(p))
        value = QStringLiteral("(indlejrede data er ikke taget med)");
    else
        value = crlf(p.text());
    return label + QStringLiteral(": ") + value;
}

// The field a property fills, or -1 when it goes to the notes.
int slotFor(const Property& p, const K& info) {
    const auto ledig = [&info](int slot) {
        return (info.*kSlots[slot].field).isEmpty() ? slot : -1;
    };
    const QString& n = p.name;
    if (n == QLatin1String("TEL")) {
        if (p.hasType(QStringLiteral("cell")))
            return ledig(kMobil);
        return p.hasType(QStringLiteral("work")) ? ledig(kArbejde) : -1;
    }
    if (n == QLatin1String("EMAIL"))
        return ledig(p.hasType(QStringLiteral("work")) ? kFirmaMail : kMail);
    if (n == QLatin1String("ADR"))
        return ledig(p.hasType(QStringLiteral("work")) ? kFirmaAdr : kHjem);
    if (n == QLatin1String("BDAY"))
        return ledig(kFodselsdag);
    if (n == QLatin1String("TITLE") || n == QLatin1String("ROLE"))
        return kStilling;
    if (n == QLatin1String("ORG"))
        return kFirma;
    if (n == QLatin1String("NOTE"))
        return kNoter;
    return -1;
}

QString fieldText(const Property& p, Kind kind) {
    switch (kind) {
    case Kind::Line: {
        QString text = oneLine(p.text());
        const bool uri = p.param(QStringLiteral("VALUE"))
                             .join(QString())
                             .compare(QLatin1String("text"), Qt::CaseInsensitive) != 0;
        if (uri && p.name == QLatin1String("TEL") &&
            text.startsWith(QLatin1String("tel:"), Qt::CaseInsensitive))
            text = text.mid(4);
        return text;
    }
    case Kind::Date:
        return fodselsdagFraVCard(p);
    case Kind::Lines:
        return crlf(p.text());
    case Kind::Address:
        return adresseLinjer(p).join(kCrLf);
    case Kind::Units:
        return crlf(p.components().join(u'\n'));
    }
    return QString();
}

void append(QString& memo, const QString& text) {
    memo += memo.isEmpty() ? text : kCrLf + text;
}

void takeOurs(const Property& p, Kontakt& k, const QString& fn) {
    if (p.name == kListenavn) {
        k.navn = oneLine(p.text()).trimmed();
        // Written only when the list name differs from the card's name, so
        // the two equal means the card's name field was empty.
        if (p.text() == fn)
            k.info.info1.clear();
    } else if (p.name == kOverskrifter) {
        const QStringList c = p.components();
        for (int i = 0; i < int(K::labelFields.size()) && i < c.size(); ++i)
            k.info.*K::labelFields[i] = oneLine(c.at(i));
    } else if (p.name == kIkoner) {
        const QStringList c = p.list();
        std::array<int, 11> ikoner{};
        for (int i = 0; i < int(c.size()) && i < int(ikoner.size()); ++i) {
            bool ok = false;
            ikoner[i] = c.at(i).trimmed().toInt(&ok);
            if (!ok || ikoner[i] < -1 || ikoner[i] > 11 || c.size() != 11)
                return;
        }
        for (int i = 0; i < int(ikoner.size()); ++i)
            k.info.*K::ikonFields[i] = ikoner[i];
    } else if (p.name == kBilledOpt) {
        const QStringList c = p.components();
        const int index = c.value(1).toInt();
        k.billedOpt = card::BilledOpt{c.value(0).trimmed() != QLatin1String("0"),
                                      index >= 0 && index <= 19 ? index : 0};
    }
}

void takePhoto(const Card& card, const Property& p, Kontakt& k, QStringList& extra) {
    if (!k.billede.isEmpty() || !k.billedProblem.isEmpty())
        return; // only the first picture
    const InlineData data = inlineData(p);
    if (data.kind == InlineData::Data) {
        k.billede = data.bytes;
        k.billedType = data.mediaType;
    } else if (data.kind == InlineData::Invalid) {
        k.billedProblem = QStringLiteral("Billedet i kortet er ikke gyldigt base64 og udelades.");
    } else if (data.kind == InlineData::External) {
        extra << noteFor(card, p); // a link is noted, never fetched
    }
}

void takeCategories(const Card& card, const Property& p, Kontakt& k, QStringList& extra) {
    Property rest = p;
    QStringList others;
    for (const QString& c : p.list()) {
        if (c.trimmed().compare(QLatin1String("Favorit"), Qt::CaseInsensitive) == 0)
            k.favorit = 1;
        else if (c.trimmed().compare(QLatin1String("Familie"), Qt::CaseInsensitive) == 0)
            k.familie = 1;
        else if (!c.trimmed().isEmpty())
            others << c.trimmed();
    }
    if (others.isEmpty())
        return;
    rest.value = others.join(QLatin1String(", "));
    extra << noteFor(card, rest);
}

bool isOurs(const QString& name) {
    return name == kListenavn || name == kOverskrifter || name == kIkoner || name == kBilledOpt;
}

} // namespace

QString fodselsdagFraVCard(const Property& bday) {
    const QString written = oneLine(bday.text());
    if (bday.param(QStringLiteral("VALUE")).contains(QStringLiteral("text"), Qt::CaseInsensitive))
        return written;
    QString d = written.trimmed();
    d = d.left(d.indexOf(u'T') < 0 ? d.size() : d.indexOf(u'T'));
    d = d.left(d.indexOf(u' ') < 0 ? d.size() : d.indexOf(u' '));
    static const QRegularExpression full(QStringLiteral("^(\\d{4})-?(\\d{2})-?(\\d{2})$"));
    static const QRegularExpression noYear(QStringLiteral("^--(\\d{2})-?(\\d{2})$"));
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

Property fodselsdagTilVCard(const QString& text) {
    Property p;
    p.name = QStringLiteral("BDAY");
    const QDate full = QDate::fromString(text, QStringLiteral("dd.MM.yyyy"));
    const QDate noYear =
        QDate::fromString(text + QStringLiteral(".2000"), QStringLiteral("dd.MM.yyyy"));
    if (full.isValid() && full.toString(QStringLiteral("dd.MM.yyyy")) == text) {
        p.value = full.toString(QStringLiteral("yyyyMMdd"));
    } else if (noYear.isValid() && noYear.toString(QStringLiteral("dd.MM")) == text) {
        p.value = noYear.toString(QStringLiteral("--MMdd"));
    } else {
        p.addParam(QStringLiteral("VALUE"), QStringLiteral("text"));
        p.setText(text);
    }
    return p;
}

namespace {

QString firstName(const Card& card) {
    for (const Property& p : card.properties)
        if (p.name == QLatin1String("FN") && !p.text().trimmed().isEmpty())
            return p.text();
    return QString();
}

// Reading one card: the fields filled so far and the lines for the notes.
struct CardReader {
    explicit CardReader(const Card& c) : card(c), fn(firstName(c)) {}

    const Card& card;
    Kontakt k;
    QString fn; // the card's name as written (first FN that is not empty)
    bool fnTaken = false;
    QStringList extra;

    void take(const Property& p) {
        if (const int slot = slotFor(p, k.info); slot >= 0)
            fill(kSlots[slot], p);
        else if (p.name == QLatin1String("FN"))
            takeName(p);
        else if (p.name == QLatin1String("N"))
            return; // the name in parts: FN says it whole, or it made the name
        else if (p.name == QLatin1String("PHOTO"))
            takePhoto(card, p, k, extra);
        else if (p.name == QLatin1String("CATEGORIES"))
            takeCategories(card, p, k, extra);
        else if (isOurs(p.name))
            takeOurs(p, k, fn);
        else if (!kSkipped.contains(p.name) && !isIndividualKind(p))
            extra << noteFor(card, p);
    }

    void fill(const Slot& s, const Property& p) {
        QString& field = k.info.*s.field;
        if (s.kind == Kind::Lines || s.kind == Kind::Units)
            append(field, fieldText(p, s.kind));
        else
            field = fieldText(p, s.kind);
        if (const QString label = groupLabel(card, p); !label.isEmpty())
            k.info.*K::labelFields[s.label] = label;
    }

    void takeName(const Property& p) {
        if (!fnTaken && p.text() == fn)
            fnTaken = true;
        else if (!p.text().trimmed().isEmpty())
            extra << noteFor(card, p);
    }

    static bool isIndividualKind(const Property& p) {
        return p.name == QLatin1String("KIND") &&
               p.text().compare(QLatin1String("individual"), Qt::CaseInsensitive) == 0;
    }
};

} // namespace

Kontakt fraVCard(const Card& card, QString& problem) {
    CardReader r(card);
    const Property* n = card.first(QStringLiteral("N"));
    r.k.info.info1 = r.fn.isEmpty() && n ? formattedN(*n) : oneLine(r.fn);
    r.k.navn = r.k.info.info1.trimmed();
    for (const Property& p : card.properties)
        r.take(p);
    for (const QString& line : r.extra)
        append(r.k.info.Memo5, line);

    if (!card.problem.isEmpty())
        problem = card.problem;
    else if (r.k.navn.isEmpty())
        problem = QStringLiteral("Kortet har intet navn (FN og N mangler eller er tomme).");
    return r.k;
}

namespace {

void addText(Card& card, const QString& name, const QString& text) {
    Property p;
    p.name = name;
    p.setText(text);
    card.properties << p;
}

void addName(Card& card, const Kontakt& k) {
    const QString fn = k.info.info1.isEmpty() ? k.navn : k.info.info1;
    addText(card, QStringLiteral("FN"), fn);
    QStringList words = fn.split(u' ', Qt::SkipEmptyParts);
    const QString family = words.isEmpty() ? QString() : words.takeLast();
    Property n;
    n.name = QStringLiteral("N");
    n.setComponents({family, words.join(u' '), QString(), QString(), QString()});
    card.properties << n;
    if (k.navn != k.info.info1)
        addText(card, kListenavn, k.navn);
}

Property slotProperty(const Slot& s, const QString& text) {
    Property p;
    p.name = QString::fromLatin1(s.property);
    switch (s.kind) {
    case Kind::Date:
        p = fodselsdagTilVCard(text);
        break;
    case Kind::Address:
        p.setComponents({QString(), QString(), text, QString(), QString(), QString(), QString()});
        break;
    case Kind::Units:
        p.setComponents(memoLines(text));
        break;
    default:
        p.setText(text);
    }
    if (*s.type)
        p.addParam(QStringLiteral("TYPE"), QString::fromLatin1(s.type));
    return p;
}

// The fields; a rewritten heading goes with its property as a grouped label.
void addFields(Card& card, const TKontaktInfo& info) {
    const TKontaktInfo standard;
    int group = 0;
    bool rewritten = false;
    for (const Slot& s : kSlots) {
        const QString& heading = info.*K::labelFields[s.label];
        const bool own = heading != standard.*K::labelFields[s.label];
        rewritten = rewritten || own;
        if ((info.*s.field).isEmpty())
            continue;
        Property p = slotProperty(s, info.*s.field);
        if (own)
            p.group = QStringLiteral("item%1").arg(++group);
        card.properties << p;
        if (own) {
            addText(card, kAbLabel, heading);
            card.properties.last().group = p.group;
        }
    }
    if (rewritten) {
        Property p;
        p.name = kOverskrifter;
        QStringList headings;
        for (auto f : K::labelFields)
            headings << info.*f;
        p.setComponents(headings);
        card.properties << p;
    }
}

void addIcons(Card& card, const TKontaktInfo& info) {
    const TKontaktInfo standard;
    QStringList icons;
    bool own = false;
    for (auto f : K::ikonFields) {
        icons << QString::number(info.*f);
        own = own || info.*f != standard.*f;
    }
    if (!own)
        return;
    Property p;
    p.name = kIkoner;
    p.value = icons.join(u',');
    card.properties << p;
}

} // namespace

Card tilVCard(const Kontakt& k) {
    Card card;
    addName(card, k);
    addFields(card, k.info);
    addIcons(card, k.info);
    QStringList categories;
    if (k.favorit == 1)
        categories << QStringLiteral("Favorit");
    if (k.familie == 1)
        categories << QStringLiteral("Familie");
    if (!categories.isEmpty()) {
        Property p;
        p.name = QStringLiteral("CATEGORIES");
        p.setList(categories);
        card.properties << p;
    }
    if (!k.billede.isEmpty())
        card.properties << dataProperty(QStringLiteral("PHOTO"), k.billede, k.billedType);
    if (k.billedOpt) {
        Property p;
        p.name = kBilledOpt;
        p.value = QStringLiteral("%1;%2")
                      .arg(k.billedOpt->transparent ? 1 : 0)
                      .arg(k.billedOpt->farveImageIndex);
        card.properties << p;
    }
    return card;
}

} // namespace vcard
