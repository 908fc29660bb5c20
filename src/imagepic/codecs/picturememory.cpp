#include "picturelimits.h"

#include <cstdlib>
#include <sys/mman.h>

namespace picturecodecs {

namespace {

constexpr size_t kHugePage = size_t(2) << 20;
// Below this a picture's pages are few enough that Qt's own allocation does.
constexpr size_t kLargePicture = 4 * kHugePage;

void release(void* memory) {
    std::free(memory);
}

} // namespace

QImage allocatePicture(int width, int height) {
    if (width <= 0 || height <= 0)
        return QImage();
    const qsizetype rowBytes = qsizetype(width) * 4;
    const size_t bytes = size_t(rowBytes) * size_t(height);
    if (bytes < kLargePicture)
        return QImage(width, height, QImage::Format_RGB32);
    // Aligned to a huge page and advised as such: the kernel then backs the
    // picture with 2 MB pages, a few dozen faults instead of one per 4 kB.
    const size_t rounded = (bytes + kHugePage - 1) / kHugePage * kHugePage;
    void* memory = std::aligned_alloc(kHugePage, rounded);
    if (!memory)
        return QImage();
    madvise(memory, rounded, MADV_HUGEPAGE); // only advice: it may be refused
    QImage picture(static_cast<uchar*>(memory), width, height, rowBytes, QImage::Format_RGB32,
                   release, memory);
    if (picture.isNull())
        std::free(memory);
    return picture;
}

} // namespace picturecodecs
