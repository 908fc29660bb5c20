#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QVector>

// Builds bitmap and icon files byte by byte, for the header variants and the
// damaged files no image tool writes.
namespace dibbuilder {

// Logical pixels, top row first: palette indexes or 0xRRGGBB colours.
using Grid = QVector<QVector<quint32>>;

struct Dib {
    int headerSize = 40; // 12, 40, 52, 56, 108 or 124
    qint32 width = 0;
    qint32 height = 0; // negative: top-down
    int bitCount = 24;
    quint32 compression = 0;
    quint32 colorsUsed = 0;
    QVector<quint32> masks; // after a 40-byte header, or inside a larger one
    QVector<QRgb> palette;
    QByteArray pixels; // stored as they are
};

// The stored rows of `grid`: bottom-up unless `topDown`, padded to 4 bytes.
// Palette depths pack indexes; 16 and 32 bits write the value as it is; 24
// bits write a 0xRRGGBB colour as B, G, R.
QByteArray rows(const Grid& grid, int bitCount, bool topDown = false);
// 1-bit AND mask rows, bottom-up: `transparent` is a grid of 0 and 1.
QByteArray maskRows(const Grid& transparent);

QByteArray dib(const Dib& d);
// A BMP file; `pixelOffset` -1 puts the right offset in the file header.
QByteArray bmp(const Dib& d, qint64 pixelOffset = -1);
// An icon file with one directory entry per image (bytes of a DIB whose
// height is doubled, followed by its mask, or a PNG).
QByteArray ico(const QList<QByteArray>& images, quint16 type = 1);

// The picture a grid shows with `palette` (or as colours when it is empty).
QImage picture(const Grid& grid, const QVector<QRgb>& palette = {});

} // namespace dibbuilder
