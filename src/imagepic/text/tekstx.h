#pragma once

#include "tekstskrivx.h"

#include <QFont>

// The text layout object: writes one text into a rectangle of a canvas in one
// of five states, each with its colour, with an optional drop shadow.
//
//   state  0 inactive   1 normal   2 active   3 over   4 active
//   colour FarveInaktiv FarveNormal FarveAktiv FarveOver FarveAktiv
//   offset -            -          Aktiv*     -        Aktiv*
//
// The shadow is the same text in FarveSkygge, SkyggeDybdeL right and
// SkyggeDybdeV down, drawn first; state 0 has one by default.
class TTekstX : public TTekstSkrivX {
public:
    explicit TTekstX(QObject* AOwner = nullptr) : TTekstSkrivX(AOwner) {}

    // Writes Tekst into R of Can in CanFont and state Tilstand; returns the
    // rectangle the text (or, with a shadow, the shadow) was laid out in.
    // An empty text writes nothing and returns R.
    TRect SkrivTekst(::Canvas& Can, const TRect& R, const QFont& CanFont, const QString& Tekst,
                     int Tilstand);

    bool LodretTekst() const { return FLodretTekst; }
    void SetLodretTekst(bool v) { store(FLodretTekst, v); }
    // Word wrap; a vertical text is never wrapped.
    bool OpdelTekst() const { return FOpdelTekst; }
    void SetOpdelTekst(bool v) { store(FOpdelTekst, v); }
    // Pixels the text moves right and down in the active states.
    int AktivVandret() const { return FAktivVandret; }
    void SetAktivVandret(int v) { FAktivVandret = v; }
    int AktivLodret() const { return FAktivLodret; }
    void SetAktivLodret(int v) { FAktivLodret = v; }

    TColor FarveNormal() const { return FFarveNormal; }
    void SetFarveNormal(TColor v) { store(FFarveNormal, v); }
    TColor FarveAktiv() const { return FFarveAktiv; }
    void SetFarveAktiv(TColor v) { store(FFarveAktiv, v); }
    TColor FarveOver() const { return FFarveOver; }
    void SetFarveOver(TColor v) { store(FFarveOver, v); }
    TColor FarveInaktiv() const { return FFarveInaktiv; }
    void SetFarveInaktiv(TColor v) { store(FFarveInaktiv, v); }
    TColor FarveSkygge() const { return FFarveSkygge; }
    void SetFarveSkygge(TColor v) { store(FFarveSkygge, v); }

    bool SkyggeTekst() const { return FSkyggeTekst; }
    void SetSkyggeTekst(bool v) { store(FSkyggeTekst, v); }
    // Shadow offsets: L to the right, V downwards, in pixels.
    int SkyggeDybdeL() const { return FSkyggeDybdeL; }
    void SetSkyggeDybdeL(int v) { store(FSkyggeDybdeL, v); }
    int SkyggeDybdeV() const { return FSkyggeDybdeV; }
    void SetSkyggeDybdeV(int v) { store(FSkyggeDybdeV, v); }
    // State 0 has a shadow even when SkyggeTekst is off.
    bool SkyggeInaktiv() const { return FSkyggeInaktiv; }
    void SetSkyggeInaktiv(bool v) { FSkyggeInaktiv = v; }

private:
    // The text colour of a state; other states keep the canvas's font colour.
    TColor stateColour(int Tilstand, TColor own) const;
    // The nested Udskriv: the writer the settings choose; only the one-line
    // writer shortens. Returns the text as written.
    QString Udskriv(const QString& Tekst, bool Afkort);

    bool FLodretTekst = false;
    bool FOpdelTekst = false;
    int FAktivVandret = 1;
    int FAktivLodret = 1;
    TColor FFarveNormal = kBlack;
    TColor FFarveAktiv = kBlack;
    TColor FFarveOver = kBlack;
    TColor FFarveInaktiv = 0x808080;
    TColor FFarveSkygge = kWhite;
    bool FSkyggeTekst = false;
    int FSkyggeDybdeL = 1;
    int FSkyggeDybdeV = 1;
    bool FSkyggeInaktiv = true;
};
