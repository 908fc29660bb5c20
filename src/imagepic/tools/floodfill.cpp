#include "floodfill.h"

#include "imagepic/pixelops/simd.h"
#include "imagepic/pixelops/sparepixels.h"

#include <cstring>

namespace {

constexpr QRgb kRgbBits = 0x00FFFFFFu;

#ifdef ZK_SSE2
// Per pixel of the four at `at`: all bits set where its colour is `want`.
inline __m128i sameColour(const QRgb* row, int at, __m128i want) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + at));
    const __m128i diff = _mm_and_si128(_mm_xor_si128(v, want), _mm_set1_epi32(int(kRgbBits)));
    return _mm_cmpeq_epi32(diff, _mm_setzero_si128());
}

// Whether the 16 pixels at `at` are all (`equal`) or all not (!`equal`) of colour `want`.
inline bool allAre(const QRgb* row, int at, __m128i want, bool equal) {
    const __m128i a = sameColour(row, at, want), b = sameColour(row, at + 4, want);
    const __m128i c = sameColour(row, at + 8, want), d = sameColour(row, at + 12, want);
    const int mask =
        equal ? _mm_movemask_epi8(_mm_and_si128(_mm_and_si128(a, b), _mm_and_si128(c, d)))
              : _mm_movemask_epi8(_mm_or_si128(_mm_or_si128(a, b), _mm_or_si128(c, d)));
    return mask == (equal ? 0xFFFF : 0);
}
#endif

// The first column in [x, end) whose pixel is (`equal`) or is not (!`equal`)
// of colour `key`, or `end`. Whole rows of one colour are the common case, so
// the columns are passed over 16 at a time. With `paint` every pixel passed
// over is painted with it on the way (the run and the fill in one pass).
// `ahead`, when given, is the row the flood reads next: its same columns are
// fetched on the way, so that row is in the cache when the flood gets there
// (a flood climbing upwards reads the rows against the order of memory).
template <bool Paint = false>
int findColumn(QRgb* row, int x, int end, QRgb key, bool equal, QRgb paint = 0,
               const QRgb* ahead = nullptr) {
#ifdef ZK_SSE2
    const __m128i want = _mm_set1_epi32(int(key)), colour = _mm_set1_epi32(int(paint));
    for (; x + 16 <= end && allAre(row, x, want, !equal); x += 16) {
        if (ahead)
            _mm_prefetch(reinterpret_cast<const char*>(ahead + x), _MM_HINT_T0);
        if (Paint)
            for (int i = 0; i < 16; i += 4)
                _mm_storeu_si128(reinterpret_cast<__m128i*>(row + x + i), colour);
    }
#else
    (void)ahead;
#endif
    for (; x < end; ++x) {
        if (((row[x] & kRgbBits) == key) == equal)
            return x;
        if (Paint)
            row[x] = paint;
    }
    return end;
}

int findColumn(const QRgb* row, int x, int end, QRgb key, bool equal) {
    return findColumn<false>(const_cast<QRgb*>(row), x, end, key, equal);
}

// The last column in [begin, x] that starts, reading leftwards from x, the
// run of pixels of (`equal`) or not of (!`equal`) colour `key`: the column
// after the first one to the left that breaks it, or `begin`.
int runStart(const QRgb* row, int x, int begin, QRgb key, bool equal) {
    while (x > begin && ((row[x - 1] & kRgbBits) == key) == equal)
        --x;
    return x;
}

// One bit per pixel: the pixels a flood has taken where taking them does not
// take them out of the area (the brush keeps the area's colour, or a border
// fill paints in another colour than the border). Kept between fills: fresh
// memory for a whole picture costs more page faults than the fill itself.
class Marks {
public:
    Marks(int w, int h) : words_(size_t(w + 63) / 64) { buffer().assign(words_ * size_t(h), 0); }
    bool at(int y, int x) const { return row(y)[x / 64] >> (x % 64) & 1; }
    void set(int y, int l, int r) {
        quint64* line = row(y);
        for (int x = l; x <= r;) {
            const int bit = x % 64, n = std::min(64 - bit, r - x + 1);
            line[x / 64] |= (n == 64 ? ~quint64(0) : ((quint64(1) << n) - 1)) << bit;
            x += n;
        }
    }

private:
    static std::vector<quint64>& buffer() {
        static thread_local std::vector<quint64> bits;
        return bits;
    }
    quint64* row(int y) const { return buffer().data() + size_t(y) * words_; }
    size_t words_;
};

// A filled run that still has to look at its neighbour rows; the run on row
// fromY it was found from needs no second look from here.
struct Pending {
    FillSpan span;
    int fromY, fromL, fromR;
};

// Where a flood reads and paints. Painting into new pixels for a picture
// whose own are shared with another image (the undo copy), each row is copied
// from the shared pixels the first time the flood comes to it and the rest
// after, so the copy and the fill are one pass over the picture.
class Rows {
public:
    Rows(uchar* bits, size_t bpl, int h, const uchar* copyFrom = nullptr)
        : bits_(bits), source_(copyFrom), bpl_(bpl), copied_(copyFrom ? size_t(h) : 0, false) {}

    QRgb* row(int y) {
        if (source_ && !copied_[size_t(y)]) {
            std::memcpy(bits_ + size_t(y) * bpl_, source_ + size_t(y) * bpl_, bpl_);
            copied_[size_t(y)] = true;
        }
        return reinterpret_cast<QRgb*>(bits_ + size_t(y) * bpl_);
    }
    // The pixels row(y) will first read: the shared row while it is not copied yet.
    const QRgb* ahead(int y) const {
        const uchar* from = source_ && !copied_[size_t(y)] ? source_ : bits_;
        return reinterpret_cast<const QRgb*>(from + size_t(y) * bpl_);
    }
    void finish() {
        for (size_t y = 0; y < copied_.size(); ++y)
            row(int(y));
    }

private:
    uchar* bits_;
    const uchar* source_;
    size_t bpl_;
    std::vector<bool> copied_;
};

// The scanline flood: every run is found by scanning a neighbour row of a
// filled run, taken at once, and then looks at its own neighbours, so each
// pixel is read about once. Surface: the area is the pixels of the colour;
// otherwise those up to it. Marked: taken pixels are kept in a bit mask;
// otherwise painting them has taken them out of the area. Paint: the runs are
// painted as they are taken. Fixed per instance, so the loops carry no flags.
template <bool Surface, bool Marked, bool Paint> class Flood {
public:
    Flood(Rows& rows, int w, int h, TColor color, QRgb paint)
        : rows_(rows), w_(w), h_(h), key_(toQRgb(color) & kRgbBits), paint_(paint),
          marks_(Marked ? w : 0, Marked ? h : 0) {}

    void run(int x, int y, std::vector<FillSpan>& spans) {
        if (!open(rows_.row(y), y, x))
            return;
        std::vector<Pending> stack;
        claim(y, x, true, -1, 0, -1, stack, spans);
        while (!stack.empty()) {
            const Pending p = stack.back();
            stack.pop_back();
            const FillSpan& s = p.span;
            for (const int ny : {s.y - 1, s.y + 1}) {
                if (ny < 0 || ny >= h_)
                    continue;
                if (ny != p.fromY) {
                    scan(ny, s.left, s.right, s, stack, spans);
                    continue;
                }
                if (s.left < p.fromL)
                    scan(ny, s.left, p.fromL - 1, s, stack, spans);
                if (s.right > p.fromR)
                    scan(ny, p.fromR + 1, s.right, s, stack, spans);
            }
        }
    }

private:
    bool inArea(QRgb p) const { return ((p & kRgbBits) == key_) == Surface; }
    bool open(const QRgb* line, int y, int x) const {
        return inArea(line[x]) && !(Marked && marks_.at(y, x));
    }

    // Finds the open runs of row y that touch columns a..b, each grown to its
    // full length. A run of the area's colour is taken whole or not at all,
    // so a taken pixel is skipped with the rest of its run.
    void scan(int y, int a, int b, const FillSpan& from, std::vector<Pending>& stack,
              std::vector<FillSpan>& spans) {
        const QRgb* line = rows_.row(y);
        for (int x = findColumn(line, a, b + 1, key_, Surface); x <= b;
             x = findColumn(line, x, b + 1, key_, Surface)) {
            if (Marked && marks_.at(y, x))
                x = findColumn(line, x, w_, key_, !Surface);
            else
                x = claim(y, x, x == a, from.y, from.left, from.right, stack, spans) + 1;
        }
    }

    // Grows the run at x (leftwards only when the pixel before x was not
    // looked at yet), takes it and queues it; returns its last column.
    int claim(int y, int x, bool growLeft, int fromY, int fromL, int fromR,
              std::vector<Pending>& stack, std::vector<FillSpan>& spans) {
        QRgb* line = rows_.row(y);
        // The flood goes on away from the row the run was found from.
        const int next = fromY < 0 || fromY < y ? y + 1 : y - 1;
        const QRgb* ahead = next >= 0 && next < h_ ? rows_.ahead(next) : nullptr;
        const int l = growLeft ? runStart(line, x, 0, key_, Surface) : x;
        const int r = findColumn<Paint>(line, x, w_, key_, !Surface, paint_, ahead) - 1;
        if (Paint)
            std::fill(line + l, line + x, paint_);
        if (Marked)
            marks_.set(y, l, r);
        spans.push_back({y, l, r});
        stack.push_back({spans.back(), fromY, fromL, fromR});
        return r;
    }

    Rows& rows_;
    const int w_, h_;
    const QRgb key_;
    const QRgb paint_;
    Marks marks_;
};

template <bool Marked, bool Paint>
void flood(Rows& rows, QSize size, int x, int y, TColor color, FillStyle style, QRgb paint,
           std::vector<FillSpan>& spans) {
    if (style == FillStyle::Surface)
        Flood<true, Marked, Paint>(rows, size.width(), size.height(), color, paint)
            .run(x, y, spans);
    else
        Flood<false, Marked, Paint>(rows, size.width(), size.height(), color, paint)
            .run(x, y, spans);
}

} // namespace

std::vector<FillSpan> floodSpans(const QImage& img, int x, int y, TColor color, FillStyle style) {
    std::vector<FillSpan> spans;
    if (!img.rect().contains(x, y))
        return spans;
    // Read only: a flood that does not paint writes nothing.
    Rows rows(const_cast<uchar*>(img.constBits()), size_t(img.bytesPerLine()), img.height());
    flood<true, false>(rows, img.size(), x, y, color, style, 0, spans);
    return spans;
}

std::vector<FillSpan> floodPaint(QImage& img, int x, int y, TColor color, FillStyle style,
                                 TColor brush) {
    std::vector<FillSpan> spans;
    if (!img.rect().contains(x, y))
        return spans;
    const bool shared = !img.isDetached();
    QImage source; // the shared pixels, held while they are read
    if (shared) {
        // The fill writes into the lent spare pixels, or fresh ones, instead
        // of into a copy made first.
        source = img;
        img = pixelops::SparePixels::take(img.size());
    }
    const size_t bpl = size_t(img.bytesPerLine());
    Rows rows(img.bits(), bpl, img.height(), shared ? source.constBits() : nullptr);
    const QRgb paint = toQRgb(brush);
    const bool same = (brush & kRgbBits) == (color & kRgbBits);
    // Painting takes a pixel out of the area when a surface fill paints in
    // another colour or a border fill in the border's: then no mask is needed.
    if (style == FillStyle::Surface ? !same : same)
        flood<false, true>(rows, img.size(), x, y, color, style, paint, spans);
    else
        flood<true, true>(rows, img.size(), x, y, color, style, paint, spans);
    rows.finish();
    return spans;
}
