#pragma once

#include "checkedint.h"

#include <QPoint>
#include <array>

// The shared point list of the free-form focus and the polygon tools: 1,001
// points, indices 0 to 1000. An index outside ends the operation with an
// error instead of writing past the list.
class PolyList {
public:
    static constexpr int Size = 1001;
    QPoint& operator[](int i) {
        checked::checkIndex(i, Size);
        return points_[size_t(i)];
    }
    const QPoint& operator[](int i) const {
        checked::checkIndex(i, Size);
        return points_[size_t(i)];
    }
    // Points 0..last as one contiguous run, for the canvas.
    const QPoint* upTo(int last) const {
        checked::checkIndex(last, Size);
        return points_.data();
    }

private:
    std::array<QPoint, Size> points_{};
};

// The points a free-form focus or a polygon has so far: List[0..Count].
struct PolyState {
    PolyList List;
    int Count = 0;
};
