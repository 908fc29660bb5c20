#pragma once

#include "imagedraw.h"

// Link of the class chain for the text tool; its operations join it later.
class TImageTekst : public TImageDraw {
public:
    explicit TImageTekst(QObject* AOwner = nullptr) : TImageDraw(AOwner) {}
};
