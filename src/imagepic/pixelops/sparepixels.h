#pragma once

#include <QImage>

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

} // namespace pixelops
