#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

namespace toolkit {

// Where a window with its outer top left corner at `place` and the outer size
// `size` is to stand among screens whose usable areas are `screens`: where it
// is, when it lies wholly on one of them; otherwise moved just enough to lie
// wholly on the nearest one (the one holding most of it, or the closest when
// none holds any of it). A window larger than that screen gets its top left
// corner on it, so its title bar can be reached. Without screens the place
// stays. Any place is taken, however far out (a hand-edited settings file).
QPoint placeOnScreens(QPoint place, QSize size, const QList<QRect>& screens);

// The usable areas of the screens there are now, the primary one first.
QList<QRect> screenAreas();

} // namespace toolkit
