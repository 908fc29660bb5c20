#pragma once

#include "bitmap.h"
#include "imagepic/tools/tooltable.h"
#include "randomsource.h"

#include <QObject>
#include <QRect>
#include <QSize>
#include <functional>
#include <memory>

enum TSprogtype { stDansk, stEngelsk };

// What a view of the control needs to hear: a changed area of the screen
// surface, a new control size, a new cursor.
class SurfaceObserver {
public:
    virtual ~SurfaceObserver() = default;
    virtual void SurfaceChanged(const QRect& area) = 0;
    virtual void ControlResized(QSize size) = 0;
    virtual void CursorChanged(int cursorNr) = 0;
};

// Base layer of the paint control: the control itself (its size and its
// screen surface, a persistent image everything "on the screen" is drawn
// into), the tool number and its cursor, the caption language and the mouse
// events. No window: a view shows the surface and feeds the mouse in.
class TImageCurs : public QObject {
public:
    using TPosEvent = std::function<void(QObject* Sender, int X, int Y)>;
    using TCursorEvent = std::function<void(QObject* Sender, int ToolCursor)>;
    using TObjektEvent = std::function<void(QObject* Sender, bool Objekt, int FObjektNr)>;

    explicit TImageCurs(QObject* AOwner = nullptr);
    ~TImageCurs() override;

    // The control.
    int Width() const { return FSize.width(); }
    int Height() const { return FSize.height(); }
    void SetWidth(int w) { SetSize(w, Height()); }
    void SetHeight(int h) { SetSize(Width(), h); }
    void SetSize(int w, int h);
    // The control's screen canvas to draw on, and its pixels. Pixels the
    // screen shares with the picture (ShareSurface) are first copied into
    // memory of its own: a detach by the image itself would take fresh
    // memory a small page at a time, which costs far more than the copy.
    Canvas& ScreenCanvas();
    const QImage& Surface() const { return FSurface.Image(); }
    // The screen canvas for its pen and brush settings and for reading its
    // pixels: it may share the picture's, so nothing is drawn through it.
    Canvas& ScreenSettings() { return FSurface.canvas(); }
    int Cursor() const { return FCursor; }
    bool PopupMenu() const { return FPopupMenu; }
    void SetPopupMenu(bool has) { FPopupMenu = has; }
    void SetObserver(SurfaceObserver* observer);

    // Asks for a repaint; it runs when the event loop next gets to it, or at
    // once through Update().
    void Invalidate();
    void Update();
    virtual void Paint() {}

    int ToolNr() const { return FToolNr; }
    void SetToolNr(int Value);
    TSprogtype Sprog() const { return FSprog; }
    void SetSprog(TSprogtype Value) { FSprog = Value; }
    bool AutoDim() const { return FAutoDim; }
    void SetAutoDim(bool Value) { FAutoDim = Value; }
    bool Modified() const { return FModified; }
    void SetModified(bool Value) { FModified = Value; }
    int ObjektNr() const { return FObjektNr; }

    // The source the spray, RandomColor and the patterns draw from; a test
    // seeds it or hands in its own (nullptr keeps the current one).
    RandomSource& Random() { return *FRandom; }
    void SetRandomSource(std::unique_ptr<RandomSource> source);

    TPosEvent OnMusPos;
    TPosEvent OnPosition;
    TCursorEvent OnCursor;
    TObjektEvent OnObjekt;

protected:
    // Whether the screen holds `pixels` themselves: shared, as ShareSurface
    // leaves them, until either side draws.
    bool SurfaceIs(const QImage& pixels) const {
        return !pixels.isNull() && FSurface.Image().constBits() == pixels.constBits();
    }
    // The screen takes `pixels` of its own size (shared until either side
    // draws) and shows `changed` anew. For a screen that shows a picture one
    // to one: it needs no copy of the picture, nor the picture's drawing done
    // a second time.
    void ShareSurface(const QImage& pixels, const QRect& changed);
    // Runs `rewrite`, which rewrites `pixels` (the picture) for the screen to
    // take after it. A screen holding `pixels` lets go of them meanwhile, so
    // they are written where they are instead of being copied away from the
    // screen first; the control keeps its size.
    void RewriteShown(QImage& pixels, const std::function<void()>& rewrite);
    // SetSize for a caller that next copies a picture over the whole surface:
    // the old pixels are neither kept nor made white (a resize would copy a
    // full picture only to have it overwritten).
    void SetSizeForOverwrite(int w, int h);
    // The surface's pixels for a writer that reports what it wrote through
    // ScreenCanvas().Changed: its own, as ScreenCanvas() makes them.
    QImage& SurfacePixels();
    void SetCursor();
    // Objekt and ObjektNr as given, then OnObjekt.
    void ReportObjekt(bool objekt, int nr);
    // No drawn object any more: Objekt false, ObjektNr -1, then OnObjekt.
    void dropObject() { ReportObjekt(false, -1); }
    // The caption in the language of Sprog.
    QString Caption(const char* dansk, const char* engelsk) const;
    QString Caption(const ToolCaption& c) const { return Caption(c.Dansk, c.Engelsk); }
    // The undo caption of a stroke with the current tool ("" without one).
    QString StrokeCaption() const;
    // Whether a drawn object is current; ClearObjekt forgets it before the
    // OnObjekt of dropObject tells the others.
    bool HasObjekt() const { return Objekt; }
    void ClearObjekt() { Objekt = false; }
    // A stroke runs from a press the tool takes to its release.
    bool StrokeRunning() const { return MusNede; }
    void SetStrokeRunning(bool running) { MusNede = running; }

private:
    void resize(int w, int h, bool keepPixels);

    int FToolNr = 0;
    TSprogtype FSprog = stDansk;
    bool FAutoDim = false;
    bool FModified = false;
    int FObjektNr = 0;
    bool Objekt = false;
    bool MusNede = false;

    std::unique_ptr<RandomSource> FRandom;
    Bitmap FSurface;
    QSize FSize; // the surface's, also while RewriteShown holds it empty
    // The screen's own pixels while it shares the picture's: what it draws
    // in when it has to have its own again.
    QImage FSurfaceSpare;
    int FCursor = 0;
    bool FPopupMenu = false;
    bool FPaintPending = false;
    SurfaceObserver* FObserver = nullptr;
};
