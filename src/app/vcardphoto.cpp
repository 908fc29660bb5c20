#include "vcardphoto.h"

#include "imagepic/codecs/picturecodecs.h"
#include "imagepic/codecs/picturetypes.h"
#include "picture/colourtable.h"
#include "picture/picturemaker.h"

#include <QBuffer>

namespace vcardphoto {
namespace {

const QString kUnreadable =
    QStringLiteral("Billedet i kortet kan ikke læses (ukendt format, ødelagt eller over 100 "
                   "megapixel) og udelades.");

} // namespace

QImage decode(const QByteArray& bytes, QString& problem) {
    // What Qt's plugins read beyond our own types (GIF, say) is welcome too.
    const picturecodecs::PictureType* type = picturecodecs::formatOfBytes(bytes);
    QImage image;
    const bool ok = type && type->ReadBytes ? type->ReadBytes(bytes, image)
                                            : picturecodecs::readByQt(bytes, image);
    if (!ok || image.isNull()) {
        problem = kUnreadable;
        return QImage();
    }
    return image;
}

ContactPicture makePicture(const QImage& photo, bool rounded, const QString& programDir,
                           const std::optional<card::PictureOptions>& own) {
    if (own && photo.size() == QSize(picture::kSide, picture::kSide))
        return {photo.convertToFormat(QImage::Format_RGB32), *own};
    // Only the top-left square of the scaled photo is used; a strip far longer
    // than wide would scale to a huge picture first, so keep no more of it than
    // kMaxStrip squares; the square shows the same part of the photo.
    constexpr int kMaxStrip = 100;
    const int side = std::min(photo.width(), photo.height());
    const QImage kept = std::max(photo.width(), photo.height()) / side > kMaxStrip
                            ? photo.copy(0, 0, std::min(photo.width(), side * kMaxStrip),
                                         std::min(photo.height(), side * kMaxStrip))
                            : photo;
    const card::PictureOptions opt{rounded, 0}; // a new contact's colour index
    const picture::MadePicture made = picture::photoPicture(
        kept, picture::colourValue(opt.farveImageIndex), rounded, programDir + "circle.bmp");
    return {made.image, opt};
}

QByteArray pngFromFile(const QString& path) {
    QImage image;
    if (!picturecodecs::readBmp(path, image) || image.isNull())
        return QByteArray();
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

} // namespace vcardphoto
