/*
 * Rasterises drawing calls into a byte mask and lends each mask its memory from a per-thread pool
 * of zeroed buffers. The constructor borrows the best-fitting buffer through emptyMask, and the
 * destructor re-zeroes it only when something may still be covered, then returns it through
 * keepMask, which holds at most two. Pixel rasterisers (addLine, addRectFrame, fillRect) write
 * bytes directly. Curves and thick pens go through QPainter onto the Grayscale8 image laid over
 * the same memory. dashOn turns a pixel's index along an outline into on or off, so dashed lines
 * and frames follow the same patterns strokePath hands to QPen.
 */
#include "coverage.h"

#include "pixelops/simd.h"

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
    // Cycle lengths are 24 for dash, 6 for dot, 24 for dash-dot and 24 for dash-dot-dot. The solid
    // entry covers the default branch.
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

// Mask memory of finished calls, every byte of it 0. At most two masks are
// alive at once (a figure's outline and its fill), so two are kept.
std::vector<std::vector<uchar>>& keptMasks() {
    static thread_local std::vector<std::vector<uchar>> kept;
    return kept;
}

// At least `bytes` of zeros: the smallest kept memory that holds them, else
// the largest, grown.
std::vector<uchar> emptyMask(size_t bytes) {
    auto& kept = keptMasks();
    // Orders buffers so that those big enough come first, the smallest of them first. When none
    // fits, the largest comes first, so the least growth is needed. With 10 MB and 40 MB kept, a
    // 20 MB request takes the 40 MB buffer, and a 50 MB request grows the 40 MB buffer.
    auto better = [bytes](const std::vector<uchar>& a, const std::vector<uchar>& b) {
        const bool aFits = a.size() >= bytes, bFits = b.size() >= bytes;
        if (aFits != bFits)
            return aFits;
        return aFits ? a.size() < b.size() : a.size() > b.size();
    };
    std::vector<uchar> memory;
    if (const auto best = std::min_element(kept.begin(), kept.end(), better); best != kept.end()) {
        memory = std::move(*best);
        kept.erase(best);
    }
    // resize appends zeros, and the borrowed part is already zero because every buffer is zeroed
    // before it is kept.
    if (memory.size() < bytes)
        memory.resize(bytes, 0);
    return memory;
}

void keepMask(std::vector<uchar>&& memory) {
    auto& kept = keptMasks();
    kept.push_back(std::move(memory));
    // With three kept, the smallest is dropped.
    if (kept.size() > 2)
        kept.erase(std::min_element(kept.begin(), kept.end(), [](const auto& a, const auto& b) {
            return a.size() < b.size();
        }));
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
    // The index is folded into one cycle, and a negative remainder is moved up. For Dot, index -1
    // gives pos 5, in the off run. For Dash, index 20 gives 20, which is past the 18 on pixels, so
    // it is off.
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
    if (box_.isEmpty())
        return;
    // Rows 32-bit aligned, as QImage wants them.
    const qsizetype bpl = (qsizetype(box_.width()) + 3) & ~qsizetype(3);
    // Sizes are multiplied in size_t so a large box cannot overflow int.
    memory_ = emptyMask(size_t(bpl) * size_t(box_.height()));
    // The QImage wraps memory_ without owning it, so mask_ must be dropped before memory_ is moved
    // away, as the destructor does.
    mask_ = QImage(memory_.data(), box_.width(), box_.height(), bpl, QImage::Format_Grayscale8);
}

Coverage::~Coverage() {
    if (memory_.empty())
        return;
    // Only a dirty mask needs clearing; takeRuns zeroes each run it hands out and clears dirty_,
    // so a fully consumed mask skips this fill. Bytes past sizeInBytes were never written and are
    // still zero.
    if (dirty_)
        std::fill_n(memory_.data(), mask_.sizeInBytes(), uchar(0));
    mask_ = QImage(); // it points into the memory given back
    keepMask(std::move(memory_));
}

// The scan stops at the first byte that is nonzero (when covered is true) or zero (when it is
// false).
int Coverage::maskColumn(const uchar* m, int x, int end, bool covered) {
#ifdef ZK_SSE2
    // Whole blocks of 16 that hold no pixel sought are passed over at once.
    const __m128i zero = _mm_setzero_si128();
    for (; x + 16 <= end; x += 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(m + x));
        // cmpeq against zero sets a movemask bit for each zero byte. When seeking covered pixels,
        // a block is skipped only if all 16 bytes are zero (0xFFFF); when seeking uncovered
        // pixels, only if none is zero. A break leaves x at the block's start for the scalar loop.
        if (_mm_movemask_epi8(_mm_cmpeq_epi8(v, zero)) != (covered ? 0xFFFF : 0))
            break;
    }
#endif
    for (; x < end; ++x)
        if ((m[x] != 0) == covered)
            return x;
    return end;
}

void Coverage::subtract(const Coverage& other) {
    const QRect common = box_.intersected(other.box_);
    const int n = common.width();
    // When the boxes do not meet, common is empty and no row is visited.
    for (int y = common.top(); y <= common.bottom(); ++y) {
        uchar* dst = mask_.scanLine(y - box_.top()) + (common.left() - box_.left());
        const uchar* src = other.row(y) + (common.left() - other.box_.left());
        int i = 0;
#ifdef ZK_SSE2
        const __m128i zero = _mm_setzero_si128();
        for (; i + 16 <= n; i += 16) {
            const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
            auto* d = reinterpret_cast<__m128i*>(dst + i);
            // cmpeq yields 0xFF where the other mask is uncovered, so the AND keeps this mask
            // there and clears it wherever the other covers.
            _mm_storeu_si128(d, _mm_and_si128(_mm_loadu_si128(d), _mm_cmpeq_epi8(s, zero)));
        }
#endif
        for (; i < n; ++i)
            if (src[i])
                dst[i] = 0;
    }
}

// Pixel k of a line is (x0 + sx*k, y0 + sy*round(k*minor/major)) with halves
// rounded up; computing it in closed form lets a long line be walked only over
// the part that lies inside the box.
void Coverage::addLine(QPoint from, QPoint to, PenStyle style, long long& dashIndex) {
    // Differences are taken in 64 bits so endpoints far apart in int range cannot overflow.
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
    // These give the range of steps whose major coordinate falls within the box. For a line from
    // x=-100 to x=100 with the box over columns 0..9, k runs 100..109. Capping at n-1 leaves out
    // the end pixel.
    long long kFirst = sMajor > 0 ? lo - major0 : major0 - hi;
    long long kLast = sMajor > 0 ? hi - major0 : major0 - lo;
    kFirst = std::max(kFirst, 0LL);
    kLast = std::min(kLast, n - 1);
    for (long long k = kFirst; k <= kLast; ++k) {
        // The dash index counts every step, including clipped ones, so the pattern stays aligned
        // with the unclipped line.
        if (!dashOn(style, dashIndex + k))
            continue;
        const long long major = major0 + sMajor * k;
        // (2k·dMinor + n) / (2n) is k·dMinor/n rounded half up; k is never negative, so integer
        // division floors. For n=4 and dMinor=1, k=2 gives 8/8 = 1, so the minor step happens at
        // k=2.
        const long long minor = minor0 + sMinor * ((2 * k * dMinor + n) / (2 * n));
        if (xMajor)
            set(int(major), clampInt(minor));
        else
            set(clampInt(minor), int(major));
    }
    // The index advances by the full length n, not by pixels drawn, because the next segment
    // begins on this one's omitted end pixel.
    dashIndex += n;
}

void Coverage::addRectFrame(const QRect& r, PenStyle style) {
    // Frame indexes start at 0 for each rectangle; unlike addLine, no count is carried between
    // calls.
    forEachFramePixel(r, box_, [&](int x, int y, long long idx) {
        if (dashOn(style, idx))
            set(x, y);
    });
}

void Coverage::strokePath(const QPainterPath& path, int width, PenStyle style) {
    if (isEmpty() || style == PenStyle::Clear)
        return;
    // QPainter writes bypass set(), so the mask is marked dirty before painting.
    dirty_ = true;
    QPainter p(&mask_);
    p.setRenderHint(QPainter::Antialiasing, false);
    // Target coordinates are shifted so the box's top-left lands on the mask's origin.
    p.translate(-box_.topLeft());
    QPen pen(Qt::white);
    // A wide pen always draws solid, with round caps and joins.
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
    dirty_ = true;
    QPainter p(&mask_);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.translate(-box_.topLeft());
    p.fillPath(path, Qt::white);
}

void Coverage::fillRect(const QRect& r) {
    const QRect c = r.intersected(box_);
    // dirty_ is raised only when part of the rectangle lies in the box; an empty intersection runs
    // no row.
    dirty_ = dirty_ || !c.isEmpty();
    for (int y = c.top(); y <= c.bottom(); ++y)
        std::fill_n(mask_.scanLine(y - box_.top()) + (c.left() - box_.left()), c.width(), 255);
}
