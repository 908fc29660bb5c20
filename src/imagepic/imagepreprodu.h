#pragma once

#include "imagefile.h"

// Link of the class chain for settings of the generated patterns; its operations join it later.
class TImagePreProdu : public TImageFile {
public:
    explicit TImagePreProdu(QObject* AOwner = nullptr) : TImageFile(AOwner) {}
};
