/*
 * Only constructs and destroys the layer that owns the colour sequence.
 */
#include "imageprodu.h"

TImageProdu::TImageProdu(QObject* AOwner) : TImagePreProdu(AOwner) {}

TImageProdu::~TImageProdu() = default;
