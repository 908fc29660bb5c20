#include "screenplace.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <limits>

namespace toolkit {
namespace {

// A rectangle in 64 bits: a place far out plus a size overflows no int.
// Right and bottom are the first column and row outside.
struct Span {
    qint64 left, top, right, bottom;
};

Span span(QPoint place, QSize size) {
    return {place.x(), place.y(), qint64(place.x()) + size.width(),
            qint64(place.y()) + size.height()};
}

Span span(const QRect& r) {
    return {r.left(), r.top(), qint64(r.left()) + r.width(), qint64(r.top()) + r.height()};
}

bool contains(const Span& outer, const Span& inner) {
    return outer.left <= inner.left && inner.right <= outer.right && outer.top <= inner.top &&
           inner.bottom <= outer.bottom;
}

// The shared area; for rectangles apart, minus their squared distance, so a
// larger value is always the nearer screen.
double closeness(const Span& a, const Span& b) {
    const double w = double(std::min(a.right, b.right)) - double(std::max(a.left, b.left));
    const double h = double(std::min(a.bottom, b.bottom)) - double(std::max(a.top, b.top));
    if (w > 0 && h > 0)
        return w * h;
    const double dx = std::max(0.0, -w);
    const double dy = std::max(0.0, -h);
    return -(dx * dx + dy * dy);
}

// The start of a span of `size` moved just enough into [low, high).
qint64 clampInto(qint64 start, qint64 size, qint64 low, qint64 high) {
    return std::max(low, std::min(start, high - size));
}

} // namespace

QPoint placeOnScreens(QPoint place, QSize size, const QList<QRect>& screens) {
    const Span window = span(place, size);
    const Span* nearest = nullptr;
    double best = -std::numeric_limits<double>::infinity();
    QList<Span> spans;
    for (const QRect& s : screens)
        spans << span(s);
    for (const Span& s : spans) {
        if (contains(s, window))
            return place;
        if (const double c = closeness(s, window); c > best) {
            best = c;
            nearest = &s;
        }
    }
    if (!nearest)
        return place;
    return {int(clampInto(window.left, size.width(), nearest->left, nearest->right)),
            int(clampInto(window.top, size.height(), nearest->top, nearest->bottom))};
}

QList<QRect> screenAreas() {
    QList<QRect> areas;
    QScreen* primary = QGuiApplication::primaryScreen();
    if (primary)
        areas << primary->availableGeometry();
    for (QScreen* s : QGuiApplication::screens())
        if (s != primary)
            areas << s->availableGeometry();
    return areas;
}

} // namespace toolkit
