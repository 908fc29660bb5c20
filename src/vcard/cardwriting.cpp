/*
 * Builds the Card for one contact as the reverse of the reading side. It writes the name, the
 * value fields in kSlots order, icons, categories, photo and picture settings, in that order.
 * Values are shaped so the reader maps them back to the same fields: addresses and ORG units
 * become components, and birthdays go through birthdayToVCard. The program's own X- properties are
 * written only when the contact differs from a fresh TKontaktInfo or from the card's name.
 */
#include "addressparts.h"
#include "cardfields.h"
#include "vcardinline.h"

namespace vcard {
namespace {

using namespace fields;

void addText(Card& card, const QString& name, const QString& text) {
    Property p;
    p.name = name;
    p.setText(text);
    card.properties << p;
}

void addName(Card& card, const Contact& k) {
    // An empty card name falls back to the list name, so FN always has the contact's name.
    const QString fn = k.info.info1.isEmpty() ? k.name : k.info.info1;
    addText(card, QStringLiteral("FN"), fn);
    // N is derived from FN: the last word is the family name and the rest the given names, so
    // "Jens Peter Hansen" gives "Hansen;Jens Peter;;;".
    QStringList words = fn.split(u' ', Qt::SkipEmptyParts);
    const QString family = words.isEmpty() ? QString() : words.takeLast();
    Property n;
    n.name = QStringLiteral("N");
    n.setComponents({family, words.join(u' '), QString(), QString(), QString()});
    card.properties << n;
    // When info1 is empty the list name equals the written FN, which the reader takes as the sign
    // to leave info1 empty again.
    if (k.name != k.info.info1)
        addText(card, kListNameProperty, k.name);
}

Property slotProperty(const Slot& s, const QString& text) {
    Property p;
    p.name = QString::fromLatin1(s.property);
    switch (s.kind) {
    case Kind::Date:
        // birthdayToVCard builds the whole property, name BDAY included, so p is replaced.
        p = birthdayToVCard(text);
        break;
    case Kind::Address:
        // addressParts either splits the memo into ADR parts or puts it whole in the street part.
        p.setComponents(addressParts(text));
        break;
    case Kind::Units:
        // Each memo line becomes one ORG unit, the reverse of the reader's joining of units as
        // lines.
        p.setComponents(memoLines(text));
        break;
    default:
        p.setText(text);
    }
    // An empty type string means no TYPE parameter.
    if (*s.type)
        p.addParam(QStringLiteral("TYPE"), QString::fromLatin1(s.type));
    return p;
}

// The fields; a rewritten heading goes with its property as a grouped label.
void addFields(Card& card, const TKontaktInfo& info) {
    // A default TKontaktInfo supplies the standard heading each field is compared with.
    const TKontaktInfo standard;
    int group = 0;
    bool rewritten = false;
    for (const Slot& s : kSlots) {
        const QString& heading = info.*K::labelFields[s.label];
        const bool own = heading != standard.*K::labelFields[s.label];
        // Headings of empty fields count too, so the headings property is written even when no
        // rewritten field has a value.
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
        p.name = kHeadingsProperty;
        QStringList headings;
        // All headings go into one structured property in labelFields order, which the reader
        // restores by index.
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
        // The icons property is written only when some icon differs from the default, as a comma
        // list of numbers.
        own = own || info.*f != standard.*f;
    }
    if (!own)
        return;
    Property p;
    p.name = kIconsProperty;
    p.value = icons.join(u',');
    card.properties << p;
}

} // namespace

Card toVCard(const Contact& k) {
    Card card;
    addName(card, k);
    addFields(card, k.info);
    addIcons(card, k.info);
    QStringList categories;
    if (k.favourite == 1)
        categories << QStringLiteral("Favorit");
    if (k.family == 1)
        categories << QStringLiteral("Familie");
    if (!categories.isEmpty()) {
        Property p;
        p.name = QStringLiteral("CATEGORIES");
        p.setList(categories);
        card.properties << p;
    }
    if (!k.photo.isEmpty())
        card.properties << dataProperty(QStringLiteral("PHOTO"), k.photo, k.photoType);
    if (k.pictureOptions) {
        Property p;
        p.name = kPictureOptionsProperty;
        // For example "1;5" for transparent with index 5, the form takeOurs reads back.
        p.value = QStringLiteral("%1;%2")
                      .arg(k.pictureOptions->transparent ? 1 : 0)
                      .arg(k.pictureOptions->farveImageIndex);
        card.properties << p;
    }
    return card;
}

} // namespace vcard
