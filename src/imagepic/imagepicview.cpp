#include "imagepicview.h"

#include "cursortable.h"

#include <QMouseEvent>
#include <QPainter>

ImagePicView::ImagePicView(TImagePic* control, QWidget* parent)
    : QWidget(parent), control_(control) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    setFixedSize(control_->Width(), control_->Height());
    control_->SetObserver(this);
    setCursor(cursortable::MakeCursor(control_->Cursor()));
    control_->Invalidate();
}

ImagePicView::~ImagePicView() {
    control_->SetObserver(nullptr);
}

void ImagePicView::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    p.drawImage(event->rect(), control_->Surface(), event->rect());
}

void ImagePicView::mousePressEvent(QMouseEvent* event) {
    const QPoint pos = event->position().toPoint();
    control_->MouseDown(event->button(), event->modifiers(), pos.x(), pos.y());
}

void ImagePicView::mouseMoveEvent(QMouseEvent* event) {
    const QPoint pos = event->position().toPoint();
    control_->MouseMove(event->modifiers(), pos.x(), pos.y());
}

void ImagePicView::mouseReleaseEvent(QMouseEvent* event) {
    const QPoint pos = event->position().toPoint();
    control_->MouseUp(event->button(), event->modifiers(), pos.x(), pos.y());
}

void ImagePicView::SurfaceChanged(const QRect& area) {
    update(area);
}

void ImagePicView::ControlResized(QSize size) {
    setFixedSize(size);
}

void ImagePicView::CursorChanged(int cursorNr) {
    setCursor(cursortable::MakeCursor(cursorNr));
}
