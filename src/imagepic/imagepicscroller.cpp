/*
 * Holds one ImagePicView and manages its zoom, either fitted to the area or chosen by hand. refit
 * computes the fitted zoom whenever the area or the view is resized. Every manual zoom goes
 * through zoomAbout, which turns fitting off and keeps the anchored picture point in place. An
 * event filter on the view starts a timer on a press and stops it on the last release. While the
 * timer runs it scrolls toward the mouse and sends the view a synthetic drag move. zoomChanged
 * always carries the current fitted flag.
 */
#include "imagepicscroller.h"

#include "imagepicview.h"

#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QLocale>
#include <QMouseEvent>
#include <QScrollBar>
#include <QWheelEvent>
#include <cmath>

namespace {

// How close to an edge a drag starts scrolling, and the fastest step.
constexpr int kEdgeBand = 24;
constexpr int kMaxEdgeStep = 40;

// The step grows with depth into the band or past it, capped at kMaxEdgeStep. With a band of 24,
// pos 4 gives -(20 / 2 + 1) = -11, pos 0 gives -13, and pos -100 gives -63, capped to -40.
int edgeStep(int pos, int length) {
    if (pos < kEdgeBand)
        return -std::min(kMaxEdgeStep, (kEdgeBand - pos) / 2 + 1);
    if (pos > length - kEdgeBand)
        return std::min(kMaxEdgeStep, (pos - (length - kEdgeBand)) / 2 + 1);
    return 0;
}

} // namespace

ImagePicScroller::ImagePicScroller(QWidget* parent) : QScrollArea(parent) {
    setBackgroundRole(QPalette::Dark);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The view inside takes the focus; the area is no stop of its own for Tab.
    setFocusPolicy(Qt::NoFocus);
    // The timer fires every 30 ms, so at most 40 pixels per tick are scrolled on each axis.
    edgeTimer_.setInterval(30);
    connect(&edgeTimer_, &QTimer::timeout, this, &ImagePicScroller::scrollTowardsMouse);
}

void ImagePicScroller::setView(ImagePicView* view) {
    edgeTimer_.stop();
    fitted_ = true;
    view_ = view;
    setWidget(view); // deletes the old view
    // Lets the view's presses, releases and resizes reach eventFilter before the view handles
    // them.
    view_->installEventFilter(this);
    connect(view_, &ImagePicView::zoomChanged, this,
            [this](double zoom) { emit zoomChanged(zoom, fitted_); });
    refit();
    // Emitted here as well because setZoom stays silent when the zoom is unchanged, and the status
    // must still show the new view.
    emit zoomChanged(view_->zoom(), fitted_);
}

void ImagePicScroller::refit() {
    if (!view_ || !fitted_)
        return;
    const TImagePic* control = view_->control();
    const QSize area = maximumViewportSize();
    // Guards the divisions below against an empty picture or a collapsed area.
    if (control->Width() <= 0 || control->Height() <= 0 || area.isEmpty())
        return;
    // Never enlarges: an area of 800 x 600 and a picture of 1600 x 900 give min(1, 0.5, 0.667) =
    // 0.5.
    const double zoom = std::min(
        {1.0, double(area.width()) / control->Width(), double(area.height()) / control->Height()});
    view_->setZoom(zoom);
}

void ImagePicScroller::fitToArea() {
    fitted_ = true;
    refit();
    if (view_)
        emit zoomChanged(view_->zoom(), fitted_);
}

void ImagePicScroller::showActualSize() {
    zoomAbout(1, viewport()->rect().center());
}

void ImagePicScroller::zoomIn() {
    if (view_)
        zoomAbout(view_->zoom() * kStep, viewport()->rect().center());
}

void ImagePicScroller::zoomOut() {
    if (view_)
        zoomAbout(view_->zoom() / kStep, viewport()->rect().center());
}

void ImagePicScroller::zoomAbout(double zoom, QPoint anchor) {
    if (!view_)
        return;
    // Cleared before setZoom, so the view's forwarded zoomChanged already reports the zoom as not
    // fitted.
    fitted_ = false;
    const QPointF onView = view_->mapFrom(viewport(), anchor);
    const QPointF onPicture = onView / view_->zoom();
    view_->setZoom(zoom);
    // Uses the zoom the view actually took, which may have been clamped. From zoom 1 to 2 with
    // anchor (100, 100) over picture point (300, 100), after is (600, 200), so the scroll values
    // become 500 and 100.
    const QPointF after = onPicture * view_->zoom();
    horizontalScrollBar()->setValue(int(std::lround(after.x() - anchor.x())));
    verticalScrollBar()->setValue(int(std::lround(after.y() - anchor.y())));
    emit zoomChanged(view_->zoom(), fitted_);
}

void ImagePicScroller::resizeEvent(QResizeEvent* event) {
    QScrollArea::resizeEvent(event);
    refit();
}

void ImagePicScroller::wheelEvent(QWheelEvent* event) {
    if (!(event->modifiers() & Qt::ControlModifier) || !view_) {
        QScrollArea::wheelEvent(event);
        return;
    }
    // Wheel events reach the area from its viewport, in the viewport's coordinates.
    const int steps = event->angleDelta().y() / 120;
    if (steps != 0)
        zoomAbout(view_->zoom() * std::pow(kStep, steps), event->position().toPoint());
    event->accept();
}

bool ImagePicScroller::eventFilter(QObject* watched, QEvent* event) {
    if (watched == view_) {
        switch (event->type()) {
        case QEvent::MouseButtonPress: {
            const auto* press = static_cast<QMouseEvent*>(event);
            // Kept so the synthetic moves sent by scrollTowardsMouse carry the same buttons and
            // modifiers as the drag.
            dragButtons_ = press->buttons();
            dragModifiers_ = press->modifiers();
            edgeTimer_.start();
            break;
        }
        case QEvent::MouseButtonRelease:
            // buttons() lists the buttons still held after this release, so the timer stops only
            // once all of them are up.
            if (static_cast<QMouseEvent*>(event)->buttons() == Qt::NoButton)
                edgeTimer_.stop();
            break;
        case QEvent::Resize:
            refit();
            break;
        default:
            break;
        }
    }
    // The base's result is returned, so the view still receives every event it watched.
    return QScrollArea::eventFilter(watched, event);
}

// While a button is held near or past an edge, the area scrolls on and the
// view hears the mouse where it now stands over the picture.
void ImagePicScroller::scrollTowardsMouse() {
    // Also catches a release the filter never saw, for example one made outside the window.
    if (!view_ || QGuiApplication::mouseButtons() == Qt::NoButton) {
        edgeTimer_.stop();
        return;
    }
    const QPoint inArea = viewport()->mapFromGlobal(QCursor::pos());
    const int dx = edgeStep(inArea.x(), viewport()->width());
    const int dy = edgeStep(inArea.y(), viewport()->height());
    if (dx == 0 && dy == 0)
        return;
    QScrollBar* h = horizontalScrollBar();
    QScrollBar* v = verticalScrollBar();
    const QPoint before(h->value(), v->value());
    h->setValue(h->value() + dx);
    v->setValue(v->value() + dy);
    // Already at the scroll limit on both axes: nothing moved, so no move is sent.
    if (QPoint(h->value(), v->value()) == before)
        return;
    const QPointF onView = view_->mapFromGlobal(QCursor::pos());
    // The button is NoButton but the held buttons are set, so the view's mouseMoveEvent takes the
    // dragPoint path.
    QMouseEvent move(QEvent::MouseMove, onView, QCursor::pos(), Qt::NoButton, dragButtons_,
                     dragModifiers_);
    QCoreApplication::sendEvent(view_, &move);
}

QString ImagePicScroller::zoomText(double zoom, bool fitted) {
    // Danish formatting uses a decimal comma, with one decimal below 10 %: 0.05 gives "5,0" and
    // 1.25 gives "125".
    const QString percent = QLocale(QLocale::Danish).toString(zoom * 100, 'f', zoom < 0.1 ? 1 : 0);
    return fitted ? QStringLiteral("Tilpasset: %1 %").arg(percent)
                  : QStringLiteral("Zoom: %1 %").arg(percent);
}

#include "moc_imagepicscroller.cpp"
