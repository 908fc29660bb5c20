#pragma once

#include <QString>
#include <cstdint>

// One entry of the contact list: for a contact, its name and its folder.
struct TReopenRec {
    QString Caption;
    QString Filnavn;
    int32_t Favorit = 0; // 1 = favourite
    int32_t Familie = 0; // 1 = family
};

// What an entry's Filnavn names: a file, a folder, or anything (not checked).
enum class TItemtype { itFil, itBibliotek, itAndet };
