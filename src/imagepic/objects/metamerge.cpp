/*
 * Merges drawn figures into the picture row by row. MergeMeta reads a bitmap placed anywhere.
 * MergeRuns paints a figure's runs into a scratch row first. Both pick one mergeRow variant, by
 * rule and transparency, before the rows start. ClipToEllipse turns everything of a figure outside
 * an ellipse into its transparent colour. Colours are compared by their red, green and blue bytes
 * only, with the top byte ignored.
 */
#include "metamerge.h"

#include "imagepic/bitmap.h"
#include "imagepic/pixelops/simd.h"
#include "imagepic/pixelops/sparepixels.h"

#include <QScopeGuard>
#include <algorithm>
#include <climits>
#include <cstring>

namespace {

// Keeps the colour bytes and drops the top byte, so it cannot affect any comparison.
constexpr QRgb kRgbMask = 0x00FFFFFFu;

// One row of the merge; the rule and the transparency are template
// arguments so the inner loop carries no branches on them. Four pixels at a
// time take the figure's pixel or keep the picture's by a mask.
template <bool Transparent, TMetaMetode Metode>
void mergeRow(QRgb* dst, const QRgb* src, int count, QRgb trans, QRgb farve) {
    int i = 0;
#ifdef ZK_SSE2
    const __m128i rgb = _mm_set1_epi32(int(kRgbMask));
    const __m128i transparent = _mm_set1_epi32(int(trans)), ruled = _mm_set1_epi32(int(farve));
    // Four pixels per pass; the scalar loop below finishes any remainder.
    for (; i + 4 <= count; i += 4) {
        const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + i));
        // A lane with all bits set takes the figure's pixel. Transparency and the rule each clear
        // lanes.
        __m128i take = _mm_set1_epi32(-1);
        if (Transparent)
            take = _mm_andnot_si128(_mm_cmpeq_epi32(_mm_and_si128(s, rgb), transparent), take);
        // Compares the picture's colour with the rule colour; mmNormal never uses the result.
        const __m128i onRuled = _mm_cmpeq_epi32(_mm_and_si128(d, rgb), ruled);
        if (Metode == mmFarve)
            take = _mm_and_si128(take, onRuled);
        if (Metode == mmNotFarve)
            take = _mm_andnot_si128(onRuled, take);
        // A per-lane select: figure pixel where the lane is taken, picture pixel elsewhere. The
        // whole figure pixel is stored, top byte included.
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i),
                         _mm_or_si128(_mm_and_si128(take, s), _mm_andnot_si128(take, d)));
    }
#endif
    // Handles the tail, or the whole row without SSE2, with the same three skips in the same
    // order.
    for (; i < count; ++i) {
        const QRgb s = src[i];
        if (Transparent && (s & kRgbMask) == trans)
            continue;
        if (Metode == mmFarve && (dst[i] & kRgbMask) != farve)
            continue;
        if (Metode == mmNotFarve && (dst[i] & kRgbMask) == farve)
            continue;
        dst[i] = s;
    }
}

using RowMerge = void (*)(QRgb*, const QRgb*, int, QRgb, QRgb);

// Without transparency or a rule the figure's row replaces the picture's.
void copyRow(QRgb* dst, const QRgb* src, int count, QRgb, QRgb) {
    // Copies count pixels of 4 bytes each; every pixel of the row is replaced.
    std::memcpy(dst, src, size_t(count) * sizeof(QRgb));
}

// Each rule gets its own instantiation; any value other than mmFarve and mmNotFarve falls to
// mmNormal.
template <bool Transparent> RowMerge rowMergeFor(TMetaMetode m) {
    switch (m) {
    case mmFarve:
        return mergeRow<Transparent, mmFarve>;
    case mmNotFarve:
        return mergeRow<Transparent, mmNotFarve>;
    default:
        return mergeRow<Transparent, mmNormal>;
    }
}

} // namespace

QRect MergeMeta(QImage& picture, const QImage& meta, const QRect& area, TColor transFarve,
                bool transparent, ColourRule rule, QPoint metaAt) {
    // The area is cut to the picture and to the figure as placed at metaAt. For example, a 10x10
    // figure at (5,5) in area (0,0)-(20,20) of a 100x100 picture leaves columns and rows 5 to 14.
    const QRect r = area.intersected(picture.rect()).intersected(meta.rect().translated(metaAt));
    if (r.isEmpty())
        return r;
    // The first column in the picture and in the figure; in the example these are 5 and 0.
    const size_t left = size_t(r.left()), metaLeft = size_t(r.left() - metaAt.x());
    const auto metaLine = [&](int y) {
        return reinterpret_cast<const QRgb*>(meta.constScanLine(y - metaAt.y())) + metaLeft;
    };
    // Both compare colours are masked once, here, to match the masked pixels.
    const QRgb trans = toQRgb(transFarve) & kRgbMask, farve = toQRgb(rule.Farve) & kRgbMask;
    // The block copy is used only without transparency and with mmNormal. Every other case goes
    // through mergeRow.
    const RowMerge merge = !transparent && rule.Metode == mmNormal ? copyRow
                           : transparent                           ? rowMergeFor<true>(rule.Metode)
                                         : rowMergeFor<false>(rule.Metode);
    // A picture still sharing its pixels with the undo copy is copied and
    // merged in one pass.
    pixelops::ownPixels(picture, r.top(), r.bottom(), [&](int y) {
        merge(reinterpret_cast<QRgb*>(picture.scanLine(y)) + left, metaLine(y), r.width(), trans,
              farve);
    });
    return r;
}

QRect MergeRuns(QImage& picture, QSize metaSize, const std::vector<PaintRun>& runs,
                const QRect& area, TColor transFarve, ColourRule rule, QImage* screen) {
    // The figure's bitmap lies at the picture's origin, so the cut uses metaSize from (0,0).
    const QRect r = area.intersected(picture.rect()).intersected(QRect(QPoint(), metaSize));
    if (r.isEmpty())
        return r;
    // The runs of each row, in the order they were drawn (later ones on top).
    std::vector<int> first(size_t(r.height()) + 1, 0);
    for (const PaintRun& run : runs)
        if (run.y >= r.top() && run.y <= r.bottom())
            ++first[size_t(run.y - r.top()) + 1];
    for (size_t i = 1; i < first.size(); ++i)
        first[i] += first[i - 1];
    std::vector<const PaintRun*> order(size_t(first.back()));
    // Filling each row's slots in list order keeps later runs later, so they paint on top.
    std::vector<int> next(first.begin(), first.end() - 1);
    for (const PaintRun& run : runs)
        if (run.y >= r.top() && run.y <= r.bottom())
            order[size_t(next[size_t(run.y - r.top())]++)] = &run;

    // The full pixel fills the scratch row; the masked value is the one compared.
    const QRgb transPixel = toQRgb(transFarve), trans = transPixel & kRgbMask;
    const QRgb farve = toQRgb(rule.Farve) & kRgbMask;
    const RowMerge merge = rowMergeFor<true>(rule.Metode);
    // Sized to the area's right column plus one, so a picture column indexes it directly.
    std::vector<QRgb> row(size_t(r.right()) + 1); // the figure's row, at picture columns
    // Without a screen, shown is an empty rectangle, so show never copies.
    const QRect shown = screen ? r.intersected(screen->rect()) : QRect();
    const auto show = [&](int y) {
        if (y >= shown.top() && y <= shown.bottom())
            std::memcpy(screen->scanLine(y) + size_t(shown.left()) * 4,
                        picture.constScanLine(y) + size_t(shown.left()) * 4,
                        size_t(shown.width()) * 4);
    };
    pixelops::ownPixels(picture, r.top(), r.bottom(), [&](int y) {
        // The guard copies the row to the screen on every exit, including the early return for
        // rows without runs.
        const auto shownAfter = qScopeGuard([&] { show(y); });
        const int begin = first[size_t(y - r.top())], end = first[size_t(y - r.top()) + 1];
        // The span of the row's runs, cut to the area's columns; a row without runs leaves lo
        // above hi.
        int lo = INT_MAX, hi = INT_MIN;
        for (int k = begin; k < end; ++k) {
            lo = std::min(lo, std::max(order[size_t(k)]->left, r.left()));
            hi = std::max(hi, std::min(order[size_t(k)]->right, r.right()));
        }
        if (lo > hi)
            return;
        // Only the span is reset to transparent, since the scratch row keeps pixels from earlier
        // rows.
        std::fill(row.begin() + lo, row.begin() + hi + 1, transPixel);
        for (int k = begin; k < end; ++k) {
            // Each run is cut to the span; a run lying wholly outside it ends up with left above
            // right and is skipped.
            PaintRun run = *order[size_t(k)];
            run.left = std::max(run.left, lo);
            run.right = std::min(run.right, hi);
            if (run.left <= run.right)
                Canvas::Paint(row.data(), run);
        }
        // Only the span is merged, so columns of the area without runs stay untouched.
        merge(reinterpret_cast<QRgb*>(picture.scanLine(y)) + lo, row.data() + lo, hi - lo + 1,
              trans, farve);
    });
    return r;
}

QRect ClipToEllipse(QImage& meta, const TRect& ellipse, const QRect& area, TColor transFarve) {
    const QRect r = area.intersected(meta.rect());
    const QRgb trans = toQRgb(transFarve);
    // The ellipse as a mask of the area's size: black inside, white outside.
    Bitmap mask(std::max(r.width(), 0), std::max(r.height(), 0));
    if (!mask.Empty()) {
        Canvas& c = mask.canvas();
        // Black pen and brush give a filled ellipse, shifted into the mask's coordinates.
        c.Pen.Color = c.Brush.Color = kBlack;
        c.Ellipse(checked::sub(ellipse.Left, r.left()), checked::sub(ellipse.Top, r.top()),
                  checked::sub(ellipse.Right, r.left()), checked::sub(ellipse.Bottom, r.top()));
    }
    for (int y = 0; y < meta.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(meta.scanLine(y));
        // An empty area makes every row transparent, and the mask is never read.
        if (y < r.top() || y > r.bottom() || r.isEmpty()) {
            std::fill_n(line, meta.width(), trans);
            continue;
        }
        const auto* m = reinterpret_cast<const QRgb*>(mask.Image().constScanLine(y - r.top()));
        std::fill_n(line, r.left(), trans);
        for (int x = 0; x < r.width(); ++x)
            if ((m[x] & kRgbMask) != 0)
                line[r.left() + x] = trans;
        std::fill(line + r.left() + r.width(), line + meta.width(), trans);
    }
    return r;
}
