#pragma once

#include "checkedint.h"

#include <QRect>
#include <QtGlobal>
#include <climits>

// A canvas rectangle in 64-bit arithmetic: left and top inside, right and
// bottom the first column and row outside. Figures and copies are clipped
// here, before any QRect exists, because QRect's own arithmetic wraps at the
// ends of the 32-bit range (a left edge of -2^31, a right edge of 2^31 - 1).
struct CanvasBox {
    qint64 l = 0, t = 0, r = 0, b = 0;

    // The pixels of a normalised QRect.
    static CanvasBox of(const QRect& q) {
        return {q.left(), q.top(), qint64(q.right()) + 1, qint64(q.bottom()) + 1};
    }
    qint64 width() const { return r - l; }
    qint64 height() const { return b - t; }
    bool empty() const { return r <= l || b <= t; }
    CanvasBox intersected(const CanvasBox& o) const {
        return {qMax(l, o.l), qMax(t, o.t), qMin(r, o.r), qMin(b, o.b)};
    }
    CanvasBox translated(qint64 dx, qint64 dy) const { return {l + dx, t + dy, r + dx, b + dy}; }

    // As a QRect; a box whose edges QRect cannot hold is the checked error.
    QRect toQRect() const {
        constexpr qint64 lo = qint64(INT_MIN) + 1, hi = INT_MAX;
        if (l < lo || t < lo || r > hi || b > hi || width() > hi || height() > hi)
            checked::overflow();
        return empty() ? QRect() : QRect(int(l), int(t), int(width()), int(height()));
    }
};
