#include "imagepicview.h"

#include "checkedint.h"
#include "cursortable.h"
#include "resample.h"
#include "toolkit/accessiblewidget.h"
#include "toolkit/focusring.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstring>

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
    showAnew();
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

// Each reduced pixel averages the picture area it covers; along one axis
// view pixel i covers picture [i * picture / view, (i + 1) * picture / view),
// so the view pixels reading [from, to) follow exactly in whole numbers.
// For 0 <= from <= to <= picture the span lies within 0..view.
static std::pair<int, int> reducedSpan(int from, int to, int picture, int view) {
    return {int(qint64(from) * view / picture), int((qint64(to) * view + picture - 1) / picture)};
}

QRect ImagePicView::reducedArea(const QRect& pictureArea) const {
    const QRect area = pictureArea.intersected(control_->Surface().rect());
    const QSize size = viewSize();
    if (area.isEmpty() || size.isEmpty())
        return QRect();
    const auto [left, right] =
        reducedSpan(area.left(), area.left() + area.width(), control_->Width(), size.width());
    const auto [top, bottom] =
        reducedSpan(area.top(), area.top() + area.height(), control_->Height(), size.height());
    return QRect(left, top, right - left, bottom - top);
}

// Brings the reduced copy up to date: whole when its size is new, else where
// the surface changed since. The resampler makes each reduced pixel from the
// picture alone, so a renewed part is exactly what a whole new copy holds.
void ImagePicView::renewReduced() {
    const QImage& surface = control_->Surface();
    const QSize size = viewSize();
    try {
        if (reduced_.size() != size) {
            reduced_ = surface.isNull() || size.isEmpty() ? QImage() : resampleArea(surface, size);
        } else {
            for (const QRect& r : stale_) {
                const QImage part = resampleArea(surface, surface.rect(), size, r);
                for (int y = 0; y < r.height(); ++y)
                    std::memcpy(reduced_.scanLine(r.top() + y) + size_t(r.left()) * 4,
                                part.constScanLine(y), size_t(r.width()) * 4);
            }
        }
    } catch (const PaintError&) {
        // No memory for the copy: the view shows white until a later renewal.
        reduced_ = QImage();
    }
    stale_ = QRegion();
}

void ImagePicView::paintEvent(QPaintEvent* event) {
    if (!control_)
        return;
    QPainter p(this);
    const QImage& surface = control_->Surface();
    if (zoom_ == 1) {
        p.drawImage(event->rect(), surface, event->rect());
    } else if (zoom_ < 1) {
        if (reduced_.size() != viewSize() || !stale_.isEmpty())
            renewReduced();
        if (reduced_.isNull())
            p.fillRect(event->rect(), Qt::white);
        else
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
// at the view's scale, one pixel wide, dark dashes on a light line, within
// the view rectangle of the outlined area.
QRect ImagePicView::outlineInView() const {
    TRect shown;
    if (zoom_ >= 1 || !control_->FocusOutlineShown(shown))
        return QRect();
    const int left = std::min(shown.Left, shown.Right), right = std::max(shown.Left, shown.Right);
    const int top = std::min(shown.Top, shown.Bottom), bottom = std::max(shown.Top, shown.Bottom);
    return toView(QRect(left, top, right - left, bottom - top));
}

void ImagePicView::drawFocusOutline(QPainter& p) const {
    const QRect outline = outlineInView();
    if (outline.isNull())
        return;
    const QRect r = outline.adjusted(0, 0, -1, -1);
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

// The edges of `r`, where an outline within it lies.
static QRegion frameOf(const QRect& r) {
    if (r.isEmpty())
        return QRegion();
    QRegion frame(r.left(), r.top(), r.width(), 1);
    frame += QRect(r.left(), r.bottom(), r.width(), 1);
    frame += QRect(r.left(), r.top(), 1, r.height());
    frame += QRect(r.right(), r.top(), 1, r.height());
    return frame;
}

void ImagePicView::SurfaceChanged(const QRect& area) {
    if (zoom_ == 1) {
        update(area);
        return;
    }
    if (zoom_ > 1) {
        update(toView(area));
        return;
    }
    // Only what the change reaches is renewed (once, at the next paint,
    // however many changes come before it) and shown again, and the outline
    // drawn on top where it went from and to.
    if (reduced_.size() == viewSize()) {
        const QRect reached = reducedArea(area);
        stale_ += reached;
        update(reached);
    } else {
        update();
    }
    followOutline();
}

void ImagePicView::followOutline() {
    const QRect outline = outlineInView();
    if (outline == outlineShown_)
        return;
    update(frameOf(outlineShown_) + frameOf(outline));
    outlineShown_ = outline;
}

void ImagePicView::ControlResized(QSize) {
    showAnew();
}

void ImagePicView::showAnew() {
    reduced_ = QImage();
    outlineShown_ = outlineInView();
    setFixedSize(viewSize());
    update();
}

void ImagePicView::CursorChanged(int cursorNr) {
    setCursor(cursortable::MakeCursor(cursorNr));
}

#include "moc_imagepicview.cpp"
