#pragma once

#include "imagepic/colorref.h"

// How a drawn figure is combined with the picture: everywhere, only on the
// picture's pixels of one colour, or everywhere but on them.
enum TMetaMetode { mmNormal, mmFarve, mmNotFarve };

// The colour rule of the drawn figures (MetaMetode with MetaFarve): which
// picture pixels a figure may paint, judged by the colour the picture has there.
struct ColourRule {
    TMetaMetode Metode = mmNormal;
    TColor Farve = kWhite;

    bool Allows(TColor under) const {
        switch (Metode) {
        case mmFarve:
            return under == Farve;
        case mmNotFarve:
            return under != Farve;
        default:
            return true;
        }
    }
};
