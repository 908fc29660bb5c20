#pragma once

#include "imagepreprodu.h"

// Link of the class chain for colour stepping of the patterns; its operations join it later.
class TImageProdu : public TImagePreProdu {
public:
    explicit TImageProdu(QObject* AOwner = nullptr) : TImagePreProdu(AOwner) {}
};
