#include "coverage.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <climits>
#include <cstdlib>
#include <vector>

namespace {

// Dash lengths in pixels, on and off alternating. Only a one-pixel pen is
// dashed; a wider pen draws its line solid (strokePath).
const std::vector<int>& dashPattern(PenStyle style) {
    static const std::vector<int> dash{18, 6}, dot{3, 3}, dashDot{9, 6, 3, 6},
        dashDotDot{9, 3, 3, 3, 3, 3}, solid{1};
    switch (style) {
    case PenStyle::Dash:
        return dash;
    case PenStyle::Dot:
        return dot;
    case PenStyle::DashDot:
        return dashDot;
    case PenStyle::DashDotDot:
        return dashDotDot;
    default:
        return solid;
    }
}

int clampInt(long long v) {
    return int(std::clamp<long long>(v, INT_MIN, INT_MAX));
}

} // namespace

bool dashOn(PenStyle style, long long index) {
    if (style == PenStyle::Solid)
        return true;
    if (style == PenStyle::Clear)
        return false;
    const auto& p = dashPattern(style);
    int total = 0;
    for (int v : p)
        total += v;
    long long pos = index % total;
    if (pos < 0)
        pos += total;
    for (std::size_t i = 0; i < p.size(); ++i) {
        if (pos < p[i])
            return i % 2 == 0;
        pos -= p[i];
    }
    return false;
}

Coverage::Coverage(const QRect& box, const QRect& bounds) : box_(box.intersected(bounds)) {
    if (!box_.isEmpty()) {
        mask_ = QImage(box_.size(), QImage::Format_Grayscale8);
        mask_.fill(0);
    }
}

void Coverage::subtract(const Coverage& other) {
    const QRect common = box_.intersected(other.box_);
    for (int y = common.top(); y <= common.bottom(); ++y) {
        uchar* dst = mask_.scanLine(y - box_.top());
        const uchar* src = other.row(y);
        for (int x = common.left(); x <= common.right(); ++x)
            if (src[x - other.box_.left()])
                dst[x - box_.left()] = 0;
    }
}

// Pixel k of a line is (x0 + sx*k, y0 + sy*round(k*minor/major)) with halves
// rounded up; computing it in closed form lets a long line be walked only over
// the part that lies inside the box.
void Coverage::addLine(QPoint from, QPoint to, PenStyle style, long long& dashIndex) {
    const long long dx = static_cast<long long>(to.x()) - from.x();
    const long long dy = static_cast<long long>(to.y()) - from.y();
    const long long adx = std::llabs(dx), ady = std::llabs(dy);
    const bool xMajor = adx >= ady;
    const long long n = xMajor ? adx : ady;
    if (n == 0 || isEmpty())
        return;
    const long long major0 = xMajor ? from.x() : from.y();
    const long long minor0 = xMajor ? from.y() : from.x();
    const int sMajor = (xMajor ? dx : dy) < 0 ? -1 : 1;
    const int sMinor = (xMajor ? dy : dx) < 0 ? -1 : 1;
    const long long dMinor = xMajor ? ady : adx;
    const long long lo = xMajor ? box_.left() : box_.top();
    const long long hi = xMajor ? box_.right() : box_.bottom();
    long long kFirst = sMajor > 0 ? lo - major0 : major0 - hi;
    long long kLast = sMajor > 0 ? hi - major0 : major0 - lo;
    kFirst = std::max(kFirst, 0LL);
    kLast = std::min(kLast, n - 1);
    for (long long k = kFirst; k <= kLast; ++k) {
        if (!dashOn(style, dashIndex + k))
            continue;
        const long long major = major0 + sMajor * k;
        const long long minor = minor0 + sMinor * ((2 * k * dMinor + n) / (2 * n));
        if (xMajor)
            set(int(major), clampInt(minor));
        else
            set(clampInt(minor), int(major));
    }
    dashIndex += n;
}

void Coverage::addRectFrame(const QRect& r, PenStyle style) {
    forEachFramePixel(r, box_, [&](int x, int y, long long idx) {
        if (dashOn(style, idx))
            set(x, y);
    });
}

void Coverage::strokePath(const QPainterPath& path, int width, PenStyle style) {
    if (isEmpty() || style == PenStyle::Clear)
        return;
    QPainter p(&mask_);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.translate(-box_.topLeft());
    QPen pen(Qt::white);
    if (width > 1) {
        pen.setWidth(width);
        pen.setCapStyle(Qt::RoundCap);
        pen.setJoinStyle(Qt::RoundJoin);
    } else {
        pen.setWidth(0); // cosmetic: one pixel whatever the transform
        if (style != PenStyle::Solid) {
            QVector<qreal> dashes;
            for (int v : dashPattern(style))
                dashes << v;
            pen.setDashPattern(dashes);
        }
    }
    p.strokePath(path, pen);
}

void Coverage::fillPath(const QPainterPath& path) {
    if (isEmpty())
        return;
    QPainter p(&mask_);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.translate(-box_.topLeft());
    p.fillPath(path, Qt::white);
}

void Coverage::fillRect(const QRect& r) {
    const QRect c = r.intersected(box_);
    for (int y = c.top(); y <= c.bottom(); ++y)
        std::fill_n(mask_.scanLine(y - box_.top()) + (c.left() - box_.left()), c.width(), 255);
}
