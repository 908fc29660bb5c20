/*
 * Builds the card to upload for an edited contact by editing a copy of the server's card instead
 * of writing a new one. patchCard runs one Patch step per changed group of fields: the name, each
 * of the ten value slots, the two flags, and the headings and icons. Each step either marks server
 * properties in removed_ or overwrites them in place, and queues new ones in added_. result() then
 * keeps the surviving properties in their order and appends the queued ones. newCard, by contrast,
 * writes the whole contact.
 */
#include "cardpatch.h"

#include "contactfields.h"
#include "vcard/cardfields.h"

namespace sync {
namespace {

namespace f = vcard::fields;
using vcard::Card;
using vcard::Property;

const QString kCategories = QStringLiteral("CATEGORIES");
const QString kCrLf = QStringLiteral("\r\n");

// The properties our writer makes for one field's value alone.
QList<Property> propertiesFor(int slot, const QString& text) {
    // A throwaway contact with only this slot filled and a placeholder name goes through the full
    // writer. Only properties bearing the slot's property name are kept, so the name's properties
    // are dropped.
    vcard::Contact alone;
    alone.name = QStringLiteral("x");
    alone.info.*f::kSlots[slot].field = text;
    QList<Property> out;
    for (const Property& p : vcard::toVCard(alone).properties)
        if (p.name == QLatin1String(f::kSlots[slot].property))
            out << p;
    return out;
}

// The notes as the server's NOTE should hold them: without the lines the
// reader added for properties that have no field (they stay as properties).
QString noteText(const Card& server, QString notes) {
    // Reading the server card without its NOTE gives, in Memo5, the text the reader makes from the
    // other properties alone. The problem text from that read is not looked at.
    Card rest = server;
    rest.properties.erase(std::remove_if(rest.properties.begin(), rest.properties.end(),
                                         [](const Property& p) { return p.name == "NOTE"; }),
                          rest.properties.end());
    QString problem;
    const QString added = vcard::fromVCard(rest, problem).info.Memo5;
    if (added.isEmpty() || !notes.endsWith(added))
        return notes;
    // Example: notes "Ring\r\nX" with added "X" lose "X" and then the trailing CRLF, leaving
    // "Ring".
    notes.chop(added.size());
    while (notes.endsWith(kCrLf))
        notes.chop(kCrLf.size());
    return notes;
}

class Patch {
public:
    // contact_ is a reference, so the contact must outlive the Patch. removed_ runs parallel to
    // card_.properties, whose count never changes because the steps only overwrite entries.
    Patch(const Card& server, const vcard::Contact& contact)
        : card_(server), contact_(contact), ours_(vcard::toVCard(contact)),
          removed_(server.properties.size(), false) {}

    void name() {
        replaceAll(QStringLiteral("FN"));
        replaceAll(QStringLiteral("N"));
        replaceAll(f::kListNameProperty);
    }

    // Fresh properties replace this slot's server properties in order, each keeping the old group.
    // Owners left over are removed, and fresh properties left over are appended. With owners {3,
    // 7} and one fresh property, index 3 is replaced and 7 removed; empty text removes both.
    void slot(int i, const QList<int>& owners) {
        QString text = contact_.info.*f::kSlots[i].field;
        if (i == f::kNotes)
            text = noteText(card_, text);
        QList<Property> fresh = text.isEmpty() ? QList<Property>() : propertiesFor(i, text);
        for (int index : owners) {
            if (fresh.isEmpty()) {
                removed_[index] = true;
                continue;
            }
            const QString group = card_.properties[index].group;
            card_.properties[index] = fresh.takeFirst();
            card_.properties[index].group = group;
        }
        added_ << fresh;
    }

    // Our two categories change; the others stay, in the first CATEGORIES.
    void flags() {
        QStringList others;
        int first = -1;
        // All but the first CATEGORIES are removed, and their other categories are gathered into
        // the first. Our two are matched trimmed and case-insensitively, then added back only for
        // a flag equal to 1.
        for (int i = 0; i < card_.properties.size(); ++i) {
            if (card_.properties.at(i).name != kCategories)
                continue;
            for (const QString& c : card_.properties.at(i).list())
                if (c.trimmed().compare(QLatin1String("Favorit"), Qt::CaseInsensitive) != 0 &&
                    c.trimmed().compare(QLatin1String("Familie"), Qt::CaseInsensitive) != 0)
                    others << c;
            removed_[i] = first >= 0;
            first = first >= 0 ? first : i;
        }
        if (contact_.favourite == 1)
            others << QStringLiteral("Favorit");
        if (contact_.family == 1)
            others << QStringLiteral("Familie");
        Property p;
        p.name = kCategories;
        p.setList(others);
        // With no CATEGORIES on the server, one is appended only when it has something to hold.
        if (first >= 0) {
            p.group = card_.properties.at(first).group;
            card_.properties[first] = p;
            removed_[first] = others.isEmpty();
        } else if (!others.isEmpty()) {
            added_ << p;
        }
    }

    void ownLayout() {
        replaceAll(f::kHeadingsProperty);
        replaceAll(f::kIconsProperty);
    }

    Card result() const {
        Card out = card_;
        out.properties.clear();
        for (int i = 0; i < card_.properties.size(); ++i)
            if (!removed_[i])
                out.properties << card_.properties.at(i);
        out.properties << added_;
        return out;
    }

private:
    // Every property called `name` gives way to ours of that name (if any).
    void replaceAll(const QString& name) {
        for (int i = 0; i < card_.properties.size(); ++i)
            if (card_.properties.at(i).name == name)
                removed_[i] = true;
        for (const Property& p : ours_.properties)
            if (p.name == name)
                added_ << p;
    }

    Card card_;
    const vcard::Contact& contact_;
    Card ours_;
    QList<bool> removed_;
    QList<Property> added_;
};

} // namespace

Card patchCard(const Card& server, const vcard::Contact& contact,
               const QSet<QString>& changedFields) {
    Patch patch(server, contact);
    if (changedFields.contains(kName) || changedFields.contains(kInfo1))
        patch.name();
    const auto owners = vcard::fieldProperties(server);
    for (int i = 0; i < 10; ++i)
        if (changedFields.contains(kSlotKeys[i]))
            patch.slot(i, owners[i]);
    if (changedFields.contains(kFavourite) || changedFields.contains(kFamily))
        patch.flags();
    if (changedFields.contains(kHeadings) || changedFields.contains(kIcons))
        patch.ownLayout();
    return patch.result();
}

Card newCard(const vcard::Contact& contact, const QString& uid) {
    Card card = vcard::toVCard(contact);
    Property p;
    p.name = QStringLiteral("UID");
    p.setText(uid);
    card.properties.prepend(p);
    return card;
}

} // namespace sync
