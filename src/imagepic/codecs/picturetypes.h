#pragma once

#include <QImage>
#include <QString>
#include <QStringList>
#include <vector>

// The picture file types the program knows, each in one row: its file
// endings, its Danish name, how it is read, written and previewed. Loading,
// saving, the open dialog's filter, preview and type column, the chooser's
// messages and the vCard photo all ask here, so they cannot disagree.
//
// A path's type is read after the first full stop of its file name (so
// "foto.2024.jpg" has no known type; the folder's own full stops do not count)
// and without regard to case.
namespace picturecodecs {

struct PictureType {
    QStringList Endings; // lower case, the first one is the type's own
    QString DanishName;  // as the open dialog's type column shows it
    QString FilterName;  // as the open dialog's type filter shows it
    QByteArray Magic;    // the first bytes of a file of this type
    // Reads a file to RGB32; an icon's transparent pixels come back white.
    // `reduction` (may be null) tells the denominator a large JPEG was
    // decoded at (1: full size).
    bool (*Read)(const QString& path, QImage& out, int* reduction);
    // Reads bytes in memory to RGB32.
    bool (*ReadBytes)(const QByteArray& bytes, QImage& out);
    // Writes RGB32 with JPEG `quality` 1..100 where the type has one;
    // nullptr: the program does not write this type.
    bool (*Write)(const QString& path, const QImage& picture, int quality);
    // A picture at most `side` × `side`, cheaper than a full read;
    // nullptr: the whole picture is read and made smaller.
    QImage (*Preview)(const QString& path, int side);
};

// Every known type, in the order the open dialog offers them.
const std::vector<PictureType>& pictureTypes();

// The ending after the first full stop of the file name ("" without one).
QString fileEnding(const QString& path);

// The type of `path` by its ending, or nullptr.
const PictureType* formatOf(const QString& path);
// The type `path` is written as, or nullptr: a picture is saved only under its
// type's own ending in lower case ("foto.jpg", never "foto.JPG" or
// "foto.jpeg"), so the file a user names is the file that appears.
const PictureType* writableFormatOf(const QString& path);
// The type whose files start with `bytes`' first bytes, or nullptr.
const PictureType* formatOfBytes(const QByteArray& bytes);

// The picture of `path` made to fit `side` × `side` (never larger), for the
// open dialog; a null image for an unknown type or an unreadable file.
QImage preview(const QString& path, int side);

// Reads through Qt's image plugins (PNG, WebP, and whatever else Qt reads),
// refusing before any pixel is decoded a picture over kMaxPixels.
bool readByQt(const QString& path, QImage& out);
bool readByQt(const QByteArray& bytes, QImage& out);

} // namespace picturecodecs
