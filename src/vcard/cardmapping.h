#pragma once

#include "card/cardfiles.h"
#include "card/kontaktinfo.h"
#include "vcard.h"

#include <array>
#include <optional>

// A contact as the program keeps it, to and from one vCard.
//
//   FN (or N)          name in the list and info1
//   TEL cell / work    Mobil / Arbejdstelefon          (other telephones: Noter)
//   BDAY               Fødselsdag, as dd.MM.yyyy or dd.MM (else as written)
//   EMAIL home / work  Mail / Firma mail
//   ADR home / work    Hjemmeadresse / Firma adresse, one line per part
//   TITLE, ROLE        Stilling
//   ORG                Firma og afdeling, one line per unit
//   NOTE               Noter; everything else without a field of its own is
//                      added to Noter as "Label: value", never dropped
//   PHOTO              the contact picture (bytes; the caller decodes them)
//   CATEGORIES         Favorit and Familie give the list's two flags
//
// What a vCard has no property for travels in our own X- properties, so that
// a file written here and read back gives the same contact: rewritten
// headings (also as Apple's grouped X-ABLABEL, which other programs show),
// the field icons, the picture settings and a list name that differs from
// the name on the card.
namespace vcard {

struct Contact {
    QString name; // the name in the list; on import not yet checked as a folder name
    int favourite = 0;
    int family = 0;
    TKontaktInfo info;
    // The picture settings, when the card carries ours (then the picture is
    // taken as it is, not made anew).
    std::optional<card::PictureOptions> pictureOptions;
    QByteArray photo;  // the photo's bytes, empty when none
    QString photoType; // its media type as the card says ("image/jpeg"), may be empty
    // Why the card's photo cannot be taken (Danish); the rest still imports.
    QString photoProblem;
};

// Reads one card. On a card that cannot become a contact (damaged, no name)
// `problem` is set to the Danish reason.
Contact fromVCard(const Card& card, QString& problem);

// Writes one contact as a 4.0 card; `photo` must already be PNG/JPEG bytes
// with their media type in `photoType`.
Card toVCard(const Contact& contact);

// For each of the card's ten value fields (in the order of fields::kSlots),
// the indexes of the properties that fill it when the card is read: the same
// rule as fromVCard, so that a program writing back a changed field replaces
// exactly what the field was read from.
std::array<QList<int>, 10> fieldProperties(const Card& card);

// The birthday as the card shows it, and back; a text that is no date stays
// as written.
QString birthdayFromVCard(const Property& bday);
Property birthdayToVCard(const QString& text);

} // namespace vcard
