#pragma once

#include <QString>
#include <array>

// Everything one contact's folder stores about the contact, apart from the
// picture. Field names follow the card's controls: info1 is the name, info2 to
// info6 the five one-line values, Label2 to Label11 the headings of the ten
// value fields, ikon1 to ikon11 the pictures of the field icons (an index into
// the card's icon list, -1 for none) and Memo1 to Memo5 the multi-line fields.
//
// Memo texts are kept as stored: lines joined by CR LF, no final line end.
struct TKontaktInfo {
    QString info1, info2, info3, info4, info5, info6;
    QString Label2, Label3, Label4, Label5, Label6, Label7, Label8, Label9, Label10, Label11;
    int ikon1, ikon2, ikon3, ikon4, ikon5, ikon6, ikon7, ikon8, ikon9, ikon10, ikon11;
    QString Memo1, Memo2, Memo3, Memo4, Memo5;

    // A new contact: its name in info1, empty values, default headings and icons.
    explicit TKontaktInfo(const QString& kontaktNavn = QString());

    // The fields in file order, so that files and windows can walk them.
    static const std::array<QString TKontaktInfo::*, 6> infoFields;
    static const std::array<QString TKontaktInfo::*, 10> labelFields;
    static const std::array<int TKontaktInfo::*, 11> ikonFields;
    static const std::array<QString TKontaktInfo::*, 5> memoFields;

    bool operator==(const TKontaktInfo& other) const;
    bool operator!=(const TKontaktInfo& other) const { return !(*this == other); }
};
