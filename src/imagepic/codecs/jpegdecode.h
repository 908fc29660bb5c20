#pragma once

#include <QImage>

namespace picturecodecs {

// How reading a JPEG ended; readJpeg only tells whether it was decoded.
enum class JpegResult {
    Decoded,
    Damaged,      // no JPEG, or one the decoder or the marker walk found broken
    TooLarge,     // the declared frame would cost more than may be decoded
    TooManyScans, // more scans than any real file has
    OutOfMemory,  // the decoder reached its memory limit, or the memory is not there
};

// A file of several scans (progressive or not) keeps every coefficient of its
// full frame until the last scan is read, two bytes each, however small the
// picture it gives. Such a file is refused from its frame header before the
// decoder allocates anything when those buffers would cost more than this
// many times the picture's own bytes (or kLeastDecoderMemory for a small one).
constexpr qint64 kDecoderMemoryPerPictureByte = 4;
constexpr qint64 kLeastDecoderMemory = qint64(16) << 20;
// More scans than any real progressive file has (ten is usual): each scan
// runs over every block of the frame again.
constexpr int kMaxJpegScans = 100;

// Decodes as readJpeg does; `out` and `reduction` are set only when decoded.
JpegResult decodeJpeg(const uchar* data, qint64 size, QImage& out, int& reduction,
                      qint64 maxPixels);

} // namespace picturecodecs
