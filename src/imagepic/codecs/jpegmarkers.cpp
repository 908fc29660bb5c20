#include "jpegtables.h"

namespace picturecodecs {

namespace {

int be16(const uchar* p) {
    return (p[0] << 8) | p[1];
}

bool arithmeticFrame(uchar marker) {
    return marker >= 0xC9 && marker <= 0xCF && marker != 0xCC;
}

// Skips the entropy-coded data after a scan header: up to the next marker
// that is neither a stuffed zero nor a restart marker.
qint64 skipEntropyData(const uchar* data, qint64 size, qint64 at) {
    while (at + 1 < size) {
        if (data[at] == 0xFF && data[at + 1] != 0x00 &&
            (data[at + 1] < 0xD0 || data[at + 1] > 0xD7))
            return at;
        ++at;
    }
    return size;
}

} // namespace

bool huffmanTablesDefined(const uchar* data, qint64 size) {
    if (size < 4 || data[0] != 0xFF || data[1] != 0xD8)
        return true;
    bool dc[4] = {}, ac[4] = {};
    qint64 at = 2;
    while (at + 4 <= size) {
        if (data[at] != 0xFF)
            return true; // not a marker: the decoder reports it
        const uchar marker = data[at + 1];
        if (marker == 0xFF) { // fill byte
            ++at;
            continue;
        }
        if (marker == 0xD9)
            return true;
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {
            at += 2;
            continue;
        }
        const qint64 length = be16(data + at + 2);
        const qint64 body = at + 4, end = at + 2 + length;
        if (length < 2 || end > size)
            return true;
        if (arithmeticFrame(marker))
            return true;
        if (marker == 0xC4) { // tables: class and slot, 16 counts, the values
            for (qint64 p = body; p + 17 <= end;) {
                const int slot = data[p] & 0x0F;
                if (slot > 3)
                    return true;
                (data[p] >> 4 ? ac : dc)[slot] = true;
                qint64 values = 0;
                for (int i = 1; i <= 16; ++i)
                    values += data[p + i];
                p += 17 + values;
            }
        } else if (marker == 0xDA) { // a scan: which tables its components use
            const int components = body < end ? data[body] : 0;
            const qint64 spectral = body + 1 + 2 * qint64(components);
            if (spectral + 3 > end)
                return true;
            const int ss = data[spectral], se = data[spectral + 1], ah = data[spectral + 2] >> 4;
            for (int c = 0; c < components; ++c) {
                const uchar tables = data[body + 2 + 2 * c];
                if (ss == 0 && ah == 0 && !dc[tables >> 4 & 3])
                    return false;
                if (se > 0 && !ac[tables & 3])
                    return false;
            }
            at = skipEntropyData(data, size, end);
            continue;
        }
        at = end;
    }
    return true;
}

} // namespace picturecodecs
