#pragma once

#include <QImage>
#include <QString>

// Reading and writing the picture file formats the paint component knows.
//
// Every reader returns false, never throws and never crashes on a missing,
// truncated, corrupt or hostile file, and refuses a picture that declares more
// than 100 megapixels (a JPEG is decoded smaller instead), or whose row or total byte count
// overflows, before it allocates anything. Pictures come back as QImage::Format_RGB32; a failed
// read leaves the output images as they were. Every writer replaces its file
// atomically and returns false when it could not (a null picture included).
namespace picturecodecs {

constexpr qint64 kMaxPixels = 100'000'000;

// JPEG, from a file or from bytes in memory, decoded at full size; a photo
// over `maxPixels` (at most kMaxPixels) is decoded at 1/2, 1/4 or 1/8 of its
// size, the largest that fits, and `reduction`, when given, tells the
// denominator (1: full size).
bool readJpeg(const QString& path, QImage& out, int* reduction = nullptr,
              qint64 maxPixels = kMaxPixels);
bool readJpeg(const uchar* data, qint64 size, QImage& out, int* reduction = nullptr,
              qint64 maxPixels = kMaxPixels);
// JPEG with `quality` 1..100.
bool writeJpeg(const QString& path, const QImage& picture, int quality);

// Any uncompressed bitmap (1, 4, 8, 16, 24 and 32 bits, bottom-up and
// top-down, with or without bit fields) and the run-length compressed ones.
// A well-formed bitmap of width or height 0 gives true and a null image.
bool readBmp(const QString& path, QImage& out);
bool readBmp(const uchar* data, qint64 size, QImage& out);
// A 24-bit bottom-up bitmap.
bool writeBmp(const QString& path, const QImage& picture);
// The same bitmap's bytes; empty for a picture writeBmp refuses.
QByteArray bmpBytes(const QImage& picture);

// An icon as two pictures: the colour bitmap and the transparency mask, both RGB32 and of the same
// size. The mask is white (0xFFFFFF) where the icon is transparent and black where it is opaque;
// the colour bitmap is black where the icon is transparent, unless `storedColours`: then a pixel
// under the AND mask keeps the colour the file stores for it (non-black there means an inverting
// pixel), and only pixels made transparent by alpha are black.
bool readIco(const QString& path, QImage& colour, QImage& mask, bool storedColours = false);
// Writes an icon (not a cursor, hotspot 0, 0) from a colour bitmap and a mask
// of the same size, in the same convention.
bool writeIco(const QString& path, const QImage& colour, const QImage& mask);

// The size a picture file declares in its header, read without its pixels
// (a bitmap's info header, or what Qt's readers find); invalid when none.
QSize declaredSize(const QString& path);

} // namespace picturecodecs
