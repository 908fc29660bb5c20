#pragma once

#include "imagepic.h"

#include <QImage>
#include <QPointer>
#include <QRegion>
#include <QWidget>
#include <functional>

// The window of a paint control: shows the control's screen surface, hands
// it presses, moves and releases with the button and Shift/Ctrl, and shows
// the tool's cursor. It draws nothing of its own but the focus outline at a
// reduced zoom, and the keyboard focus ring over its edge.
//
// The zoom lives here alone: the control, its focus, its surface and every
// event stay in picture coordinates, one to one. At zoom z the view is the
// control's size times z; a view point p stands for the picture point
// floor(p / z). Below one to one the surface is shown smoothly reduced (the
// reduced copy is kept and renewed only where the surface changed) with the
// focus outline drawn crisply on top; above it, pixels are shown as blocks.
class ImagePicView : public QWidget, private SurfaceObserver {
    Q_OBJECT
public:
    explicit ImagePicView(TImagePic* control, QWidget* parent = nullptr);
    ~ImagePicView() override;
    TImagePic* control() const { return control_; }

    double zoom() const { return zoom_; }
    void setZoom(double zoom);
    // The picture point a view point stands for; with clamping on, limited to
    // 0..width and 0..height of the control (a rectangle's right and bottom
    // may be the edge itself).
    QPoint toPicture(QPointF viewPoint) const;
    // The view rectangle that shows the picture rectangle `r`.
    QRect toView(const QRect& r) const;
    // Keeps every position handed to the control on the picture (the picture
    // chooser: a drag past the edge marks up to the edge).
    void setClampToPicture(bool on) { clamp_ = on; }
    // Keeps every drag square, from the point pressed and within the
    // picture (the picture chooser: a contact picture is square).
    void setSquareDrag(bool on) { square_ = on; }

    // What a screen reader hears of the view, an image: the picture's size,
    // the marked region and, where a namer is set, the tool in use.
    QString description() const;
    void setToolNamer(std::function<QString(int toolNr)> namer) { toolNamer_ = std::move(namer); }

    static constexpr double kMinZoom = 1.0 / 32;
    static constexpr double kMaxZoom = 32;

signals:
    void zoomChanged(double zoom);

protected:
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void SurfaceChanged(const QRect& area) override;
    void ControlResized(QSize size) override;
    void CursorChanged(int cursorNr) override;

    QSize viewSize() const;
    // The reduced pixels a change of the picture area reaches.
    QRect reducedArea(const QRect& pictureArea) const;
    void renewReduced();
    // Below one to one: where the focus outline is drawn (null when none).
    QRect outlineInView() const;
    void drawFocusOutline(QPainter& p) const;
    // Repaints the outline on top where it went from and to.
    void followOutline();
    // At a new zoom or size: the whole view painted again.
    void showAnew();
    // Where a drag position goes: squared from the press when asked.
    QPoint dragPoint(const QMouseEvent* event) const;

    // The control may go first when both die with one parent.
    QPointer<TImagePic> control_;
    double zoom_ = 1;
    bool clamp_ = false;
    bool square_ = false;
    QPoint pressed_;     // picture point of the last press
    QImage reduced_;     // the surface at the zoom, below one to one
    QRegion stale_;      // the parts of reduced_ the surface has changed under
    QRect outlineShown_; // where the focus outline was last asked to be shown
    std::function<QString(int)> toolNamer_;
};
