/*
 * A bold plain-text heading that turns a finished left click, or a press key while it has the
 * focus, into clicked; it takes focus only when the card allows it.
 */
#include "headinglabel.h"

#include "toolkit/accessiblewidget.h"

#include <QKeyEvent>
#include <QMouseEvent>

HeadingLabel::HeadingLabel(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    QFont f = font();
    f.setWeight(QFont::DemiBold);
    setFont(f);
    setFocusPolicy(Qt::NoFocus);
}

void HeadingLabel::mouseReleaseEvent(QMouseEvent* event) {
    // Only a release inside the label counts, so dragging off the label cancels the click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
    QLabel::mouseReleaseEvent(event);
}

void HeadingLabel::keyPressEvent(QKeyEvent* event) {
    if (toolkit::isPressKey(event->key()))
        emit clicked();
    else
        QLabel::keyPressEvent(event);
}

#include "moc_headinglabel.cpp"
