#include "pendingmeta.h"

#include "imagepic/bitmap.h"

#include <algorithm>
#include <utility>

namespace {

// Writes `colour` into the pixels of `outer` that lie outside `inner` (empty,
// or inside `outer`).
void fillAround(QImage& image, const QRect& outer, const QRect& inner, QRgb colour) {
    for (int y = outer.top(); y <= outer.bottom(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        if (inner.isEmpty() || y < inner.top() || y > inner.bottom()) {
            std::fill(line + outer.left(), line + outer.right() + 1, colour);
            continue;
        }
        std::fill(line + outer.left(), line + inner.left(), colour);
        std::fill(line + inner.right() + 1, line + outer.right() + 1, colour);
    }
}

} // namespace

void PendingMeta::start(Bitmap& meta, QRgb trans) {
    runs_.clear();
    ready_ = QRect();
    trans_ = trans;
    meta_ = meta.Empty() ? nullptr : &meta;
    if (meta_)
        meta.canvas().SetPending(this);
}

void PendingMeta::settle() {
    if (!meta_)
        return;
    Bitmap& meta = *std::exchange(meta_, nullptr);
    meta.canvas().SetPending(nullptr);
    QImage& image = meta.Image();
    fillAround(image, image.rect(), ready_, trans_);
    for (const PaintRun& run : runs_)
        Canvas::Paint(reinterpret_cast<QRgb*>(image.scanLine(run.y)), run);
    runs_.clear();
    ready_ = QRect();
}

bool PendingMeta::keep(const PaintRun& run) {
    if (!ready_.isEmpty())
        return false; // drawn on directly: the runs go on top of that
    // A figure of very many short runs is cheaper as pixels than as a list.
    const QImage& image = meta_->Image();
    if (runs_.size() >= size_t(image.width()) * size_t(image.height()) / 16) {
        settle();
        return false;
    }
    runs_.push_back(run);
    return true;
}

void PendingMeta::prepare(const QRect& area) {
    if (!meta_)
        return;
    QImage& image = meta_->Image();
    const QRect a = area.intersected(image.rect());
    if (a.isEmpty())
        return;
    if (!runs_.empty() || a == image.rect()) {
        settle();
        return;
    }
    // What lies between the parts prepared so far is still the transparent
    // colour, so one rectangle holding them all stays exact.
    const QRect grown = ready_ | a;
    fillAround(image, grown, ready_, trans_);
    ready_ = grown;
}
