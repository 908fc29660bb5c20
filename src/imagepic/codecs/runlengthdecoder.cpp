#include "dibformat.h"

namespace picturecodecs::dib {

namespace {

// Walks the run-length codes. Every step consumes at least two bytes, so a
// hostile file cannot make it loop without end; every write is clipped.
class RunLengthDecoder {
public:
    RunLengthDecoder(const Header& h, const uchar* data, qint64 size, QImage& image)
        : h_(h), data_(data), size_(size), image_(image), width_(h.width) {}

    bool run() {
        while (y_ < h_.height) {
            if (pos_ + 2 > size_)
                return false;
            const int count = data_[pos_];
            const int code = data_[pos_ + 1];
            pos_ += 2;
            if (count > 0) {
                writeRun(count, code);
                continue;
            }
            switch (code) {
            case 0: // end of line
                x_ = 0;
                ++y_;
                break;
            case 1: // end of bitmap
                return true;
            case 2: // delta: skip right and up (down in the picture)
                if (pos_ + 2 > size_)
                    return false;
                x_ = qMin<qint64>(x_ + data_[pos_], width_);
                y_ += data_[pos_ + 1];
                pos_ += 2;
                break;
            default:
                if (!writeAbsolute(code))
                    return false;
            }
        }
        return true;
    }

private:
    QRgb* row() const {
        return reinterpret_cast<QRgb*>(image_.scanLine(int(h_.topDown ? y_ : h_.height - 1 - y_)));
    }

    // `count` pixels of one index (RLE8) or of two alternating indexes (RLE4).
    void writeRun(int count, int value) {
        QRgb* dst = row();
        const qint64 end = qMin<qint64>(x_ + count, width_);
        if (h_.compression == kRle8) {
            for (qint64 x = x_; x < end; ++x)
                dst[x] = h_.palette[value];
        } else {
            const QRgb pair[2] = {h_.palette[value >> 4], h_.palette[value & 0x0F]};
            for (qint64 x = x_; x < end; ++x)
                dst[x] = pair[(x - x_) & 1];
        }
        x_ = end;
    }

    // `count` literal indexes, padded to a 16-bit boundary.
    bool writeAbsolute(int count) {
        qint64 bytes = h_.compression == kRle8 ? count : (count + 1) / 2;
        bytes += bytes & 1;
        if (pos_ + bytes > size_)
            return false;
        const uchar* src = data_ + pos_;
        QRgb* dst = row();
        const qint64 end = qMin<qint64>(x_ + count, width_);
        for (qint64 i = 0; x_ + i < end; ++i) {
            const int index =
                h_.compression == kRle8 ? src[i] : (i & 1 ? src[i / 2] & 0x0F : src[i / 2] >> 4);
            dst[x_ + i] = h_.palette[index];
        }
        x_ = end;
        pos_ += bytes;
        return true;
    }

    const Header& h_;
    const uchar* data_;
    qint64 size_;
    QImage& image_;
    qint64 width_;
    qint64 pos_ = 0;
    qint64 x_ = 0;
    qint64 y_ = 0; // in file order: 0 is the first stored row
};

} // namespace

bool decodeRunLength(const Header& header, const uchar* data, qint64 size, QImage& image) {
    image.fill(0xFF000000);
    return RunLengthDecoder(header, data, size, image).run();
}

} // namespace picturecodecs::dib
