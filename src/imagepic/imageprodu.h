#pragma once

#include "imagepreprodu.h"
#include "patterns/coloursequence.h"
#include "patterns/patternrandom.h"

#include <memory>

// Tenth layer: the colour sequence of the patterns. It keeps its state from
// run to run and draws its chance from the control's random source.
class TImageProdu : public TImagePreProdu {
public:
    explicit TImageProdu(QObject* AOwner = nullptr);
    ~TImageProdu() override;

protected:
    ColourSequence& Sequence() { return *FSequence; }

private:
    std::unique_ptr<PatternRandom> FRandom;
    std::unique_ptr<ColourSequence> FSequence;
};
