#pragma once

#include "imagepreprodu.h"
#include "patterns/coloursequence.h"

// Tenth layer: the colour sequence of the patterns. It keeps its state from
// run to run and draws its chance from the control's random source.
class TImageProdu : public TImagePreProdu {
public:
    explicit TImageProdu(QObject* AOwner = nullptr);
    ~TImageProdu() override;

protected:
    ColourSequence& Sequence() { return FSequence; }

private:
    ColourSequence FSequence;
};
