#include "imagecurs.h"

#include "cursortable.h"
#include "tooltable.h"

#include <QMetaObject>
#include <cstdlib>
#include <ctime>

TImageCurs::TImageCurs(QObject* AOwner) : QObject(AOwner) {
    // The spray, the patterns and RandomColor draw from this generator.
    std::srand(unsigned(std::time(nullptr)));
    cursortable::RegisterPaintCursors();
    FSurface.SetSize(100, 100);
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
    w = qMax(0, w);
    h = qMax(0, h);
    if (w == Width() && h == Height())
        return;
    FSurface.SetSize(w, h);
    if (FObserver)
        FObserver->ControlResized(QSize(w, h));
    Invalidate();
}

void TImageCurs::Invalidate() {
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
    if (const ToolInfo* t = FindTool(FToolNr)) {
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

QString TImageCurs::Caption(const char* dansk, const char* engelsk) const {
    return QString::fromUtf8(FSprog == stDansk ? dansk : engelsk);
}
