#include "imageprodu.h"

#include <cstdlib>

namespace {

// The generator the control seeds from the clock.
class ControlRandom : public PatternRandom {
public:
    int Random(int n) override { return n > 0 ? std::rand() % n : 0; }
};

} // namespace

TImageProdu::TImageProdu(QObject* AOwner)
    : TImagePreProdu(AOwner), FRandom(new ControlRandom), FSequence(new ColourSequence(*FRandom)) {}

TImageProdu::~TImageProdu() = default;
