/*
 * Base layer of the control: a Bitmap screen surface whose changes, resizes and cursor switches
 * reach the observer, with repaints queued once on the event loop. The surface may share its
 * QImage with the picture through ShareSurface. SurfacePixels and ScreenCanvas copy the shared
 * pixels into memory of its own before anything draws, reusing a spare buffer of the same size.
 * RewriteShown lets go of the shared pixels so the picture can be rewritten in place.
 */
#include "imagecurs.h"

#include "cursortable.h"
#include "imagepic/tools/tooltable.h"

#include <QMetaObject>
#include <cstring>
#include <utility>

TImageCurs::TImageCurs(QObject* AOwner) : QObject(AOwner), FRandom(new RandomSource) {
    // The cursors are registered again by each control made; the surface starts at 100 x 100.
    cursortable::RegisterPaintCursors();
    FSurface.SetSize(100, 100);
    FSize = FSurface.Image().size();
    // Every change drawn through the surface's canvas reaches the observer, if one is set.
    FSurface.canvas().OnChange = [this](const QRect& r) {
        if (FObserver)
            FObserver->SurfaceChanged(r);
    };
}

TImageCurs::~TImageCurs() = default;

void TImageCurs::SetObserver(SurfaceObserver* observer) {
    FObserver = observer;
}

void TImageCurs::SetSize(int w, int h) {
    resize(w, h, true);
}

void TImageCurs::SetSizeForOverwrite(int w, int h) {
    resize(w, h, false);
}

void TImageCurs::resize(int w, int h, bool keepPixels) {
    w = qMax(0, w);
    h = qMax(0, h);
    // Negative sizes count as zero; an unchanged size does nothing, not even a repaint.
    if (w == Width() && h == Height())
        return;
    if (keepPixels)
        FSurface.SetSize(w, h);
    else
        FSurface.SetSizeForOverwrite(w, h);
    FSize = FSurface.Image().size();
    // The spare's size no longer matches the surface, so it is dropped.
    FSurfaceSpare = QImage();
    if (FObserver)
        FObserver->ControlResized(QSize(w, h));
    Invalidate();
}

Canvas& TImageCurs::ScreenCanvas() {
    SurfacePixels();
    return FSurface.canvas();
}

QImage& TImageCurs::SurfacePixels() {
    QImage& shown = FSurface.Image();
    // Only pixels the surface shares are copied. The copy goes row by row, width * 4 bytes each,
    // into the spare when its size fits, or into fresh pixels otherwise.
    if (!shown.isNull() && !shown.isDetached()) {
        QImage own = FSurfaceSpare.size() == shown.size()
                         ? std::exchange(FSurfaceSpare, QImage())
                         : Bitmap::NewPixels(shown.width(), shown.height());
        const size_t bytes = size_t(shown.width()) * 4;
        for (int y = 0; y < shown.height(); ++y)
            std::memcpy(own.scanLine(y), shown.constScanLine(y), bytes);
        shown = std::move(own);
    }
    return shown;
}

void TImageCurs::ShareSurface(const QImage& pixels, const QRect& changed) {
    Q_ASSERT(pixels.size() == FSize);
    QImage& shown = FSurface.Image();
    // The surface's own pixels become the spare for the next SurfacePixels, unless they already
    // are the given ones.
    if (shown.isDetached() && shown.constBits() != pixels.constBits())
        FSurfaceSpare = std::move(shown);
    shown = pixels;
    if (FObserver && !changed.isEmpty())
        FObserver->SurfaceChanged(changed);
}

void TImageCurs::RewriteShown(QImage& pixels, const std::function<void()>& rewrite) {
    if (!SurfaceIs(pixels)) {
        rewrite();
        return;
    }
    // The surface lets go of the pixels, so rewrite writes them in place; FSize keeps the
    // control's size meanwhile.
    FSurface.Image() = QImage();
    try {
        rewrite();
    } catch (...) {
        FSurface.Image() = pixels; // the picture as it stands: nothing is lost
        throw;
    }
}

void TImageCurs::Invalidate() {
    // Several calls before the event loop gets to it queue a single Update.
    if (FPaintPending)
        return;
    FPaintPending = true;
    QMetaObject::invokeMethod(
        this, [this] { Update(); }, Qt::QueuedConnection);
}

void TImageCurs::Update() {
    if (!FPaintPending)
        return;
    FPaintPending = false;
    Paint();
    if (FObserver)
        FObserver->SurfaceChanged(QRect(0, 0, Width(), Height()));
}

void TImageCurs::SetToolNr(int Value) {
    FToolNr = Value;
    SetCursor();
}

void TImageCurs::SetCursor() {
    if (const ToolRow* t = FindTool(FToolNr)) {
        FCursor = t->CursorNr;
        if (FObserver)
            FObserver->CursorChanged(FCursor);
    }
    if (OnCursor)
        OnCursor(this, FCursor);
}

void TImageCurs::ReportObjekt(bool objekt, int nr) {
    Objekt = objekt;
    FObjektNr = nr;
    if (OnObjekt)
        OnObjekt(this, objekt, nr);
}

void TImageCurs::SetRandomSource(std::unique_ptr<RandomSource> source) {
    if (source)
        FRandom = std::move(source);
}

QString TImageCurs::Caption(const char* dansk, const char* engelsk) const {
    return QString::fromUtf8(FSprog == stDansk ? dansk : engelsk);
}

QString TImageCurs::StrokeCaption() const {
    const ToolRow* t = FindTool(FToolNr);
    return t && !t->Stroke.Empty() ? Caption(t->Stroke) : QString();
}
