#pragma once

#include <QImage>
#include <QString>

// Reading and writing the picture file formats the paint component knows.
//
// Every reader returns false, never throws and never crashes on a missing,
// truncated, corrupt or hostile file, and refuses a picture that declares more
// than 100 megapixels, or whose row or total byte count overflows, before it
// allocates anything. Pictures come back as QImage::Format_RGB32; a failed
// read leaves the output images as they were. Every writer replaces its file
// atomically and returns false when it could not (a null picture included).
namespace picturecodecs {

constexpr qint64 kMaxPixels = 100'000'000;

// JPEG, decoded at full size; from a file or from bytes in memory.
bool readJpeg(const QString& path, QImage& out);
bool readJpeg(const uchar* data, qint64 size, QImage& out);
// JPEG with `quality` 1..100.
bool writeJpeg(const QString& path, const QImage& picture, int quality);

// Any uncompressed bitmap (1, 4, 8, 16, 24 and 32 bits, bottom-up and
// top-down, with or without bit fields) and the run-length compressed ones.
// A well-formed bitmap of width or height 0 gives true and a null image.
bool readBmp(const QString& path, QImage& out);
bool readBmp(const uchar* data, qint64 size, QImage& out);
// A 24-bit bottom-up bitmap.
bool writeBmp(const QString& path, const QImage& picture);

// An icon as the classic platform hands it over: the colour bitmap and the
// transparency mask, both RGB32 and of the same size. The mask is white
// (0xFFFFFF) where the icon is transparent and black where it is opaque; the
// colour bitmap is black where the icon is transparent.
bool readIco(const QString& path, QImage& colour, QImage& mask);
// Writes an icon (not a cursor, hotspot 0, 0) from a colour bitmap and a mask
// of the same size, in the same convention.
bool writeIco(const QString& path, const QImage& colour, const QImage& mask);

} // namespace picturecodecs
