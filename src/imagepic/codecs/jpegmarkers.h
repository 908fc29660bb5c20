#pragma once

#include <QtGlobal>

namespace picturecodecs {

// Whether every Huffman table a scan of the JPEG uses was defined before that
// scan. The decoder would quietly put its standard tables in the place of a
// missing one and give a nonsense picture, so such a file counts as damaged.
// Arithmetic-coded files and marker streams this walk cannot follow are left
// to the decoder's own checks (true).
bool huffmanTablesDefined(const uchar* data, qint64 size);

} // namespace picturecodecs
