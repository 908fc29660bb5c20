#pragma once

#include "imageprodu.h"
#include "patterns/patterngenerators.h"

// Eleventh layer: the pattern tools. Each fills the working rectangle (the
// colour line: runs along it) with figures in the colours of the sequence,
// as one run: StartProdu, the generator, SlutProdu.
class TImageProduTool : public TImageProdu {
public:
    explicit TImageProduTool(QObject* AOwner = nullptr);
    ~TImageProduTool() override;

    void FadeStreg() { RunPattern(TegnFadeStreg); }
    void Prikker() { RunPattern(MakePrikker); }
    void Linier() { RunPattern(MakeLinier); }
    void Rektangler() { RunPattern(MakeRektangler); }
    void ZoomRekter() { RunPattern(MakeZoomRekter); }
    void RektangelVifte() { RunPattern(MakeRektangelVifte); }
    void Funktioner() { RunPattern(MakeFunktioner); }
    void Elipser() { RunPattern(MakeElipser); }
    void ZoomElipser() { RunPattern(MakeZoomElipser); }
    void CirkelVifte() { RunPattern(MakeCirkelVifte); }

protected:
    // The pattern of the current tool number; nothing for other tools.
    void ProduTool();
    void RunPattern(PatternGenerator generator);
};
