/*
 * Lets the keyboard mark a square region on the chooser's picture. An event filter on the view
 * turns arrow keys into a new focus rectangle on the TImagePic, and Enter into a call of its
 * OnFocusEnd callback. The pure moved() holds the geometry. The filter keeps region_ between key
 * presses, seeds it from a mouse marking when one exists, and clears it after Enter. The object is
 * a child of the view, so it is deleted with it.
 */
#include "keyboardmarking.h"

#include "imagepic/imagepic.h"
#include "toolkit/accessiblewidget.h"

#include <QKeyEvent>
#include <QWidget>
#include <algorithm>

namespace picture {

KeyboardMarking::KeyboardMarking(TImagePic& image, QWidget* view) : QObject(view), image_(image) {
    view->installEventFilter(this);
}

// An empty region first becomes a centred square of half the shorter side: on 400x300 that is side
// 150 at (125, 75). After that each arrow steps by a hundredth of the shorter side, at least 1,
// and ten times that with Ctrl, so 300 gives 3, or 30. Any key that is not an arrow returns the
// region unchanged.
QRect KeyboardMarking::moved(QRect region, QSize size, int key, Qt::KeyboardModifiers modifiers) {
    if (size.isEmpty())
        return {};
    const int shorter = std::min(size.width(), size.height());
    if (region.isEmpty()) {
        const int side = std::max(1, shorter / 2);
        return QRect((size.width() - side) / 2, (size.height() - side) / 2, side, side);
    }
    // A step a person sees at any zoom: one hundredth of the picture, at least a point.
    int step = std::max(1, shorter / 100);
    if (modifiers & Qt::ControlModifier)
        step *= 10;
    int dx = 0, dy = 0;
    switch (key) {
    case Qt::Key_Left:
        dx = -step;
        break;
    case Qt::Key_Right:
        dx = step;
        break;
    case Qt::Key_Up:
        dy = -step;
        break;
    case Qt::Key_Down:
        dy = step;
        break;
    default:
        return region;
    }
    if (modifiers & Qt::ShiftModifier) {
        // The chooser keeps its marking square: right and down grow it, left
        // and up shrink it, from its top-left corner and within the picture.
        const int room = std::min(size.width() - region.left(), size.height() - region.top());
        // The new side is the larger of width and height plus the step, capped by the room to the
        // right and bottom edges. A 100 square at (250, 150) in 400x300 grows to 103 with
        // Shift+Right, and never past min(150, 150) = 150.
        const int side = std::clamp(std::max(region.width(), region.height()) + dx + dy, 1,
                                    std::max(1, room));
        region.setSize(QSize(side, side));
    } else {
        // A plain move keeps the size and clamps the corner, so the region stops at each edge.
        region.moveLeft(std::clamp(region.left() + dx, 0, size.width() - region.width()));
        region.moveTop(std::clamp(region.top() + dy, 0, size.height() - region.height()));
    }
    return region;
}

bool KeyboardMarking::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    const QSize size(image_.Picture().Width(), image_.Picture().Height());
    // Without a picture every key passes on, so the scroll area scrolls as usual.
    if (size.isEmpty())
        return false;
    switch (key->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
        // With nothing selected the region is reset, and moved() then starts a fresh centred
        // square.
        if (!image_.Selected()) {
            region_ = QRect();
        } else if (region_.isEmpty()) {
            // Marked with the mouse: the keys go on from there.
            const FocusFields f = image_.Focus();
            region_ =
                QRect(QPoint(f.X1, f.Y1), QPoint(f.X2, f.Y2)).normalized().adjusted(0, 0, -1, -1);
        }
        region_ = moved(region_, size, key->key(), key->modifiers());
        image_.NewFocus(region_.left(), region_.top(), region_.left() + region_.width(),
                        region_.top() + region_.height());
        // Tells assistive technology that the view's description changed, since the marked region
        // has moved.
        toolkit::announceDescriptionChanged(static_cast<QWidget*>(watched));
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter is only taken after arrows have marked in this round; otherwise it goes on to the
        // view.
        if (!image_.Selected() || region_.isEmpty())
            return false;
        if (image_.OnFocusEnd)
            image_.OnFocusEnd(&image_, image_.GetFocusRect());
        // Cleared, so the next arrow starts again from the image's current focus.
        region_ = QRect();
        return true;
    default:
        return false;
    }
}

} // namespace picture
