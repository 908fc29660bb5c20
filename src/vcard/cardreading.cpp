/*
 * Turns one parsed vCard into a Contact. fromVCard sets the name from FN, or from N when no FN has
 * text. It then hands every property in file order to CardReader::take, which routes each one to a
 * value field (slotFor and fill), to the name, photo or categories handling, to the program's own
 * X- properties, or to lines for the notes. Note lines gather in extra and are added after all
 * NOTE text. fieldProperties repeats slotFor's choices in the same order to report which property
 * indexes feed each field.
 */
#include "addressparts.h"
#include "cardfields.h"
#include "storage/textfile.h"
#include "vcardinline.h"

namespace vcard {
namespace {

using namespace fields;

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
                              QStringLiteral("SORT-STRING"), QStringLiteral("X-ABADR"),
                              QStringLiteral("X-ABSHOWAS"),  kAbLabel};

// Apple's built-in labels ("_$!<Mobile>!$_") name nothing the user wrote.
bool isOwnLabel(const QString& label) {
    return !label.isEmpty() && !label.startsWith(QLatin1String("_$!<"));
}

QString groupLabel(const Card& card, const Property& p) {
    if (p.group.isEmpty())
        return QString();
    // The first X-ABLABEL of the same group decides, with group names compared case-insensitively;
    // a built-in label yields empty rather than searching on.
    for (const Property& other : card.properties)
        if (other.name == kAbLabel && other.group.compare(p.group, Qt::CaseInsensitive) == 0)
            return isOwnLabel(other.text()) ? oneLine(other.text()).trimmed() : QString();
    return QString();
}

QString formattedN(const Property& n) {
    QStringList c = n.components();
    c.resize(5);
    QStringList parts;
    // N's components are family, given, additional, prefix and suffix; this order reads prefix,
    // given, additional, family, suffix, so "Hansen;Jens;Peter;Dr.;" gives "Dr. Jens Peter
    // Hansen".
    for (int i : {3, 1, 2, 0, 4})
        if (!c.at(i).trimmed().isEmpty())
            parts << oneLine(c.at(i)).trimmed();
    return parts.join(u' ');
}

QString typeList(const Property& p) {
    QStringList types;
    // pref and internet are left out; the other types are lowercased and bracketed, as in " (home,
    // work)".
    for (const QString& t : p.param(QStringLiteral("TYPE")))
        if (t.compare(QLatin1String("pref"), Qt::CaseInsensitive) != 0 &&
            t.compare(QLatin1String("internet"), Qt::CaseInsensitive) != 0)
            types << t.toLower();
    return types.isEmpty() ? QString()
                           : QStringLiteral(" (") + types.join(QLatin1String(", ")) + u')';
}

// One line (or more) of the notes for a property without a field.
QString noteFor(const Card& card, const Property& p) {
    // A user's grouped label replaces the whole heading, types included. Otherwise the heading is
    // the Danish label or the property name, plus its types; TEL;TYPE=HOME:1234 gives "Telefon
    // (home): 1234".
    QString label = groupLabel(card, p);
    if (label.isEmpty()) {
        label = p.name;
        for (const auto& [name, danish] : kNoteLabels)
            if (p.name == QLatin1String(name))
                label = QString::fromUtf8(danish);
        label += typeList(p);
    }
    QString value;
    // An address in the notes stays on one line, its rebuilt lines joined by commas.
    if (p.name == QLatin1String("ADR"))
        value = addressLines(p.components()).join(QLatin1String(", "));
    else if (isEmbedded(p))
        value = QStringLiteral("(indlejrede data er ikke taget med)");
    else
        value = crlf(p.text());
    return label + QStringLiteral(": ") + value;
}

// The field a property fills, or -1 when it goes to the notes.
int slotFor(const Property& p, const K& info) {
    // Single-value fields take only the first fitting property; a later one gets -1 and goes to
    // the notes.
    const auto ifEmpty = [&info](int slot) {
        return (info.*kSlots[slot].field).isEmpty() ? slot : -1;
    };
    const QString& n = p.name;
    if (n == QLatin1String("TEL")) {
        // cell is checked before work, so a TEL typed both goes to Mobil, and to the notes once
        // Mobil is filled; a TEL with neither type always goes to the notes.
        if (p.hasType(QStringLiteral("cell")))
            return ifEmpty(kMobile);
        return p.hasType(QStringLiteral("work")) ? ifEmpty(kWorkPhone) : -1;
    }
    if (n == QLatin1String("EMAIL"))
        return ifEmpty(p.hasType(QStringLiteral("work")) ? kWorkMail : kHomeMail);
    if (n == QLatin1String("ADR"))
        return ifEmpty(p.hasType(QStringLiteral("work")) ? kWorkAddress : kHomeAddress);
    if (n == QLatin1String("BDAY"))
        return ifEmpty(kBirthday);
    // These fields take every such property, and fill appends each one.
    if (n == QLatin1String("TITLE") || n == QLatin1String("ROLE"))
        return kJobTitle;
    if (n == QLatin1String("ORG"))
        return kCompany;
    if (n == QLatin1String("NOTE"))
        return kNotes;
    return -1;
}

QString fieldText(const Property& p, Kind kind) {
    switch (kind) {
    case Kind::Line: {
        QString text = oneLine(p.text());
        // Without a VALUE parameter the value counts as a URI, so a TEL of "tel:+4512345678" is
        // stored as "+4512345678"; VALUE=text keeps the prefix.
        const bool uri = p.param(QStringLiteral("VALUE"))
                             .join(QString())
                             .compare(QLatin1String("text"), Qt::CaseInsensitive) != 0;
        if (uri && p.name == QLatin1String("TEL") &&
            text.startsWith(QLatin1String("tel:"), Qt::CaseInsensitive))
            text = text.mid(4);
        return text;
    }
    case Kind::Date:
        return birthdayFromVCard(p);
    case Kind::Lines:
        return crlf(p.text());
    case Kind::Address:
        // An address becomes its lines joined with CR LF, the form addressParts expects when the
        // card is written again.
        return addressLines(p.components()).join(kCrLf);
    case Kind::Units:
        // Each ORG unit becomes one line of the field.
        return crlf(p.components().join(u'\n'));
    }
    return QString();
}

void append(QString& memo, const QString& text) {
    // Entries are separated by CR LF, with none before the first.
    memo += memo.isEmpty() ? text : kCrLf + text;
}

void takeOurs(const Property& p, Contact& k, const QString& fn) {
    if (p.name == kListNameProperty) {
        k.name = oneLine(p.text()).trimmed();
        // Written only when the list name differs from the card's name, so
        // the two equal means the card's name field was empty.
        if (p.text() == fn)
            k.info.info1.clear();
    } else if (p.name == kHeadingsProperty) {
        const QStringList c = p.components();
        for (int i = 0; i < int(K::labelFields.size()) && i < c.size(); ++i)
            k.info.*K::labelFields[i] = oneLine(c.at(i));
    } else if (p.name == kIconsProperty) {
        const QStringList c = p.list();
        std::array<int, 11> ikoner{};
        for (int i = 0; i < int(c.size()) && i < int(ikoner.size()); ++i) {
            // On the first entry that does not parse, lies outside -1..11 or belongs to a list not
            // of 11 entries, the method returns before any icon field is changed.
            const auto ikon = storage::lineNumber(c, i);
            if (!ikon || *ikon < -1 || *ikon > 11 || c.size() != 11)
                return;
            ikoner[i] = *ikon;
        }
        for (int i = 0; i < int(ikoner.size()); ++i)
            k.info.*K::ikonFields[i] = ikoner[i];
    } else if (p.name == kPictureOptionsProperty) {
        const QStringList c = p.components();
        const int index = c.value(1).toInt();
        // The value is "transparent;index": any first component other than "0" means transparent,
        // and an index outside 0..19 becomes 0.
        k.pictureOptions = card::PictureOptions{c.value(0).trimmed() != QLatin1String("0"),
                                                index >= 0 && index <= 19 ? index : 0};
    }
}

const QString kPhotoLink =
    QStringLiteral("Billedet i kortet er et link, som ikke hentes; linket står i Noter.");

// A link is noted, never fetched; without a picture of its own the card
// says so.
void takePhotoLink(const Card& card, const Property& p, Contact& k, QStringList& extra) {
    extra << noteFor(card, p);
    // The link message is set only when no picture was taken and no other problem stands, so it
    // never hides an invalid picture.
    if (k.photo.isEmpty() && k.photoProblem.isEmpty())
        k.photoProblem = kPhotoLink;
}

void takePhoto(const Card& card, const Property& p, Contact& k, QStringList& extra) {
    const InlineData data = inlineData(p);
    if (data.kind == InlineData::External)
        return takePhotoLink(card, p, k, extra);
    // A later embedded picture may still replace the link message, but never a picture already
    // taken or an invalid-base64 problem.
    if (!k.photo.isEmpty() || (!k.photoProblem.isEmpty() && k.photoProblem != kPhotoLink))
        return; // only the first picture
    if (data.kind == InlineData::Data) {
        k.photo = data.bytes;
        k.photoType = data.mediaType;
        k.photoProblem.clear();
    } else if (data.kind == InlineData::Invalid) {
        k.photoProblem = QStringLiteral("Billedet i kortet er ikke gyldigt base64 og udelades.");
    }
}

void takeCategories(const Card& card, const Property& p, Contact& k, QStringList& extra) {
    // The copy keeps the group and parameters for noteFor, while its value becomes the remaining
    // categories.
    Property rest = p;
    QStringList others;
    for (const QString& c : p.list()) {
        // Names are trimmed and compared without case; the flags are only ever set here, never
        // cleared.
        if (c.trimmed().compare(QLatin1String("Favorit"), Qt::CaseInsensitive) == 0)
            k.favourite = 1;
        else if (c.trimmed().compare(QLatin1String("Familie"), Qt::CaseInsensitive) == 0)
            k.family = 1;
        else if (!c.trimmed().isEmpty())
            others << c.trimmed();
    }
    if (others.isEmpty())
        return;
    rest.value = others.join(QLatin1String(", "));
    extra << noteFor(card, rest);
}

bool isOurs(const QString& name) {
    return name == kListNameProperty || name == kHeadingsProperty || name == kIconsProperty ||
           name == kPictureOptionsProperty;
}

QString firstName(const Card& card) {
    // Returned untrimmed, so takeName and takeOurs compare it exactly with each property's text.
    for (const Property& p : card.properties)
        if (p.name == QLatin1String("FN") && !p.text().trimmed().isEmpty())
            return p.text();
    return QString();
}

// Reading one card: the fields filled so far and the lines for the notes.
struct CardReader {
    // fn is found before any property is taken, since takeOurs and takeName both compare against
    // it.
    explicit CardReader(const Card& c) : card(c), fn(firstName(c)) {}

    const Card& card;
    Contact k;
    QString fn; // the card's name as written (first FN that is not empty)
    bool fnTaken = false;
    QStringList extra;

    void take(const Property& p) {
        // The field table is tried first, then the special properties; only what none of them
        // claims, and what is neither in kSkipped nor KIND:individual, becomes a note line.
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
        // Multi-line fields gather every property; the others are reached only while empty (see
        // slotFor), so assignment overwrites nothing.
        if (s.kind == Kind::Lines || s.kind == Kind::Units)
            append(field, fieldText(p, s.kind));
        else
            field = fieldText(p, s.kind);
        // A user's grouped label becomes the field's heading; a headings property later on the
        // card may overwrite it.
        if (const QString label = groupLabel(card, p); !label.isEmpty())
            k.info.*K::labelFields[s.label] = label;
    }

    void takeName(const Property& p) {
        // Only the first FN equal to fn is the name; every other FN with text goes to the notes,
        // and blank ones are dropped.
        if (!fnTaken && p.text() == fn)
            fnTaken = true;
        else if (!p.text().trimmed().isEmpty())
            extra << noteFor(card, p);
    }

    static bool isIndividualKind(const Property& p) {
        // Only KIND:individual is dropped; any other KIND value reaches the notes.
        return p.name == QLatin1String("KIND") &&
               p.text().compare(QLatin1String("individual"), Qt::CaseInsensitive) == 0;
    }
};

} // namespace

std::array<QList<int>, 10> fieldProperties(const Card& card) {
    std::array<QList<int>, 10> owners;
    // Marking a slot with "x" makes slotFor treat it as filled, as fill does, so single-value
    // fields list only their first property while multi-line ones list all.
    K filled; // a field counts as filled once a property went into it
    for (int i = 0; i < card.properties.size(); ++i)
        if (const int slot = slotFor(card.properties.at(i), filled); slot >= 0) {
            owners[slot] << i;
            filled.*kSlots[slot].field = QStringLiteral("x");
        }
    return owners;
}

Contact fromVCard(const Card& card, QString& problem) {
    CardReader r(card);
    const Property* n = card.first(QStringLiteral("N"));
    // FN wins whenever one has text; N is formatted only when no FN has text.
    r.k.info.info1 = r.fn.isEmpty() && n ? formattedN(*n) : oneLine(r.fn);
    // The name is set before the properties are taken, so a list-name property anywhere on the
    // card overrides it.
    r.k.name = r.k.info.info1.trimmed();
    for (const Property& p : card.properties)
        r.take(p);
    // Note lines come after all NOTE text, which was appended during the loop.
    for (const QString& line : r.extra)
        append(r.k.info.Memo5, line);

    // A damaged card's own reason takes precedence over a missing name; the contact is returned
    // either way.
    if (!card.problem.isEmpty())
        problem = card.problem;
    else if (r.k.name.isEmpty())
        problem = QStringLiteral("Kortet har intet navn (FN og N mangler eller er tomme).");
    return r.k;
}

} // namespace vcard
