/*
 * Registers the picture formats the program knows and routes reads, writes and previews to the
 * codec for each. pictureTypes holds one entry per format: its file endings, two display names,
 * the leading bytes that identify it, and function pointers for reading a file, reading bytes,
 * writing and previewing. A null pointer means the format lacks that operation. formatOf,
 * writableFormatOf and formatOfBytes pick an entry by file ending or by leading bytes, and the
 * adapters in the anonymous namespace wrap the codec functions in the table's shared signatures.
 * PNG and WebP go through Qt's image readers, which are reached only after the size the file
 * declares passes the same limit the codecs use.
 */
#include "picturetypes.h"

#include "filebytes.h"
#include "picturelimits.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageReader>
#include <algorithm>

namespace picturecodecs {
namespace {

// Where the mask is white and the colour black the icon is transparent: white.
void whitenTransparent(QImage& colour, const QImage& mask) {
    // Only the area both pictures cover is visited, so a mask of another size never makes the loop
    // run past a row.
    const int h = std::min(colour.height(), mask.height());
    const int w = std::min(colour.width(), mask.width());
    for (int y = 0; y < h; ++y) {
        auto* c = reinterpret_cast<QRgb*>(colour.scanLine(y));
        const auto* m = reinterpret_cast<const QRgb*>(mask.constScanLine(y));
        // A mask-white pixel whose colour is not black is an inverting pixel and keeps its colour;
        // only black ones turn opaque white, e.g. colour 0xFF000000 under mask 0xFFFFFFFF becomes
        // 0xFFFFFFFF.
        for (int x = 0; x < w; ++x)
            if ((m[x] & 0xFFFFFFu) == 0xFFFFFFu && (c[x] & 0xFFFFFFu) == 0)
                c[x] = 0xFFFFFFFFu;
    }
}

// Pure white becomes transparent: white in the mask and black in the colour bitmap.
void splitIcon(const QImage& picture, QImage& colour, QImage& mask) {
    // Converting first gives every pixel 32 bits that the loop reads as QRgb; the loop then writes
    // every mask pixel, so the mask's undefined start never shows.
    colour = picture.convertToFormat(QImage::Format_RGB32);
    mask = QImage(colour.size(), QImage::Format_RGB32);
    for (int y = 0; y < colour.height(); ++y) {
        auto* c = reinterpret_cast<QRgb*>(colour.scanLine(y));
        auto* m = reinterpret_cast<QRgb*>(mask.scanLine(y));
        for (int x = 0; x < colour.width(); ++x) {
            const bool white = (c[x] & 0xFFFFFFu) == 0xFFFFFFu;
            m[x] = white ? 0xFFFFFFFFu : 0xFF000000u;
            if (white)
                c[x] = 0xFF000000u;
        }
    }
}

bool readQtDevice(QIODevice& device, QImage& out) {
    QImageReader reader(&device);
    // size() reads only the header. An unknown size comes back invalid with non-positive sides and
    // is refused just like an oversized one, so nothing is decoded before the bound holds.
    const QSize size = reader.size();
    if (!pictureSizeAllowed(size.width(), size.height()))
        return false;
    QImage image;
    if (!reader.read(&image) || image.isNull())
        return false;
    out = image.convertToFormat(QImage::Format_RGB32);
    return true;
}

QImage fitted(QImage image, int side) {
    // Only shrinks, into a side x side square with the aspect kept: 4000 x 3000 with side 200
    // becomes 200 x 150. A smaller picture is returned unchanged.
    if (image.width() > side || image.height() > side)
        image = image.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return image;
}

bool readJpegFile(const QString& path, QImage& out, int* reduction) {
    return readJpeg(path, out, reduction);
}

bool readJpegBytes(const QByteArray& bytes, QImage& out) {
    return readJpeg(reinterpret_cast<const uchar*>(bytes.constData()), bytes.size(), out);
}

bool writeJpegFile(const QString& path, const QImage& picture, int quality) {
    return writeJpeg(path, picture, std::clamp(quality, 1, 100));
}

// Asks the JPEG decoder for the reduced size directly (it scales while it
// decodes), so a large photo costs little to preview.
QImage previewJpeg(const QString& path, int side) {
    const FileBytes file(path);
    if (!file.ok())
        return {};
    // fromRawData wraps the file's bytes without copying, so the buffer and the reader must not
    // outlive `file`, which lives to the end of the function.
    QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char*>(file.data()), file.size());
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "jpeg");
    const QSize full = reader.size();
    // With a scaled size set, Qt's reader scales while it decodes; an invalid size leaves the
    // request off.
    if (full.isValid() && (full.width() > side || full.height() > side))
        reader.setScaledSize(full.scaled(side, side, Qt::KeepAspectRatio));
    QImage image;
    // The full declared size is checked, not the scaled one. An unknown or oversized frame
    // therefore skips Qt's reader, and the fallback reads the file again, decoding at 1/2 to 1/8
    // when needed.
    if (pictureSizeAllowed(full.width(), full.height()) && reader.read(&image))
        return fitted(std::move(image), side);
    // No JPEG plugin, or a file it refuses: our own decoder.
    return readJpeg(path, image) ? fitted(std::move(image), side) : QImage();
}

// The ignored int* keeps the table's read signature; only the JPEG reader reports a reduction.
bool readBmpFile(const QString& path, QImage& out, int*) {
    return readBmp(path, out);
}

bool readBmpBytes(const QByteArray& bytes, QImage& out) {
    return readBmp(reinterpret_cast<const uchar*>(bytes.constData()), bytes.size(), out);
}

bool writeBmpFile(const QString& path, const QImage& picture, int) {
    return writeBmp(path, picture);
}

bool readIcoFile(const QString& path, QImage& out, int*) {
    QImage colour, mask;
    // With stored colours, inverting pixels keep their colour, so whitenTransparent turns only the
    // plainly transparent ones white.
    if (!readIco(path, colour, mask, true))
        return false;
    out = colour.convertToFormat(QImage::Format_RGB32);
    whitenTransparent(out, mask.convertToFormat(QImage::Format_RGB32));
    return true;
}

bool writeIcoFile(const QString& path, const QImage& picture, int) {
    QImage colour, mask;
    // Every pure white pixel is written as transparent, matching the white that readIcoFile gives
    // transparent areas.
    splitIcon(picture, colour, mask);
    return writeIco(path, colour, mask);
}

bool readQtFile(const QString& path, QImage& out, int*) {
    return readByQt(path, out);
}

bool readQtBytes(const QByteArray& bytes, QImage& out) {
    return readByQt(bytes, out);
}

} // namespace

const std::vector<PictureType>& pictureTypes() {
    // Built once, on the first call. formatOfBytes takes the first entry whose leading bytes
    // match, so the order decides between overlapping prefixes.
    static const std::vector<PictureType> types = {
        {{"jpg", "jpeg"},
         "JPEG-billede",
         "JPEG Image File",
         QByteArray("\xFF\xD8"),
         readJpegFile,
         readJpegBytes,
         writeJpegFile,
         previewJpeg},
        {{"bmp"},
         "Bitmapbillede",
         "Bitmaps",
         QByteArray("BM"),
         readBmpFile,
         readBmpBytes,
         writeBmpFile,
         nullptr},
        {{"ico"},
         "Ikon",
         "Icon",
         QByteArray("\0\0\1\0", 4),
         readIcoFile,
         nullptr,
         writeIcoFile,
         nullptr},
        // Photos from phones and from vCards; read only.
        {{"png"},
         "PNG-billede",
         "PNG",
         QByteArray("\x89PNG"),
         readQtFile,
         readQtBytes,
         nullptr,
         nullptr},
        {{"webp"},
         "WebP-billede",
         "WebP",
         QByteArray("RIFF"),
         readQtFile,
         readQtBytes,
         nullptr,
         nullptr},
    };
    return types;
}

QString fileEnding(const QString& path) {
    const QString name = QFileInfo(path).fileName();
    const int dot = int(name.indexOf('.'));
    // Taken from the first dot of the file name, not the last: a.b.jpg gives b.jpg, which matches
    // no entry. A name without a dot gives an empty string, and the result is cut to 255
    // characters.
    return dot < 0 ? QString() : name.mid(dot + 1).left(255);
}

const PictureType* formatOf(const QString& path) {
    const QString ending = fileEnding(path).toLower();
    for (const PictureType& type : pictureTypes())
        if (type.Endings.contains(ending))
            return &type;
    return nullptr;
}

const PictureType* writableFormatOf(const QString& path) {
    // Unlike formatOf, case is kept and only the first ending counts, so jpg names a writable
    // format but jpeg or JPG do not.
    const QString ending = fileEnding(path);
    for (const PictureType& type : pictureTypes())
        if (type.Write && type.Endings.first() == ending)
            return &type;
    return nullptr;
}

const PictureType* formatOfBytes(const QByteArray& bytes) {
    for (const PictureType& type : pictureTypes())
        if (bytes.startsWith(type.Magic))
            return &type;
    return nullptr;
}

QImage preview(const QString& path, int side) {
    const PictureType* type = formatOf(path);
    if (!type || !QFileInfo(path).isFile())
        return {};
    if (type->Preview)
        return type->Preview(path, side);
    QImage image;
    // Reads with no reduction pointer. A null image, as a zero-sized bitmap gives, counts as no
    // preview.
    return type->Read(path, image, nullptr) && !image.isNull() ? fitted(std::move(image), side)
                                                               : QImage();
}

bool readByQt(const QString& path, QImage& out) {
    const FileBytes file(path);
    if (!file.ok())
        return false;
    // The wrapped bytes are not copied, so they stay valid only while `file` lives, which is
    // through this call.
    return readByQt(
        QByteArray::fromRawData(reinterpret_cast<const char*>(file.data()), file.size()), out);
}

bool readByQt(const QByteArray& bytes, QImage& out) {
    // QBuffer takes a pointer to a non-const array, hence the local copy; it is implicitly shared,
    // so reading does not duplicate the bytes.
    QByteArray data = bytes;
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    return readQtDevice(buffer, out);
}

} // namespace picturecodecs
