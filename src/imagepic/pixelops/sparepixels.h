#pragma once

#include <QImage>
#include <cstring>

// Pixels a colour operation may write into while the picture's own are still
// shared with the undo point just opened: the control lends it the old undo
// point's pixels for the one operation, so the changed picture is written
// once, into memory already in use. Fresh memory for a whole picture costs
// more page faults on some systems than the operation itself.
namespace pixelops {

class SparePixels {
public:
    // Lends `pixels` (null: none) until the end of the scope.
    explicit SparePixels(QImage pixels);
    ~SparePixels();
    SparePixels(const SparePixels&) = delete;
    SparePixels& operator=(const SparePixels&) = delete;

    // Pixels of `size` whose content is left to the caller: the lent ones
    // when they fit, else fresh ones.
    static QImage take(QSize size);
};

// Makes the picture's pixels its own before it is changed where it stands:
// shared pixels are copied into the lent ones (or fresh ones).
void ownPixels(QImage& picture);

// As ownPixels, and `change`(y) runs on each row from `top` to `bottom` once
// the row is the picture's own. Shared pixels are copied row by row, each
// changed right after its copy while it is still in the cache: one pass.
template <typename Change> void ownPixels(QImage& picture, int top, int bottom, Change change) {
    if (!picture.isNull() && !picture.isDetached()) {
        const QImage source = picture;
        picture = SparePixels::take(source.size());
        const size_t rowBytes = size_t(source.bytesPerLine());
        for (int y = 0; y < source.height(); ++y) {
            std::memcpy(picture.scanLine(y), source.constScanLine(y), rowBytes);
            if (y >= top && y <= bottom)
                change(y);
        }
        return;
    }
    for (int y = top; y <= bottom; ++y)
        change(y);
}

} // namespace pixelops
