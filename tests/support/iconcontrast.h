#pragma once

#include <QColor>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <cmath>

// How well pictures stand out from their ground, measured as a person sees
// them: the picture laid over the ground, compared by the contrast ratio of
// the accessibility guidelines.
namespace iconcontrast {

inline double channel(int value) {
    const double c = value / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

inline double luminance(const QColor& c) {
    return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
}

inline double contrast(const QColor& a, const QColor& b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The share of the icon's outline (its solid pixels next to clear ones or
// the edge) that stands out at least 3:1 from `ground`, the icon shown at
// `side` pixels on it.
inline double outlineStandingOut(const QIcon& icon, int side, const QColor& ground) {
    const QImage alpha = icon.pixmap(side, side).toImage().convertToFormat(QImage::Format_ARGB32);
    QImage shown(alpha.size(), QImage::Format_RGB32);
    shown.fill(ground);
    QPainter(&shown).drawImage(0, 0, alpha);
    const auto solid = [&alpha](int x, int y) {
        return x >= 0 && y >= 0 && x < alpha.width() && y < alpha.height() &&
               qAlpha(alpha.pixel(x, y)) >= 128;
    };
    int outline = 0, standing = 0;
    for (int y = 0; y < alpha.height(); ++y)
        for (int x = 0; x < alpha.width(); ++x) {
            if (!solid(x, y) ||
                (solid(x - 1, y) && solid(x + 1, y) && solid(x, y - 1) && solid(x, y + 1)))
                continue;
            ++outline;
            if (contrast(QColor(shown.pixel(x, y)), ground) >= 3)
                ++standing;
        }
    return outline ? double(standing) / outline : 0;
}

} // namespace iconcontrast
