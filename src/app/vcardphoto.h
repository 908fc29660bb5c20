#pragma once

#include "card/cardfiles.h"

#include <QByteArray>
#include <QImage>
#include <QString>
#include <optional>

// The photo of a vCard, in and out.
namespace vcardphoto {

// Decodes a card's photo: JPEG and bitmaps through the program's own readers,
// PNG and what else Qt reads through Qt; the picture loader's size limit
// holds for all. A null picture and a Danish reason when it cannot be used.
QImage decode(const QByteArray& bytes, QString& problem);

// The contact picture and its settings, as the picture chooser makes them.
struct ContactPicture {
    QImage image;
    card::PictureOptions opt;
};

// From the whole photo, square or round by the chooser's "Rundt billede"
// (`rounded`), on the background colour of a new contact. A picture that a card
// of our own carries with its settings (`own`) is taken as it is.
ContactPicture makePicture(const QImage& photo, bool rounded, const QString& programDir,
                           const std::optional<card::PictureOptions>& own);

// A contact picture file as PNG bytes for a card; empty when it cannot be read.
QByteArray pngFromFile(const QString& path);

} // namespace vcardphoto
