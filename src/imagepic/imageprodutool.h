#pragma once

#include "imageprodu.h"

// Link of the class chain for the pattern generators; its operations join it later.
class TImageProduTool : public TImageProdu {
public:
    explicit TImageProduTool(QObject* AOwner = nullptr) : TImageProdu(AOwner) {}
};
