#pragma once

#include "checkedint.h"

#include <QRect>

// A rectangle as the component stores it: (left, top, right, bottom), right and
// bottom the first column and row outside. The corners are kept as given, so a
// rectangle may be "unordered" (right < left), which the focus rules rely on.
//
//   left       right
//    v           v
//    #########...      '#' covered: columns left..right-1,
//    #########...                   rows top..bottom-1
//    .........   <- bottom
struct TRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;

    // A side longer than 32 bits hold is an error.
    int Width() const { return checked::sub(Right, Left); }
    int Height() const { return checked::sub(Bottom, Top); }
    bool operator==(const TRect& o) const {
        return Left == o.Left && Top == o.Top && Right == o.Right && Bottom == o.Bottom;
    }
    bool operator!=(const TRect& o) const { return !(*this == o); }
    // The covered pixels as a QRect, corners ordered first; a side longer
    // than 32 bits hold is an error.
    QRect toQRect() const {
        const int l = qMin(Left, Right), r = qMax(Left, Right);
        const int t = qMin(Top, Bottom), b = qMax(Top, Bottom);
        return QRect(l, t, checked::sub(r, l), checked::sub(b, t));
    }
};

inline TRect Rect(int l, int t, int r, int b) {
    return TRect{l, t, r, b};
}
