#pragma once

#include "checkedint.h"
#include "trect.h"

#include <QPoint>

// The working rectangle: the two corners a stroke, the focus or an operation
// works on. A stroke keeps its start in (X1, Y1) and its moving point in
// (X2, Y2), so the corners stay as given until the rectangle is ordered.
// Sums and differences longer than 32 bits hold are errors.
struct WorkRect {
    int X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;

    // Both corners at one point: where a stroke starts.
    static WorkRect at(QPoint p) { return {p.x(), p.y(), p.x(), p.y()}; }
    static WorkRect of(const TRect& r) { return {r.Left, r.Top, r.Right, r.Bottom}; }

    QPoint start() const { return {X1, Y1}; }
    QPoint end() const { return {X2, Y2}; }
    TRect rect() const { return Rect(X1, Y1, X2, Y2); }
    // Negative while the corners are unordered.
    int width() const { return checked::sub(X2, X1); }
    int height() const { return checked::sub(Y2, Y1); }

    // The start stays, the end moves to `p`.
    WorkRect to(QPoint p) const { return {X1, Y1, p.x(), p.y()}; }
    // Left before right, top before bottom.
    WorkRect ordered() const { return {qMin(X1, X2), qMin(Y1, Y2), qMax(X1, X2), qMax(Y1, Y2)}; }
    // Ordered and grown by the pen width on every side: where a finished
    // figure drawn with that pen lies.
    WorkRect grownBy(int pen) const {
        const WorkRect o = ordered();
        return {checked::sub(o.X1, pen), checked::sub(o.Y1, pen), checked::add(o.X2, pen),
                checked::add(o.Y2, pen)};
    }
    // The middle, rounded toward the start.
    QPoint centre() const {
        return {checked::add(X1, width() / 2), checked::add(Y1, height() / 2)};
    }

    bool operator==(const WorkRect& o) const {
        return X1 == o.X1 && Y1 == o.Y1 && X2 == o.X2 && Y2 == o.Y2;
    }
    bool operator!=(const WorkRect& o) const { return !(*this == o); }
};
