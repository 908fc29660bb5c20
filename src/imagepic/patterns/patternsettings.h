#pragma once

#include "imagepic/colorref.h"

#include <QtGlobal>

// How a colour is taken from the current interval of the colour sequence:
// at random in the box of its two colours, interpolated, at random below the
// interpolated colour, or interpolated as one 24-bit number.
enum TFarveMet { fmRandom, fmInterval, fmRanInt, fmCol };
// Direction of repeated figures: rows, columns, both, the two diagonals, both diagonals.
enum TRepRet { rrVandret, rrLodret, rrKryds, rrDia1, rrDia2, rrDiaKryds };
enum TFunkType { ftSinus, ftCosinus, ftTangens, ftCotangens };
// The figure of each point of a colour line wider than one pixel.
enum TFigType { ftRektangel, ftElipse };

// The settings of the generated patterns. Steps, counts and sizes that a
// pattern divides by or steps with are forced to at least 1.
class PatternSettings {
public:
    TColor MellemFarve() const { return FMellemFarve; }
    void SetMellemFarve(TColor v) { FMellemFarve = v; }
    bool UseMellem() const { return FUseMellem; }
    void SetUseMellem(bool v) { FUseMellem = v; }
    // Start-to-end passes over the pattern.
    int ProduAntal() const { return FProduAntal; }
    void SetProduAntal(int v) { FProduAntal = atLeastOne(v); }
    // Step between figures, in pixels or angle units.
    int Frekvens() const { return FFrekvens; }
    void SetFrekvens(int v) { FFrekvens = atLeastOne(v); }
    TFarveMet FarveMetode() const { return FFarveMetode; }
    void SetFarveMetode(TFarveMet v) { FFarveMetode = v; }
    TRepRet RepRetning() const { return FRepRetning; }
    void SetRepRetning(TRepRet v) { FRepRetning = v; }
    // Angle units per full turn of the circle fan, and its first and last angle.
    int Grader() const { return FGrader; }
    void SetGrader(int v) { FGrader = atLeastOne(v); }
    int StartGrad() const { return FStartGrad; }
    void SetStartGrad(int v) { FStartGrad = v; }
    int SlutGrad() const { return FSlutGrad; }
    void SetSlutGrad(int v) { FSlutGrad = v; }
    // The pattern centre, in per cent of the rectangle's width and height.
    int CentrumX() const { return FCentrumX; }
    void SetCentrumX(int v) { FCentrumX = v; }
    int CentrumY() const { return FCentrumY; }
    void SetCentrumY(int v) { FCentrumY = v; }
    TFunkType Funktion() const { return FFunktion; }
    void SetFunktion(TFunkType v) { FFunktion = v; }
    // Half period and amplitude of the curves, in pixels.
    int FunkBredde() const { return FFunkBredde; }
    void SetFunkBredde(int v) { FFunkBredde = atLeastOne(v); }
    int FunkHojde() const { return FFunkHojde; }
    void SetFunkHojde(int v) { FFunkHojde = atLeastOne(v); }
    TFigType FadeStregType() const { return FFadeStregType; }
    void SetFadeStregType(TFigType v) { FFadeStregType = v; }
    // Interval ends drift toward each other; the drifts are per cent of the
    // distance to the other end over the whole pattern.
    bool AnvendDybde() const { return FAnvendDybde; }
    void SetAnvendDybde(bool v) { FAnvendDybde = v; }
    quint8 StartDybde() const { return FStartDybde; }
    void SetStartDybde(quint8 v) { FStartDybde = v; }
    quint8 SlutDybde() const { return FSlutDybde; }
    void SetSlutDybde(quint8 v) { FSlutDybde = v; }
    quint8 MelDybde() const { return FMelDybde; }
    void SetMelDybde(quint8 v) { FMelDybde = v; }
    // Concentric figures sized by the smallest instead of the largest
    // distance from the centre to an edge.
    bool MinColDim() const { return FMinColDim; }
    void SetMinColDim(bool v) { FMinColDim = v; }

private:
    static int atLeastOne(int v) { return v < 1 ? 1 : v; }

    TColor FMellemFarve = 255;
    bool FUseMellem = false;
    int FProduAntal = 1;
    int FFrekvens = 1;
    TFarveMet FFarveMetode = fmRandom;
    TRepRet FRepRetning = rrVandret;
    int FGrader = 400;
    int FStartGrad = 0;
    int FSlutGrad = 399;
    int FCentrumX = 50;
    int FCentrumY = 50;
    TFunkType FFunktion = ftSinus;
    int FFunkBredde = 20;
    int FFunkHojde = 20;
    TFigType FFadeStregType = ftRektangel;
    bool FAnvendDybde = false;
    quint8 FStartDybde = 50;
    quint8 FSlutDybde = 30;
    quint8 FMelDybde = 20;
    bool FMinColDim = false;
};
