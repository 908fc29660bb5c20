#include "streamfill.h"

#include "simd.h"

#include <algorithm>
#include <cstdint>

namespace pixelops {

namespace {

// Above this many bytes a fill no longer fits the caches, and cached stores
// would only evict what is there.
constexpr size_t kStreamingBytes = size_t(4) << 20;

} // namespace

void fillPixels(quint32* dst, size_t count, quint32 value, size_t total) {
#ifdef ZK_SSE2
    if (total * sizeof(quint32) >= kStreamingBytes) {
        // Scalar up to the first 16-byte boundary, whole blocks streamed, the rest scalar.
        const size_t head =
            std::min(count, size_t((16 - reinterpret_cast<std::uintptr_t>(dst) % 16) % 16) / 4);
        std::fill_n(dst, head, value);
        dst += head;
        count -= head;
        if (reinterpret_cast<std::uintptr_t>(dst) % 16 == 0) {
            const __m128i v = _mm_set1_epi32(int(value));
            for (; count >= 4; count -= 4, dst += 4)
                _mm_stream_si128(reinterpret_cast<__m128i*>(dst), v);
            // Streaming stores are weakly ordered: finished before anyone reads the pixels.
            _mm_sfence();
        }
    }
#else
    (void)total;
#endif
    std::fill_n(dst, count, value);
}

void fillArea(QImage& image, const QRect& area, quint32 value) {
    if (area.isEmpty())
        return;
    const size_t total = size_t(area.width()) * size_t(area.height());
    const int bpl = int(image.bytesPerLine());
    if (area.left() == 0 && area.width() * 4 == bpl) {
        // Whole rows one after the other: one fill.
        fillPixels(reinterpret_cast<quint32*>(image.scanLine(area.top())), total, value, total);
        return;
    }
    for (int y = area.top(); y <= area.bottom(); ++y)
        fillPixels(reinterpret_cast<quint32*>(image.scanLine(y)) + area.left(),
                   size_t(area.width()), value, total);
}

} // namespace pixelops
