/*
 * Turns a contact into the flat map of named text fields that sync compares, and applies such a
 * map back. It also reads one server card into a contact and names the heading a field is shown
 * under. The ten value slots go through the pointer-to-member table vcard::fields::kSlots in
 * kSlotKeys order, so the two arrays must stay aligned.
 */
#include "contactfields.h"

#include "contactlist/contactname.h"
#include "vcard/cardfields.h"

namespace sync {
namespace {

using K = TKontaktInfo;
namespace f = vcard::fields;

} // namespace

const QString kSlotKeys[10] = {QStringLiteral("info2"), QStringLiteral("info3"),
                               QStringLiteral("info4"), QStringLiteral("info5"),
                               QStringLiteral("info6"), QStringLiteral("Memo1"),
                               QStringLiteral("Memo2"), QStringLiteral("Memo3"),
                               QStringLiteral("Memo4"), QStringLiteral("Memo5")};

Fields fieldsOf(const vcard::Contact& c) {
    Fields out;
    out[kName] = c.name;
    out[kInfo1] = c.info.info1;
    for (int i = 0; i < 10; ++i)
        out[kSlotKeys[i]] = c.info.*f::kSlots[i].field;
    // applyFields takes only "1" back as set, so any other value, or a missing key, clears the
    // flag.
    out[kFavourite] = QString::number(c.favourite);
    out[kFamily] = QString::number(c.family);
    QStringList headings, icons;
    for (auto label : K::labelFields)
        headings << c.info.*label;
    for (auto icon : K::ikonFields)
        icons << QString::number(c.info.*icon);
    out[kHeadings] = headings.join(u'\n');
    out[kIcons] = icons.join(u',');
    return out;
}

void applyFields(const Fields& fields, vcard::Contact& c) {
    c.name = fields.value(kName);
    c.info.info1 = fields.value(kInfo1);
    for (int i = 0; i < 10; ++i)
        c.info.*f::kSlots[i].field = fields.value(kSlotKeys[i]);
    c.favourite = fields.value(kFavourite).toInt() == 1 ? 1 : 0;
    c.family = fields.value(kFamily).toInt() == 1 ? 1 : 0;
    // Headings and icons are taken back only when the split gives exactly one part per entry of
    // labelFields or ikonFields; otherwise the contact's own stay.
    const QStringList headings = fields.value(kHeadings).split(u'\n');
    if (headings.size() == int(K::labelFields.size()))
        for (int i = 0; i < headings.size(); ++i)
            c.info.*K::labelFields[i] = headings.at(i);
    const QStringList icons = fields.value(kIcons).split(u',');
    if (icons.size() == int(K::ikonFields.size()))
        for (int i = 0; i < icons.size(); ++i)
            c.info.*K::ikonFields[i] = icons.at(i).toInt();
}

// card is already set when a later check fails. Success needs exactly one card, no mapping
// problem, and a non-empty name after toContactName.
bool contactFromServer(const QByteArray& cardText, vcard::Card& card, vcard::Contact& contact) {
    const vcard::ReadResult read = vcard::read(cardText);
    if (read.cards.size() != 1)
        return false;
    card = read.cards.first();
    QString problem;
    contact = vcard::fromVCard(card, problem);
    if (!problem.isEmpty())
        return false;
    contact.name = toContactName(contact.name, kMaxServerName);
    return !contact.name.isEmpty();
}

QString fieldHeading(const QString& key, const TKontaktInfo& info) {
    // Slot keys give the contact's own heading for that slot's label. Every key not matched here,
    // headings and icons among them, falls to the layout text.
    for (int i = 0; i < 10; ++i)
        if (key == kSlotKeys[i])
            return info.*K::labelFields[f::kSlots[i].label];
    if (key == kName || key == kInfo1)
        return QStringLiteral("Navn");
    if (key == kFavourite)
        return QStringLiteral("Favorit");
    if (key == kFamily)
        return QStringLiteral("Familie");
    return QStringLiteral("Overskrifter og ikoner");
}

} // namespace sync
