/*
 * Writes one text into a rectangle of a canvas in one of five states. SkrivTekst lays out Rekt,
 * moves it in the active states and points the writers at the canvas with an unsmoothed copy of
 * the font. It then hands the text to Udskriv, which picks the vertical, word-wrapped or shortened
 * one-line writer. A shadow means two passes over the same string, the shadow first.
 */
#include "tekstx.h"

#include "imagepic/checkedint.h"

namespace {

TRect moved(const TRect& r, int dx, int dy) {
    return Rect(checked::add(r.Left, dx), checked::add(r.Top, dy), checked::add(r.Right, dx),
                checked::add(r.Bottom, dy));
}

} // namespace

TColor TTekstX::stateColour(int Tilstand, TColor own) const {
    switch (Tilstand) {
    case 0:
        return FFarveInaktiv;
    case 1:
        return FFarveNormal;
    case 2:
    case 4:
        return FFarveAktiv;
    case 3:
        return FFarveOver;
    default:
        return own;
    }
}

QString TTekstX::Udskriv(const QString& Tekst, bool Afkort) {
    if (FLodretTekst) {
        SkrivLodretTekst(Tekst);
        return Tekst;
    }
    if (FOpdelTekst) {
        SkrivOpdelTekst(Tekst);
        return Tekst;
    }
    const QString s = Afkort ? AfkortTekst(Tekst) : Tekst;
    SkrivNormalTekst(s);
    return s;
}

TRect TTekstX::SkrivTekst(::Canvas& Can, const TRect& R, const QFont& CanFont, const QString& Tekst,
                          int Tilstand) {
    if (Tekst.isEmpty())
        return R;
    // State 0 takes its shadow from SkyggeInaktiv alone; the other states take it only from
    // SkyggeTekst.
    const bool shadow = FSkyggeTekst || (Tilstand == 0 && FSkyggeInaktiv);
    Rekt = BeregnRekt(R);
    if (Tilstand == 2 || Tilstand == 4)
        Rekt = moved(Rekt, FAktivVandret, FAktivLodret);
    FCanvas = &Can;
    // Every surface draws text with the same rasterisation: no smoothing.
    Can.Font = CanFont;
    Can.Font.setStyleStrategy(QFont::NoAntialias);
    const TColor own = Can.FontColor;
    TRect result = Rekt;
    if (!shadow) {
        Can.FontColor = stateColour(Tilstand, own);
        Udskriv(Tekst, true);
    } else {
        const TRect textRekt = Rekt;
        result = Rekt = moved(Rekt, FSkyggeDybdeL, FSkyggeDybdeV);
        Can.FontColor = FFarveSkygge;
        const QString written = Udskriv(Tekst, true);
        Rekt = textRekt;
        Can.FontColor = stateColour(Tilstand, own);
        // The shadow pass already shortened the text, so this pass writes that string unshortened
        // and both passes show the same characters.
        Udskriv(written, false);
    }
    Change();
    return result;
}
