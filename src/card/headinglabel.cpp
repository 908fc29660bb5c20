#include "headinglabel.h"

#include <QMouseEvent>

HeadingLabel::HeadingLabel(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    QFont f = font();
    f.setWeight(QFont::DemiBold);
    setFont(f);
}

void HeadingLabel::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
    QLabel::mouseReleaseEvent(event);
}
