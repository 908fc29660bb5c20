#pragma once

#include "cardmapping.h"

// What reading and writing a contact's card share: the table of the card's
// value fields and the properties they become, and our own property names.
namespace vcard::fields {

using K = TKontaktInfo;
inline const QString kCrLf = QStringLiteral("\r\n");

// Our own properties, for what the format has no place for.
inline const QString kHeadingsProperty = QStringLiteral("X-ZUNKONTAKTER-OVERSKRIFTER");
inline const QString kIconsProperty = QStringLiteral("X-ZUNKONTAKTER-IKONER");
inline const QString kPictureOptionsProperty = QStringLiteral("X-ZUNKONTAKTER-BILLEDOPT");
inline const QString kListNameProperty = QStringLiteral("X-ZUNKONTAKTER-LISTENAVN");
// Apple's label of a grouped property, which many programs show.
inline const QString kAbLabel = QStringLiteral("X-ABLABEL");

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
inline const Slot kSlots[] = {
    {&K::info2, 0, "TEL", "cell", Kind::Line},    {&K::info3, 1, "TEL", "work", Kind::Line},
    {&K::info4, 2, "BDAY", "", Kind::Date},       {&K::info5, 3, "EMAIL", "home", Kind::Line},
    {&K::info6, 4, "EMAIL", "work", Kind::Line},  {&K::Memo1, 5, "ADR", "home", Kind::Address},
    {&K::Memo2, 6, "ADR", "work", Kind::Address}, {&K::Memo3, 7, "TITLE", "", Kind::Lines},
    {&K::Memo4, 8, "ORG", "", Kind::Units},       {&K::Memo5, 9, "NOTE", "", Kind::Lines},
};
constexpr int kMobile = 0, kWorkPhone = 1, kBirthday = 2, kHomeMail = 3, kWorkMail = 4,
              kHomeAddress = 5, kWorkAddress = 6, kJobTitle = 7, kCompany = 8, kNotes = 9;

// Line breaks of the format ('\n') as the card's memos keep them (CR LF).
QString crlf(QString text);
// A one-line field: line breaks become spaces.
QString oneLine(QString text);
// A memo's lines, an empty last one kept.
QStringList memoLines(const QString& memo);

} // namespace vcard::fields
