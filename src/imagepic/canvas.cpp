#include "canvas.h"

#include "canvasbox.h"
#include "checkedint.h"
#include "coverage.h"
#include "resample.h"
#include "textadvance.h"
#include "tools/floodfill.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <cstring>
#include <vector>

namespace {

bool hatchOn(BrushStyle style, int x, int y) {
    const bool h = (y & 7) == 0, v = (x & 7) == 0;
    const bool f = ((x - y) & 7) == 0, b = ((x + y) & 7) == 0;
    switch (style) {
    case BrushStyle::Horizontal:
        return h;
    case BrushStyle::Vertical:
        return v;
    case BrushStyle::FDiagonal:
        return f;
    case BrushStyle::BDiagonal:
        return b;
    case BrushStyle::Cross:
        return h || v;
    case BrushStyle::DiagCross:
        return f || b;
    default:
        return true;
    }
}

// The corners' rectangle grown by `grow` on every side (and one more on the
// right and bottom for the closing corner's own pixel). A figure whose box
// 32 bits cannot hold is the checked error, not a wrapped size.
QRect orderedBox(qint64 x1, qint64 y1, qint64 x2, qint64 y2, qint64 grow = 0, qint64 closing = 0) {
    return CanvasBox{qMin(x1, x2) - grow, qMin(y1, y2) - grow, qMax(x1, x2) + grow + closing,
                     qMax(y1, y2) + grow + closing}
        .toQRect();
}

QRect ordered(int x1, int y1, int x2, int y2) {
    return orderedBox(x1, y1, x2, y2);
}

// Paths run through pixel centres, so a figure from l to r-1 covers exactly those columns.
QRectF centreRect(const QRect& r) {
    return QRectF(r.left() + 0.5, r.top() + 0.5, r.width() - 1, r.height() - 1);
}

double ellipseAngle(const QRect& r, int x, int y) {
    const double cx = r.left() + r.width() / 2.0, cy = r.top() + r.height() / 2.0;
    const double a = qMax(1.0, r.width() / 2.0), b = qMax(1.0, r.height() / 2.0);
    return std::atan2(-(y - cy) / b, (x - cx) / a) * 180.0 / M_PI;
}

// Whether the text may be laid out other than left to right, in the order of
// its characters.
bool mayRunRightToLeft(const QString& text) {
    for (const QChar c : text) {
        switch (c.direction()) {
        case QChar::DirR:
        case QChar::DirAL:
        case QChar::DirRLE:
        case QChar::DirRLO:
        case QChar::DirRLI:
        case QChar::DirFSI:
            return true;
        default:
            break;
        }
    }
    return false;
}

// The part of a one-line text written at x that can put pixels on an image
// `width` wide: a start of the text that ends well past the point where the
// pen stands beyond the right edge by more than any glyph reaches back left,
// so that the last characters that can show are shaped as in the whole text.
// A text that may run right to left is written whole.
QString reachingPart(const QFontMetrics& fm, int x, int width, const QString& text) {
    constexpr int kShort = 256;
    if (text.size() <= kShort || mayRunRightToLeft(text))
        return text;
    const long long room =
        static_cast<long long>(width) - x - fm.minLeftBearing() + 8LL * fm.maxWidth();
    qsizetype n = kShort;
    while (n < text.size() && fm.horizontalAdvance(text.left(n)) <= room)
        n *= 2;
    if (n >= text.size())
        return text;
    if (text.at(n).isLowSurrogate())
        ++n;
    return text.left(n);
}

} // namespace

Canvas::Canvas(QImage* target) : target_(target) {
    Font.setStyleStrategy(QFont::NoAntialias);
}

QRect Canvas::ClipRect() const {
    return view().rect();
}

void Canvas::changed(const QRect& r) {
    const QRect c = r.intersected(ClipRect());
    if (!c.isEmpty() && OnChange)
        OnChange(c);
}

// A solid colour fills the run in one go.
void Canvas::Paint(QRgb* line, const PaintRun& run) {
    const bool solid = run.pattern == BrushStyle::Solid;
    if (run.mode != PenMode::Not && solid) {
        std::fill(line + run.left, line + run.right + 1, run.rgb);
        return;
    }
    for (int x = run.left; x <= run.right; ++x)
        if (solid || hatchOn(run.pattern, x, run.y))
            line[x] = run.mode == PenMode::Not ? (line[x] ^ 0x00FFFFFFu) : run.rgb;
}

// Run by run of the mask, each kept by pending pixels or painted.
void Canvas::applyColor(Coverage& c, TColor color, BrushStyle pattern, PenMode mode) {
    const QRgb rgb = toQRgb(color);
    c.takeRuns([&](int y, int left, int right) {
        const PaintRun run{y, left, right, rgb, pattern, mode};
        if (pending_ && pending_->keep(run))
            return;
        Paint(reinterpret_cast<QRgb*>(imageFor(QRect(left, y, right - left + 1, 1)).scanLine(y)),
              run);
    });
}

void Canvas::fillRows(const QRect& area, TColor color) {
    const QRect box = area.intersected(ClipRect());
    if (box.isEmpty())
        return;
    const QRgb rgb = toQRgb(color);
    if (Pen.Mode != PenMode::Not && box == ClipRect() && !image().isDetached()) {
        // The old pixels are all overwritten: fresh ones rather than a copy of shared ones.
        QImage fresh(image().size(), image().format());
        if (fresh.isNull())
            throw PaintError("Der er ikke hukommelse nok til billedet.");
        image() = fresh;
    }
    for (int y = box.top(); y <= box.bottom(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image().scanLine(y)) + box.left();
        if (Pen.Mode == PenMode::Not)
            for (int x = 0; x < box.width(); ++x)
                line[x] ^= 0x00FFFFFFu;
        else
            std::fill_n(line, box.width(), rgb);
    }
    changed(box);
}

void Canvas::FillColour(const QRect& r, TColor color) {
    const PenMode mode = Pen.Mode;
    Pen.Mode = PenMode::Copy;
    fillRows(r, color);
    Pen.Mode = mode;
}

void Canvas::applyPen(Coverage& c) {
    if (Pen.Style != PenStyle::Clear)
        applyColor(c, Pen.Color, BrushStyle::Solid, Pen.Mode);
}

void Canvas::applyBrush(Coverage& c) {
    if (Brush.Style != BrushStyle::Clear)
        applyColor(c, Brush.Color, Brush.Style, Pen.Mode);
}

QRect Canvas::figureBox(int x1, int y1, int x2, int y2) const {
    return orderedBox(x1, y1, x2, y2, penWidth(), 1);
}

void Canvas::drawShape(const QRect& box, const std::function<void(Coverage&, bool outline)>& raster,
                       bool withFill) {
    if (view().isNull())
        return;
    Coverage outline(box, ClipRect());
    if (outline.isEmpty())
        return;
    if (Pen.Style != PenStyle::Clear)
        raster(outline, true);
    if (withFill && Brush.Style != BrushStyle::Clear) {
        Coverage fill(box, ClipRect());
        raster(fill, false);
        fill.subtract(outline);
        applyBrush(fill);
    }
    applyPen(outline);
    changed(outline.box());
}

void Canvas::drawClosedPath(const QPainterPath& path, const QRect& box) {
    drawShape(
        box,
        [&](Coverage& c, bool outline) {
            if (outline)
                c.strokePath(path, penWidth(), Pen.Style);
            else
                c.fillPath(path);
        },
        true);
}

void Canvas::MoveTo(int x, int y) {
    penPos_ = QPoint(x, y);
}

void Canvas::LineTo(int x, int y) {
    const QPoint from = penPos_, to(x, y);
    penPos_ = to;
    drawShape(
        figureBox(from.x(), from.y(), x, y),
        [&](Coverage& c, bool) {
            if (penWidth() == 1) {
                long long dash = 0;
                c.addLine(from, to, Pen.Style, dash);
            } else {
                QPainterPath path(QPointF(from) + QPointF(0.5, 0.5));
                path.lineTo(QPointF(to) + QPointF(0.5, 0.5));
                c.strokePath(path, penWidth(), Pen.Style);
            }
        },
        false);
}

void Canvas::Rectangle(int x1, int y1, int x2, int y2) {
    const QRect r = ordered(x1, y1, x2, y2);
    if (r.isEmpty())
        return;
    if (Pen.Style == PenStyle::Clear) {
        // Without a pen the rectangle is the fill alone, which leaves out the
        // right and bottom edge: one pixel less each way.
        FillRect(r.adjusted(0, 0, -1, -1));
        return;
    }
    if (oneColourBox()) {
        // Outline and fill in one colour cover the rectangle once each pixel.
        if (!image().isNull())
            fillRows(r, Brush.Color);
        return;
    }
    if (Brush.Style == BrushStyle::Clear && penWidth() == 1) {
        // An outline alone needs no mask: each of its pixels is visited once.
        if (image().isNull())
            return;
        const QRgb rgb = toQRgb(Pen.Color);
        forEachFramePixel(r, ClipRect(), [&](int x, int y, long long idx) {
            if (!dashOn(Pen.Style, idx))
                return;
            QRgb& px = reinterpret_cast<QRgb*>(image().scanLine(y))[x];
            px = Pen.Mode == PenMode::Not ? (px ^ 0x00FFFFFFu) : rgb;
        });
        changed(r);
        return;
    }
    drawShape(
        figureBox(x1, y1, x2, y2),
        [&](Coverage& c, bool outline) {
            if (!outline)
                c.fillRect(r.adjusted(1, 1, -1, -1));
            else if (penWidth() == 1)
                c.addRectFrame(r, Pen.Style);
            else {
                QPainterPath path;
                path.addRect(centreRect(r));
                c.strokePath(path, penWidth(), Pen.Style);
            }
        },
        true);
}

void Canvas::FillRect(const QRect& r) {
    if (image().isNull() || Brush.Style == BrushStyle::Clear)
        return;
    const QRect inside =
        CanvasBox::of(r.normalized()).intersected(CanvasBox::of(ClipRect())).toQRect();
    if (Brush.Style == BrushStyle::Solid) {
        fillRows(inside, Brush.Color);
        return;
    }
    Coverage c(inside, ClipRect());
    if (c.isEmpty())
        return;
    c.fillRect(inside);
    applyBrush(c);
    changed(c.box());
}

void Canvas::Ellipse(int x1, int y1, int x2, int y2) {
    const QRect r = ordered(x1, y1, x2, y2);
    if (r.isEmpty())
        return;
    QPainterPath path;
    path.addEllipse(centreRect(r));
    drawClosedPath(path, figureBox(x1, y1, x2, y2));
}

void Canvas::Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
    const QRect r = ordered(x1, y1, x2, y2);
    if (r.isEmpty())
        return;
    const double start = ellipseAngle(r, x3, y3);
    double sweep = ellipseAngle(r, x4, y4) - start;
    while (sweep <= 0)
        sweep += 360.0;
    QPainterPath path;
    path.arcMoveTo(centreRect(r), start);
    path.arcTo(centreRect(r), start, sweep);
    drawShape(
        figureBox(x1, y1, x2, y2),
        [&](Coverage& c, bool) { c.strokePath(path, penWidth(), Pen.Style); }, false);
}

void Canvas::RoundRect(int x1, int y1, int x2, int y2, int w, int h) {
    const QRect r = ordered(x1, y1, x2, y2);
    if (r.isEmpty())
        return;
    QPainterPath path;
    path.addRoundedRect(centreRect(r), qAbs(w) / 2.0, qAbs(h) / 2.0);
    drawClosedPath(path, figureBox(x1, y1, x2, y2));
}

namespace {

// The corners' extremes; the figure's box follows from them.
QRect pointsBox(const QPoint* points, int count) {
    int l = points[0].x(), r = l, t = points[0].y(), b = t;
    for (int i = 1; i < count; ++i) {
        l = qMin(l, points[i].x());
        r = qMax(r, points[i].x());
        t = qMin(t, points[i].y());
        b = qMax(b, points[i].y());
    }
    return QRect(QPoint(l, t), QPoint(r, b));
}

QPainterPath pointsPath(const QPoint* points, int count, bool closed) {
    QPainterPath path(QPointF(points[0]) + QPointF(0.5, 0.5));
    for (int i = 1; i < count; ++i)
        path.lineTo(QPointF(points[i]) + QPointF(0.5, 0.5));
    if (closed)
        path.closeSubpath();
    path.setFillRule(Qt::OddEvenFill);
    return path;
}

} // namespace

void Canvas::Polygon(const QPoint* points, int count) {
    if (count < 2)
        return;
    const QRect b = pointsBox(points, count);
    const QPainterPath path = pointsPath(points, count, true);
    drawShape(
        figureBox(b.left(), b.top(), b.right(), b.bottom()),
        [&](Coverage& c, bool outline) {
            if (!outline) {
                c.fillPath(path);
            } else if (penWidth() == 1) {
                long long dash = 0;
                for (int i = 0; i < count; ++i)
                    c.addLine(points[i], points[(i + 1) % count], Pen.Style, dash);
            } else {
                c.strokePath(path, penWidth(), Pen.Style);
            }
        },
        true);
}

void Canvas::Polyline(const QPoint* points, int count) {
    if (count < 2)
        return;
    const QRect b = pointsBox(points, count);
    drawShape(
        figureBox(b.left(), b.top(), b.right(), b.bottom()),
        [&](Coverage& c, bool) {
            if (penWidth() == 1) {
                long long dash = 0;
                for (int i = 0; i + 1 < count; ++i)
                    c.addLine(points[i], points[i + 1], Pen.Style, dash);
            } else {
                c.strokePath(pointsPath(points, count, false), penWidth(), Pen.Style);
            }
        },
        false);
    penPos_ = points[count - 1];
}

TColor Canvas::Pixel(int x, int y) const {
    if (!ClipRect().contains(x, y))
        return kInvalidColor;
    return fromQRgb(reinterpret_cast<const QRgb*>(image().constScanLine(y))[x]);
}

void Canvas::SetPixel(int x, int y, TColor c) {
    if (!ClipRect().contains(x, y))
        return;
    reinterpret_cast<QRgb*>(image().scanLine(y))[x] = toQRgb(c);
    changed(QRect(x, y, 1, 1));
}

// The area comes as row runs from the raw scanlines; a solid brush fills each
// run in one go.
QRect Canvas::FloodFill(int x, int y, TColor color, FillStyle style) {
    if (Brush.Style == BrushStyle::Clear)
        return QRect();
    const bool solid = Brush.Style == BrushStyle::Solid;
    const std::vector<FillSpan> spans = solid ? floodPaint(image(), x, y, color, style, Brush.Color)
                                              : floodSpans(image(), x, y, color, style);
    QRect area;
    const QRgb rgb = toQRgb(Brush.Color);
    for (const FillSpan& s : spans) {
        area |= QRect(s.left, s.y, s.right - s.left + 1, 1);
        if (solid)
            continue;
        auto* line = reinterpret_cast<QRgb*>(image().scanLine(s.y));
        for (int i = s.left; i <= s.right; ++i)
            if (hatchOn(Brush.Style, i, s.y))
                line[i] = rgb;
    }
    changed(area);
    return area;
}

void Canvas::CopyRect(const QRect& dest, const QImage& from, const QRect& source) {
    if (dest.isEmpty() || source.isEmpty())
        return;
    copyBox(CanvasBox::of(dest), from, CanvasBox::of(source));
}

// Everything in 64 bits: the areas may lie anywhere a 32-bit corner can put
// them, and only the part on this canvas is ever indexed.
void Canvas::copyBox(const CanvasBox& dest, const QImage& from, const CanvasBox& source) {
    if (image().isNull() || dest.empty() || source.empty() || from.isNull())
        return;
    const CanvasBox shown = dest.intersected(CanvasBox::of(ClipRect()));
    if (shown.empty())
        return;
    const QRect visible = shown.toQRect();
    if (source.intersected(CanvasBox::of(from.rect())).empty()) {
        // Nothing of `from` is read: the area is white, as outside it always is.
        for (int y = visible.top(); y <= visible.bottom(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(image().scanLine(y));
            std::fill(line + visible.left(), line + visible.right() + 1, 0xFFFFFFFFu);
        }
        changed(visible);
        return;
    }
    if (dest.width() != source.width() || dest.height() != source.height()) {
        // Only the visible part of the stretched area is computed; a stretch
        // to a side longer than 32 bits hold is the checked error.
        const QRect window = shown.translated(-dest.l, -dest.t).toQRect();
        const QSize size(checked::fromWide(dest.width()), checked::fromWide(dest.height()));
        const QImage part = resampleArea(from, source.toQRect(), size, window);
        for (int y = visible.top(); y <= visible.bottom(); ++y)
            std::memcpy(image().scanLine(y) + visible.left() * 4,
                        part.constScanLine(y - visible.top()), size_t(visible.width()) * 4);
        changed(visible);
        return;
    }
    // One to one: straight row copies; what lies outside `from` reads as white,
    // like a fresh bitmap. A copy within the image reads the pixels as they were.
    const QImage src =
        from.format() == QImage::Format_RGB32 ? from : from.convertToFormat(QImage::Format_RGB32);
    const qint64 dx = source.l - dest.l, dy = source.t - dest.t;
    const CanvasBox readable = shown.intersected(CanvasBox::of(src.rect()).translated(-dx, -dy));
    const QRect inside = readable.empty() ? QRect() : readable.toQRect();
    for (int y = visible.top(); y <= visible.bottom(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image().scanLine(y));
        if (y < inside.top() || y > inside.bottom() || inside.isEmpty()) {
            std::fill(line + visible.left(), line + visible.right() + 1, 0xFFFFFFFFu);
            continue;
        }
        std::fill(line + visible.left(), line + inside.left(), 0xFFFFFFFFu);
        std::memmove(line + inside.left(),
                     src.constScanLine(int(y + dy)) + (inside.left() + dx) * 4,
                     size_t(inside.width()) * 4);
        std::fill(line + inside.right() + 1, line + visible.right() + 1, 0xFFFFFFFFu);
    }
    changed(visible);
}

void Canvas::Draw(int x, int y, const QImage& from) {
    copyBox(CanvasBox{x, y, qint64(x) + from.width(), qint64(y) + from.height()}, from,
            CanvasBox::of(from.rect()));
}

void Canvas::StretchDraw(const QRect& dest, const QImage& from) {
    CopyRect(dest, from, from.rect());
}

void Canvas::DrawFocusRect(const QRect& r) {
    const QRect n = r.normalized();
    if (image().isNull() || n.isEmpty())
        return;
    forEachFramePixel(n, ClipRect(), [this](int x, int y, long long) {
        if (((x + y) & 1) == 0)
            reinterpret_cast<QRgb*>(image().scanLine(y))[x] ^= 0x00FFFFFFu;
    });
    changed(n);
}

void Canvas::TextOut(int x, int y, const QString& text) {
    if (view().isNull())
        return;
    const QFontMetrics fm(Font);
    const QRect cell(x, y, textAdvance(Font, text), fm.height());
    if (Brush.Style == BrushStyle::Solid)
        FillRect(cell);
    // Glyphs may reach past their cell (bearings, accents, italics), never by
    // a whole line height or the widest glyph.
    const qint64 reach = std::max(fm.height(), fm.maxWidth());
    const CanvasBox ink =
        CanvasBox{x - reach, y - reach, x + reach + cell.width(), y + reach + cell.height()}
            .intersected(CanvasBox::of(ClipRect()));
    QPainter p(&imageFor(ink.toQRect()));
    p.setRenderHint(QPainter::TextAntialiasing, false);
    p.setFont(Font);
    p.setPen(QColor::fromRgb(toQRgb(FontColor)));
    p.drawText(x, y + fm.ascent(), reachingPart(fm, x, view().width(), text));
    p.end();
    penPos_ = QPoint(x + cell.width(), y);
    changed(cell);
}

int Canvas::TextWidth(const QString& text) const {
    return textAdvance(Font, text);
}

int Canvas::TextHeight(const QString& text) const {
    Q_UNUSED(text);
    return QFontMetrics(Font).height();
}
