#include "jpegmarkers.h"

namespace picturecodecs {

namespace {

int be16(const uchar* p) {
    return (p[0] << 8) | p[1];
}

bool arithmeticFrame(uchar marker) {
    return marker >= 0xC9 && marker <= 0xCF && marker != 0xCC;
}

bool restartMarker(uchar marker) {
    return marker >= 0xD0 && marker <= 0xD7;
}

// Skips the entropy-coded data after a scan header: up to the next marker
// that is neither a stuffed zero nor a restart marker.
qint64 skipEntropyData(const uchar* data, qint64 size, qint64 at) {
    while (at + 1 < size) {
        if (data[at] == 0xFF && data[at + 1] != 0x00 && !restartMarker(data[at + 1]))
            return at;
        ++at;
    }
    return size;
}

struct HuffmanTables {
    bool dc[4] = {};
    bool ac[4] = {};
};

// A table segment: class and slot, 16 counts, the values; false when a slot
// is one the decoder refuses.
bool defineTables(const uchar* data, qint64 body, qint64 end, HuffmanTables& known) {
    for (qint64 p = body; p + 17 <= end;) {
        const int slot = data[p] & 0x0F;
        if (slot > 3)
            return false;
        (data[p] >> 4 ? known.ac : known.dc)[slot] = true;
        qint64 values = 0;
        for (int i = 1; i <= 16; ++i)
            values += data[p + i];
        p += 17 + values;
    }
    return true;
}

enum class Scan { TablesDefined, TableUndefined, Unreadable };

// A scan header: which tables its components read.
Scan checkScan(const uchar* data, qint64 body, qint64 end, const HuffmanTables& known) {
    const int components = body < end ? data[body] : 0;
    const qint64 spectral = body + 1 + 2 * qint64(components);
    if (spectral + 3 > end)
        return Scan::Unreadable;
    const int ss = data[spectral], se = data[spectral + 1], ah = data[spectral + 2] >> 4;
    for (int c = 0; c < components; ++c) {
        const uchar tables = data[body + 2 + 2 * c];
        if (ss == 0 && ah == 0 && !known.dc[tables >> 4 & 3])
            return Scan::TableUndefined;
        if (se > 0 && !known.ac[tables & 3])
            return Scan::TableUndefined;
    }
    return Scan::TablesDefined;
}

} // namespace

JpegMarkers walkJpegMarkers(const uchar* data, qint64 size) {
    JpegMarkers found;
    if (size < 4 || data[0] != 0xFF || data[1] != 0xD8)
        return found;
    HuffmanTables known;
    bool arithmetic = false;
    qint64 at = 2;
    while (at + 4 <= size) {
        const uchar marker = data[at + 1];
        // Not a marker, a fill byte, or a stuffed zero outside a scan: the
        // decoder passes over it, and so does the walk.
        if (data[at] != 0xFF || marker == 0xFF || marker == 0x00) {
            at += data[at] == 0xFF && marker == 0x00 ? 2 : 1;
            continue;
        }
        if (marker == 0xD9)
            break;
        if (marker == 0x01 || restartMarker(marker)) {
            at += 2;
            continue;
        }
        const qint64 length = be16(data + at + 2);
        const qint64 body = at + 4, end = at + 2 + length;
        if (length < 2 || end > size)
            break;
        arithmetic = arithmetic || arithmeticFrame(marker);
        if (marker == 0xC4 && !defineTables(data, body, end, known))
            break;
        if (marker == 0xDA) {
            ++found.scans;
            const Scan scan = checkScan(data, body, end, known);
            if (scan == Scan::Unreadable)
                break;
            if (scan == Scan::TableUndefined && !arithmetic) {
                found.undefinedTable = true;
                break;
            }
            at = skipEntropyData(data, size, end);
            continue;
        }
        at = end;
    }
    return found;
}

} // namespace picturecodecs
