#pragma once

#include "imagepic/bitmap.h"
#include "testfont.h"

#include <QSet>
#include <QString>
#include <vector>

// A white page and what a test expects on it: texts in the test font, each at
// the top-left of its cell, drawn straight onto the canvas without background.
struct Placed {
    QString text;
    int x;
    int y;
    TColor colour = kBlack;
    bool underline = false;
};

inline QImage drawnPage(int w, int h, const std::vector<Placed>& texts, TColor paper = kWhite) {
    Bitmap b(w, h);
    b.Image().fill(QColor::fromRgb(toQRgb(paper)));
    Canvas& c = b.canvas();
    c.Brush.Style = BrushStyle::Clear;
    for (const Placed& p : texts) {
        c.Font = testFont();
        c.Font.setUnderline(p.underline);
        c.FontColor = p.colour;
        c.TextOut(p.x, p.y, p.text);
    }
    return b.Image();
}

// The pixels of `img` that have colour `c`.
inline QSet<QPair<int, int>> pixelsOf(const QImage& img, TColor c) {
    QSet<QPair<int, int>> s;
    for (int y = 0; y < img.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = 0; x < img.width(); ++x)
            if (fromQRgb(line[x]) == c)
                s.insert({x, y});
    }
    return s;
}

inline QSet<QPair<int, int>> shifted(const QSet<QPair<int, int>>& s, int dx, int dy) {
    QSet<QPair<int, int>> out;
    for (const auto& p : s)
        out.insert({p.first + dx, p.second + dy});
    return out;
}
