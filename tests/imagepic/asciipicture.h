#pragma once

#include "imagepic/colorref.h"

#include <QImage>
#include <QMap>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTest>

// Small pictures written as rows of characters, one character a pixel, so a
// pixel-exact test shows the picture it expects:
//
//   const QImage pic = ascii::Picture({"....",
//                                      ".##.",
//                                      "...."});
//   QVERIFY_PICTURE(pic, QPoint(0, 0), {"....", ".##.", "...."});
//
// The legend maps characters to $00BBGGRR colours; the default one is below.
// Pixels whose colour the legend lacks print as '?'.
namespace ascii {

using Legend = QMap<QChar, TColor>;

inline Legend DefaultLegend() {
    return {{'.', 0xFFFFFF}, {'#', 0x000000}, {'r', 0x0000FF}, {'g', 0x008000}, {'G', 0x00FF00},
            {'b', 0xFF0000}, {'y', 0x00FFFF}, {'s', 0x808080}, {'l', 0xC0C0C0}};
}

// A Format_RGB32 picture of the rows (all as long as the first).
inline QImage Picture(const QStringList& rows, const Legend& legend = DefaultLegend()) {
    const int h = int(rows.size()), w = h ? int(rows[0].size()) : 0;
    QImage img(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < w; ++x) {
            const QChar c = x < rows[y].size() ? rows[y][x] : QChar('.');
            if (!legend.contains(c))
                qFatal("asciipicture: no colour for '%c'", c.toLatin1());
            line[x] = toQRgb(legend.value(c));
        }
    }
    return img;
}

// The pixels of `area` as rows of legend characters; '?' for a colour the
// legend lacks, ' ' outside the picture.
inline QStringList Rows(const QImage& img, const QRect& area,
                        const Legend& legend = DefaultLegend()) {
    QMap<TColor, QChar> chars;
    for (auto it = legend.cbegin(); it != legend.cend(); ++it)
        if (!chars.contains(it.value()))
            chars.insert(it.value(), it.key());
    QStringList rows;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        QString row;
        for (int x = area.left(); x <= area.right(); ++x) {
            if (!img.rect().contains(x, y)) {
                row += ' ';
                continue;
            }
            const TColor c = fromQRgb(reinterpret_cast<const QRgb*>(img.constScanLine(y))[x]);
            row += chars.value(c, QChar('?'));
        }
        rows << row;
    }
    return rows;
}

// Empty when the area of `img` at `topLeft` shows `expected`; otherwise the
// expected and the actual rows side by side, differing rows marked.
inline QString Diff(const QImage& img, QPoint topLeft, const QStringList& expected,
                    const Legend& legend = DefaultLegend()) {
    const int w = expected.isEmpty() ? 0 : int(expected[0].size());
    const QStringList actual = Rows(img, QRect(topLeft, QSize(w, int(expected.size()))), legend);
    if (actual == expected)
        return {};
    QString text = QStringLiteral("picture differs at (%1, %2):\n  expected%3  actual\n")
                       .arg(topLeft.x())
                       .arg(topLeft.y())
                       .arg(QString(qMax(0, w - 6), ' '));
    for (int i = 0; i < expected.size(); ++i)
        text += QStringLiteral("%1 %2  %3\n")
                    .arg(actual[i] == expected[i] ? ' ' : '>')
                    .arg(expected[i].leftJustified(qMax(w, 8)))
                    .arg(actual[i]);
    return text;
}

} // namespace ascii

// Fails the test with the readable difference when the area does not match.
#define QVERIFY_PICTURE(img, topLeft, ...)                                                         \
    do {                                                                                           \
        const QString diff_ = ascii::Diff((img), (topLeft), __VA_ARGS__);                          \
        QVERIFY2(diff_.isEmpty(), qPrintable(diff_));                                              \
    } while (false)
