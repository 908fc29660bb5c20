#pragma once

#include <QImage>

namespace bench {

// A photo-like RGB32 picture: smooth gradients and soft shapes under a little
// noise, so that JPEG compresses it about as well as a camera picture.
QImage photoLikePicture(int width, int height);

} // namespace bench
