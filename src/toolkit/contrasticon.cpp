/*
 * Measures colour contrast by relative luminance and fits icon pictures to the palette's grounds.
 * standingOut first recolours dark grey ink that fades into a ground, then outlines solid areas
 * that still fade; Fit holds the grounds and the minimum ratio its tests share. ContrastIconEngine
 * renders through its callback, fits the picture, lets the style derive the other modes, and
 * caches the result per palette, side and mode.
 */
#include "contrasticon.h"

#include <QApplication>
#include <QHash>
#include <QIconEngine>
#include <QPainter>
#include <QPalette>
#include <QStyle>
#include <QStyleOption>
#include <cmath>
#include <vector>

namespace toolkit {
namespace {

// Turns an 8-bit sRGB channel into linear light: small values are divided by 12.92, the rest
// follow the 2.4 power curve, so 0 gives 0 and 255 gives 1.
double channel(int value) {
    const double c = value / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// `c` with its alpha laid over `ground`.
QColor over(QRgb c, const QColor& ground) {
    const int a = qAlpha(c);
    // A weighted mix with rounding: half-transparent black (alpha 128) over white gives (0·128 +
    // 255·127 + 127) / 255 = 127 per channel.
    const auto mix = [a](int fg, int bg) { return (fg * a + bg * (255 - a) + 127) / 255; };
    return QColor(mix(qRed(c), ground.red()), mix(qGreen(c), ground.green()),
                  mix(qBlue(c), ground.blue()));
}

// Ink rather than colour or paper: the outlines and lines drawn in dark grey.
bool darkInk(QRgb c) {
    // Grey means the channels lie within 40 of each other, dark means the brightest stays below
    // 128: (60, 60, 70) counts as dark ink, (60, 120, 60) does not.
    const int hi = std::max({qRed(c), qGreen(c), qBlue(c)});
    const int lo = std::min({qRed(c), qGreen(c), qBlue(c)});
    return hi - lo < 40 && hi < 128;
}

// The grounds and minimum ratio shared by every test of one standingOut call; the grounds are held
// by reference, so the list must outlive the Fit.
class Fit {
public:
    Fit(const QList<QColor>& grounds, double minimum) : grounds_(grounds), minimum_(minimum) {}

    // Whether `c`, laid over each ground, stands out from it enough.
    bool standsOut(QRgb c) const {
        for (const QColor& g : grounds_)
            if (contrastRatio(over(c, g), g) < minimum_)
                return false;
        return true;
    }
    // Pixels at least half opaque count as drawn; fainter ones are candidates for a contour.
    bool solid(QRgb c) const { return qAlpha(c) >= 128; }
    bool weakSolid(QRgb c) const { return solid(c) && !standsOut(c); }

private:
    const QList<QColor>& grounds_;
    double minimum_;
};

class ContrastIconEngine : public QIconEngine {
public:
    ContrastIconEngine(std::function<QPixmap(int)> render, QList<int> sizes)
        : render_(std::move(render)), sizes_(std::move(sizes)) {}

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override {
        // The fitted picture is square: a 32×24 request yields side 24, and a zero-sized request
        // still renders one pixel.
        const int side = std::max(1, std::min(size.width(), size.height()));
        const QPalette p = QGuiApplication::palette();
        // Fitted once per palette, size and mode: icons are painted often.
        const QString key = QStringLiteral("%1/%2/%3").arg(p.cacheKey()).arg(side).arg(int(mode));
        if (const auto it = cache_.constFind(key); it != cache_.constEnd())
            return *it;
        const QList<QColor> grounds = {p.color(QPalette::Window), p.color(QPalette::Button)};
        const QColor text = textFor(p, grounds);
        QPixmap pm = QPixmap::fromImage(standingOut(render_(side).toImage(), grounds, text));
        // Disabled, active and selected looks come from the style, which needs a QApplication;
        // without one the normal picture is returned.
        if (mode != QIcon::Normal && qobject_cast<QApplication*>(QCoreApplication::instance())) {
            QStyleOption opt;
            opt.palette = p;
            pm = QApplication::style()->generatedIconPixmap(mode, pm, &opt);
        }
        // A full reset rather than eviction keeps the cache near 33 pictures; each new palette
        // brings new keys.
        if (cache_.size() > 32)
            cache_.clear();
        cache_.insert(key, pm);
        return pm;
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
    }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override { return size; }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        QList<QSize> sizes;
        for (int s : sizes_)
            sizes << QSize(s, s);
        return sizes;
    }

    QIconEngine* clone() const override { return new ContrastIconEngine(render_, sizes_); }
    QString key() const override { return QStringLiteral("zkContrast"); }

private:
    // The text colour of the palette that stands out best from both grounds.
    static QColor textFor(const QPalette& p, const QList<QColor>& grounds) {
        const auto worst = [&grounds](const QColor& c) {
            // 21 is the highest ratio possible, so each ground can only lower it.
            double w = 21;
            for (const QColor& g : grounds)
                w = std::min(w, contrastRatio(c, g));
            return w;
        };
        const QColor window = p.color(QPalette::WindowText), button = p.color(QPalette::ButtonText);
        // On a tie the window text wins.
        return worst(window) >= worst(button) ? window : button;
    }

    std::function<QPixmap(int)> render_;
    QList<int> sizes_;
    QHash<QString, QPixmap> cache_;
};

} // namespace

double relativeLuminance(const QColor& c) {
    return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
}

double contrastRatio(const QColor& a, const QColor& b) {
    const double la = relativeLuminance(a), lb = relativeLuminance(b);
    // The lighter luminance goes on top: white against black gives (1 + 0.05) / (0 + 0.05) = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QImage standingOut(const QImage& picture, const QList<QColor>& grounds, const QColor& text,
                   double minimum) {
    const Fit fit(grounds, minimum);
    QImage inked = picture.convertToFormat(QImage::Format_ARGB32);
    // The text colour with its alpha bits cleared, so a recoloured pixel keeps its own alpha.
    const QRgb ink = text.rgb() & 0x00FFFFFFu;
    // Dark ink that vanishes takes the text colour, its alpha kept.
    for (int y = 0; y < inked.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(inked.scanLine(y));
        // Each pixel is tested as if fully opaque, so the faint antialiased edges of the ink are
        // recoloured with its core.
        for (int x = 0; x < inked.width(); ++x)
            if (qAlpha(line[x]) > 0 && darkInk(line[x]) && !fit.standsOut(line[x] | 0xFF000000u))
                line[x] = (line[x] & 0xFF000000u) | ink;
    }
    // Every clear pixel beside a solid one that still vanishes becomes contour.
    const int w = inked.width(), h = inked.height();
    // Built after recolouring, so ink that now stands out gets no contour.
    std::vector<bool> weak(size_t(w) * size_t(h));
    for (int y = 0; y < h; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(inked.constScanLine(y));
        for (int x = 0; x < w; ++x)
            weak[size_t(y) * size_t(w) + size_t(x)] = fit.weakSolid(line[x]);
    }
    // Checks the 3×3 block around a pixel, clipped at the image edges.
    const auto besideWeak = [&weak, w, h](int x, int y) {
        for (int ny = std::max(0, y - 1); ny <= std::min(h - 1, y + 1); ++ny)
            for (int nx = std::max(0, x - 1); nx <= std::min(w - 1, x + 1); ++nx)
                if (weak[size_t(ny) * size_t(w) + size_t(nx)])
                    return true;
        return false;
    };
    // Contours go into a copy while the weak map stays fixed, so a contour is one pixel wide and
    // never seeds another.
    QImage result = inked;
    for (int y = 0; y < h; ++y) {
        auto* out = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < w; ++x)
            if (!fit.solid(out[x]) && besideWeak(x, y))
                out[x] = 0xFF000000u | ink;
    }
    return result;
}

QIcon contrastingIcon(std::function<QPixmap(int side)> render, QList<int> sizes) {
    return QIcon(new ContrastIconEngine(std::move(render), std::move(sizes)));
}

} // namespace toolkit
