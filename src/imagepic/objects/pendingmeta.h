#pragma once

#include "imagepic/pendingpixels.h"

#include <QRect>
#include <vector>

class Bitmap;

// The drawn-object bitmap while its figure is being drawn: it starts as all
// transparent colour, which is only written where it is needed. A figure of
// runs alone is kept as its runs (the merge takes them from there); direct
// drawing (text, say) gets the transparent colour written just where it
// draws, in one growing rectangle. Anything else asks for the whole bitmap,
// which settles it: written out, as if drawn directly from the start.
class PendingMeta : public PendingPixels {
public:
    // The bitmap's pixels are owed from now on (none when it is empty), all
    // `trans` until drawn on.
    void start(Bitmap& meta, QRgb trans);
    // The bitmap becomes real and its canvas draws directly again.
    void settle();

    // Nothing is drawn in the bitmap itself yet: the figure is `runs()` over
    // the transparent colour.
    bool onlyRuns() const { return meta_ && ready_.isEmpty(); }
    const std::vector<PaintRun>& runs() const { return runs_; }

    bool keep(const PaintRun& run) override;
    void prepare(const QRect& area) override;

private:
    Bitmap* meta_ = nullptr; // while pixels are owed
    QRgb trans_ = 0;
    std::vector<PaintRun> runs_;
    QRect ready_; // real pixels; the rest is the transparent colour still to write
};
