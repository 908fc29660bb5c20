#pragma once

#include "imagemani.h"

// Link of the class chain for the drawing tools and frames; their operations
// join it later. SpecialTool (Shift held, or tool 80) lives for one stroke.
class TImageDraw : public TImageMani {
public:
    explicit TImageDraw(QObject* AOwner = nullptr) : TImageMani(AOwner) {}

protected:
    bool SpecialTool = false;
};
