#pragma once

#include "canvas.h"

#include <QImage>

// A raster bitmap with its own canvas (pen, brush and font stay with the
// bitmap). Pixels are always QImage::Format_RGB32; a new bitmap is white.
// Copies share pixels until one side draws, so keeping an undo state costs
// nothing until the picture changes.
class Bitmap {
public:
    Bitmap();
    Bitmap(int width, int height);
    Bitmap(const Bitmap&) = delete;
    Bitmap& operator=(const Bitmap&) = delete;

    int Width() const { return image_.width(); }
    int Height() const { return image_.height(); }
    bool Empty() const { return image_.isNull(); }
    const QImage& Image() const { return image_; }
    QImage& Image() { return image_; }
    Canvas& canvas() { return canvas_; }
    const Canvas& canvas() const { return canvas_; }

    // Keeps the top-left content; new pixels are white. A zero side empties
    // the bitmap. Throws when the pixels cannot be allocated.
    void SetSize(int width, int height);
    void SetWidth(int width) { SetSize(width, Height()); }
    void SetHeight(int height) { SetSize(Width(), height); }
    // Takes the pixels of `other` (shared until written); the canvas settings stay.
    void Assign(const Bitmap& other) { Assign(other.image_); }
    void Assign(const QImage& image);
    void Clear() { image_ = QImage(); }
    // New pixels of the given size whose content is left to the caller, who
    // writes every one: the old ones are neither kept nor made white. A zero
    // or negative side empties the bitmap.
    void SetSizeForOverwrite(int width, int height) {
        image_ = width > 0 && height > 0 ? NewPixels(width, height) : QImage();
    }

    // Pixels for a caller that writes every one of them: not made white.
    // Throws when they cannot be allocated.
    static QImage NewPixels(int width, int height);

private:
    QImage image_;
    Canvas canvas_;
};
