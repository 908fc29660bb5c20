/*
 * Defines the contact record's field tables, its defaults and its comparison. The four
 * member-pointer arrays list the fields in file order, and operator== walks them group by group. A
 * field left out of the arrays is therefore ignored by the comparison and by any code that walks
 * them.
 */
#include "kontaktinfo.h"

using K = TKontaktInfo;

const std::array<QString K::*, 6> K::infoFields = {&K::info1, &K::info2, &K::info3,
                                                   &K::info4, &K::info5, &K::info6};
const std::array<QString K::*, 10> K::labelFields = {
    &K::Label2, &K::Label3, &K::Label4, &K::Label5,  &K::Label6,
    &K::Label7, &K::Label8, &K::Label9, &K::Label10, &K::Label11};
const std::array<int K::*, 11> K::ikonFields = {&K::ikon1, &K::ikon2,  &K::ikon3, &K::ikon4,
                                                &K::ikon5, &K::ikon6,  &K::ikon7, &K::ikon8,
                                                &K::ikon9, &K::ikon10, &K::ikon11};
const std::array<QString K::*, 5> K::memoFields = {&K::Memo1, &K::Memo2, &K::Memo3, &K::Memo4,
                                                   &K::Memo5};

// The default icons are indices into the card's icon list. For example, ikon3 = 1 puts the
// birthday picture beside Label4, "Fødselsdag", and ikon11 = 8 puts notes beside "Noter".
TKontaktInfo::TKontaktInfo(const QString& kontaktNavn)
    : info1(kontaktNavn), Label2(QStringLiteral("Mobil")), Label3(QStringLiteral("Arbejdstelefon")),
      Label4(QStringLiteral("Fødselsdag")), Label5(QStringLiteral("Mail")),
      Label6(QStringLiteral("Firma mail")), Label7(QStringLiteral("Hjemmeadresse")),
      Label8(QStringLiteral("Firma adresse")), Label9(QStringLiteral("Stilling")),
      Label10(QStringLiteral("Firma og afdeling")), Label11(QStringLiteral("Noter")), ikon1(0),
      ikon2(0), ikon3(1), ikon4(3), ikon5(3), ikon6(4), ikon7(4), ikon8(5), ikon9(6), ikon10(7),
      ikon11(8) {}

// Returns at the first field that differs; every group must match in full, the memos last.
bool TKontaktInfo::operator==(const TKontaktInfo& o) const {
    for (auto f : infoFields)
        if (this->*f != o.*f)
            return false;
    for (auto f : labelFields)
        if (this->*f != o.*f)
            return false;
    for (auto f : ikonFields)
        if (this->*f != o.*f)
            return false;
    for (auto f : memoFields)
        if (this->*f != o.*f)
            return false;
    return true;
}
