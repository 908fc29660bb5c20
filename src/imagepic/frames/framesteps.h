#pragma once

#include "imagepic/trect.h"

#include <QRect>
#include <QtGlobal>
#include <algorithm>
#include <cstdlib>

// How many of `count` frame steps can still touch `clip`: every step moves the
// lines of a frame `step` pixels (inwards, and past the middle outwards
// again), so once a step has carried every line of `r` beyond the far edge of
// the clip, no later one shows. A huge count then costs only the visible steps.
inline int visibleSteps(const TRect& r, const QRect& clip, long long step, int count) {
    if (count <= 0)
        return 0;
    const long long far = std::max({std::llabs(r.Left), std::llabs(r.Top), std::llabs(r.Right),
                                    std::llabs(r.Bottom)}) +
                          std::max(clip.right(), clip.bottom()) + 2;
    const long long steps = far / std::llabs(step) + 2;
    return steps < count ? int(steps) : count;
}
