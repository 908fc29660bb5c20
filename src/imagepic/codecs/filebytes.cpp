#include "filebytes.h"

#include <QFileInfo>

namespace picturecodecs {

namespace {
const uchar kNoBytes[1] = {0};
// A file larger than this cannot hold a picture of an allowed size.
constexpr qint64 kMaxReadBytes = qint64(1) << 31;
} // namespace

FileBytes::FileBytes(const QString& path) : file_(path), data_(kNoBytes) {
    // Only regular files: opening a named pipe would wait for a writer.
    if (!QFileInfo(path).isFile() || !file_.open(QIODevice::ReadOnly))
        return;
    const qint64 size = file_.size();
    if (size <= 0) {
        ok_ = size == 0;
        return;
    }
    if (const uchar* mapped = file_.map(0, size)) {
        data_ = mapped;
        size_ = size;
        ok_ = true;
        return;
    }
    if (size > kMaxReadBytes)
        return;
    copy_ = file_.readAll();
    if (copy_.size() != size)
        return;
    data_ = reinterpret_cast<const uchar*>(copy_.constData());
    size_ = size;
    ok_ = true;
}

} // namespace picturecodecs
