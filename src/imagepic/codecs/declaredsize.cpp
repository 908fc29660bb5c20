/*
 * Reports the pixel size a picture file declares without decoding its pixels. For BMP files the
 * size comes from the info header, and any other format is asked through QImageReader. An empty
 * QSize means the file is unreadable or states no usable size.
 */
#include "dibformat.h"
#include "filebytes.h"
#include "picturecodecs.h"

#include <QImageReader>
#include <climits>
#include <cstdlib>

namespace picturecodecs {

QSize declaredSize(const QString& path) {
    const FileBytes file(path);
    if (!file.ok())
        return {};
    // A bitmap's info header says its size even when no pixel follows.
    if (file.size() >= 26 && file.data()[0] == 'B' && file.data()[1] == 'M') {
        // Offsets 18 and 22 lie just past the 14-byte file header. Both are read as signed,
        // because a negative height marks rows stored top-down.
        const qint64 width = qint32(dib::le32(file.data() + 18));
        const qint64 height = qint32(dib::le32(file.data() + 22));
        if (width <= 0 || height == 0 || width > INT_MAX || std::abs(height) > INT_MAX)
            return {};
        // The row count is the magnitude: a height of -480 reports 480 rows.
        return QSize(int(width), int(std::abs(height)));
    }
    return QImageReader(path).size();
}

} // namespace picturecodecs
