#pragma once

#include "benchrunner.h"

#include <QByteArray>
#include <QImage>
#include <cstring>

namespace bench {

// The baseline of every whole-picture operation: a plain copy of the
// picture's bytes into a buffer made beforehand (the least such an
// operation can cost).
inline Measurement measurePlainCopy(const QImage& picture, int runs) {
    QByteArray copy(picture.sizeInBytes(), '\0');
    return measure("plain copy of the picture's bytes", runs, [&] {
        std::memcpy(copy.data(), picture.constBits(), size_t(copy.size()));
        keep(copy.constData());
    });
}

} // namespace bench
