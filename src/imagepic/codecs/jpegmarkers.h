#pragma once

#include <QtGlobal>

namespace picturecodecs {

// What a walk over a JPEG's markers finds before the decoder is started.
struct JpegMarkers {
    // A scan reads a Huffman table that no table segment before it defined.
    // The decoder would quietly put its standard table in its place and give
    // a nonsense picture, so such a file counts as damaged.
    bool undefinedTable = false;
    // The scans the walk got to; a marker stream it cannot follow ends the
    // count early and is left to the decoder's own checks.
    int scans = 0;
};

// Walks the markers as the decoder reads them: bytes between segments that
// are no marker are skipped, as the decoder skips them, and the entropy-coded
// data of a scan is passed over. Huffman tables are not looked at in an
// arithmetic-coded file.
JpegMarkers walkJpegMarkers(const uchar* data, qint64 size);

} // namespace picturecodecs
