#include "imagepicview.h"

#include "cursortable.h"
#include "toolkit/accessiblewidget.h"
#include "toolkit/focusring.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

ImagePicView::ImagePicView(TImagePic* control, QWidget* parent)
    : QWidget(parent), control_(control) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    setFixedSize(viewSize());
    control_->SetObserver(this);
    setCursor(cursortable::MakeCursor(control_->Cursor()));
    setFocusPolicy(Qt::StrongFocus);
    toolkit::setAccessibleRole(this, QAccessible::Graphic);
    setAccessibleName(QStringLiteral("Billede"));
    toolkit::setAccessibleDescriber(this, [this] { return description(); });
    control_->Invalidate();
}

QString ImagePicView::description() const {
    QStringList parts{
        QStringLiteral("%1 × %2 punkter").arg(control_->Width()).arg(control_->Height())};
    if (control_->Selected()) {
        const FocusFields f = control_->Focus();
        const int left = std::min(f.X1, f.X2), top = std::min(f.Y1, f.Y2);
        parts << QStringLiteral("markeret område fra %1, %2, %3 × %4 punkter")
                     .arg(left)
                     .arg(top)
                     .arg(std::abs(f.X2 - f.X1))
                     .arg(std::abs(f.Y2 - f.Y1));
    } else {
        parts << QStringLiteral("intet område markeret");
    }
    if (toolNamer_)
        if (const QString tool = toolNamer_(control_->ToolNr()); !tool.isEmpty())
            parts << QStringLiteral("værktøj: ") + tool;
    return parts.join(QStringLiteral(", "));
}

ImagePicView::~ImagePicView() {
    if (control_)
        control_->SetObserver(nullptr);
}

QSize ImagePicView::viewSize() const {
    const auto scaled = [this](int side) { return int(std::ceil(side * zoom_ - 1e-9)); };
    return QSize(scaled(control_->Width()), scaled(control_->Height()));
}

void ImagePicView::setZoom(double zoom) {
    zoom = std::clamp(zoom, kMinZoom, kMaxZoom);
    if (zoom == zoom_)
        return;
    zoom_ = zoom;
    reduced_ = QImage();
    setFixedSize(viewSize());
    update();
    emit zoomChanged(zoom_);
}

QPoint ImagePicView::toPicture(QPointF viewPoint) const {
    QPoint p(int(std::floor(viewPoint.x() / zoom_)), int(std::floor(viewPoint.y() / zoom_)));
    if (clamp_) {
        p.setX(std::clamp(p.x(), 0, std::max(0, control_->Width())));
        p.setY(std::clamp(p.y(), 0, std::max(0, control_->Height())));
    }
    return p;
}

QRect ImagePicView::toView(const QRect& r) const {
    const int left = int(std::floor(r.left() * zoom_));
    const int top = int(std::floor(r.top() * zoom_));
    const int right = int(std::ceil((r.left() + r.width()) * zoom_));
    const int bottom = int(std::ceil((r.top() + r.height()) * zoom_));
    return QRect(left, top, right - left, bottom - top);
}

// Renews the reduced copy where the picture area changed, reading a margin
// around it so the smoothing at its edges matches the rest.
void ImagePicView::renewReduced(const QRect& pictureArea) {
    const QImage& surface = control_->Surface();
    const QSize size = viewSize();
    if (reduced_.size() != size) {
        reduced_ = surface.isNull()
                       ? QImage()
                       : surface.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        return;
    }
    const int margin = int(std::ceil(2 / zoom_));
    const QRect source =
        pictureArea.adjusted(-margin, -margin, margin, margin).intersected(surface.rect());
    if (source.isEmpty())
        return;
    const QRect target = toView(source).intersected(reduced_.rect());
    const QImage part = surface.copy(source).scaled(toView(source).size(), Qt::IgnoreAspectRatio,
                                                    Qt::SmoothTransformation);
    QPainter p(&reduced_);
    p.drawImage(target.topLeft(), part,
                QRect(target.topLeft() - toView(source).topLeft(), target.size()));
}

void ImagePicView::paintEvent(QPaintEvent* event) {
    if (!control_)
        return;
    QPainter p(this);
    const QImage& surface = control_->Surface();
    if (zoom_ == 1) {
        p.drawImage(event->rect(), surface, event->rect());
    } else if (zoom_ < 1) {
        if (reduced_.size() != viewSize())
            renewReduced(surface.rect());
        p.drawImage(event->rect(), reduced_, event->rect());
        drawFocusOutline(p);
    } else {
        // Blocks: each picture pixel a zoom x zoom square, exactly aligned.
        const QRect area = event->rect();
        const QRect source(toPicture(area.topLeft()), toPicture(area.bottomRight()));
        const QRect clipped = source.adjusted(0, 0, 1, 1).intersected(surface.rect());
        p.drawImage(toView(clipped), surface, clipped);
    }
    // Over the picture's edge, never into the surface: reached with Tab, the
    // view shows it has the keys.
    if (hasFocus() && window()->testAttribute(Qt::WA_KeyboardFocusChange))
        toolkit::drawFocusRing(p, rect(), palette());
}

void ImagePicView::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    update();
}

void ImagePicView::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    update();
}

// The focus outline on the surface thins away when reduced; it is drawn again
// at the view's scale, one pixel wide, dark dashes on a light line.
void ImagePicView::drawFocusOutline(QPainter& p) const {
    TRect shown;
    if (!control_->FocusOutlineShown(shown))
        return;
    const int left = std::min(shown.Left, shown.Right), right = std::max(shown.Left, shown.Right);
    const int top = std::min(shown.Top, shown.Bottom), bottom = std::max(shown.Top, shown.Bottom);
    const QRect r = toView(QRect(left, top, right - left, bottom - top)).adjusted(0, 0, -1, -1);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Qt::white, 1));
    p.drawRect(r);
    p.setPen(QPen(Qt::black, 1, Qt::DashLine));
    p.drawRect(r);
}

QPoint ImagePicView::dragPoint(const QMouseEvent* event) const {
    const QPoint pos = toPicture(event->position());
    if (!square_)
        return pos;
    const int dx = pos.x() - pressed_.x(), dy = pos.y() - pressed_.y();
    const int roomX = dx < 0 ? pressed_.x() : control_->Width() - pressed_.x();
    const int roomY = dy < 0 ? pressed_.y() : control_->Height() - pressed_.y();
    const int side = std::max(0, std::min({std::max(std::abs(dx), std::abs(dy)), roomX, roomY}));
    return pressed_ + QPoint(dx < 0 ? -side : side, dy < 0 ? -side : side);
}

void ImagePicView::mousePressEvent(QMouseEvent* event) {
    const QPoint pos = toPicture(event->position());
    pressed_ = pos;
    control_->MouseDown(event->button(), event->modifiers(), pos.x(), pos.y());
}

void ImagePicView::mouseMoveEvent(QMouseEvent* event) {
    const QPoint pos =
        event->buttons() == Qt::NoButton ? toPicture(event->position()) : dragPoint(event);
    control_->MouseMove(event->modifiers(), pos.x(), pos.y());
}

void ImagePicView::mouseReleaseEvent(QMouseEvent* event) {
    const QPoint pos = dragPoint(event);
    control_->MouseUp(event->button(), event->modifiers(), pos.x(), pos.y());
}

void ImagePicView::SurfaceChanged(const QRect& area) {
    if (zoom_ == 1) {
        update(area);
        return;
    }
    if (zoom_ < 1 && reduced_.size() == viewSize())
        renewReduced(area);
    // The outline drawn on top may have moved anywhere.
    if (zoom_ < 1)
        update();
    else
        update(toView(area));
}

void ImagePicView::ControlResized(QSize) {
    reduced_ = QImage();
    setFixedSize(viewSize());
    update();
}

void ImagePicView::CursorChanged(int cursorNr) {
    setCursor(cursortable::MakeCursor(cursorNr));
}
