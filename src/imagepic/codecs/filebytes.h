#pragma once

#include <QByteArray>
#include <QFile>

namespace picturecodecs {

// The whole content of a picture file, read-only, mapped into memory where the
// system allows (no copy of a large file), else read. The bytes live as long
// as the object.
class FileBytes {
public:
    explicit FileBytes(const QString& path);
    FileBytes(const FileBytes&) = delete;
    FileBytes& operator=(const FileBytes&) = delete;

    // False when the file is missing or unreadable.
    bool ok() const { return ok_; }
    const uchar* data() const { return data_; }
    qint64 size() const { return size_; }

private:
    QFile file_;
    QByteArray copy_;
    const uchar* data_;
    qint64 size_ = 0;
    bool ok_ = false;
};

} // namespace picturecodecs
