/*
 * A contact's picture that works as a button. It shows a drawn placeholder until loadPicture
 * succeeds with a file. On success it sets loaded_, which hasPicture reports, and the image
 * replaces the placeholder. A left-button release inside the widget, or a press key while it has
 * focus, emits clicked. PictureBox paints the picture, and a focused widget then draws the style's
 * focus frame on top. placeholderPicture draws the placeholder on a transparent square of kSide
 * pixels.
 */
#include "personpicture.h"

#include "toolkit/accessiblewidget.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>
#include <QStyleOptionFocusRect>

PersonPicture::PersonPicture(QWidget* parent) : PictureBox(kSide, true, parent) {
    setCursor(Qt::PointingHandCursor);
    setPicture(placeholderPicture());
    setFocusPolicy(Qt::TabFocus);
    toolkit::setAccessibleRole(this, QAccessible::Button);
    setAccessibleName(QStringLiteral("Kontaktbillede"));
    setAccessibleDescription(QStringLiteral("Åbner billedvalget"));
}

bool PersonPicture::loadPicture(const QString& file) {
    QImage image;
    // A failed load returns before anything changes, so the picture already shown and loaded_ stay
    // as they were.
    if (!image.load(file) || image.isNull())
        return false;
    loaded_ = true;
    setPicture(image);
    return true;
}

void PersonPicture::mouseReleaseEvent(QMouseEvent* event) {
    // The release point must lie inside the widget, so a press dragged off the picture before
    // release is no click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
    // PictureBox still gets every release, click or not.
    PictureBox::mouseReleaseEvent(event);
}

void PersonPicture::keyPressEvent(QKeyEvent* event) {
    // A press key is consumed here and does not reach PictureBox; every other key goes on to it.
    if (toolkit::isPressKey(event->key()))
        emit clicked();
    else
        PictureBox::keyPressEvent(event);
}

void PersonPicture::paintEvent(QPaintEvent* event) {
    // The frame is drawn after the base paint so that it lies over the picture.
    PictureBox::paintEvent(event);
    if (!hasFocus())
        return;
    QPainter p(this);
    QStyleOptionFocusRect focus;
    focus.initFrom(this);
    // Inset by one pixel on each side: at 112×112 the frame runs from (1,1) and is 110×110.
    focus.rect = rect().adjusted(1, 1, -1, -1);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &p, this);
}

QImage placeholderPicture() {
    const int s = PersonPicture::kSide;
    QImage image(s, s, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    QPainterPath disc;
    // The disc is inset 4 pixels, so at kSide 112 it is a 104×104 circle starting at (4,4).
    disc.addEllipse(QRectF(4, 4, s - 8, s - 8));
    p.setPen(QPen(QColor(0xb8, 0xc4, 0xd2), 2));
    p.setBrush(QColor(0xe4, 0xea, 0xf1));
    p.drawPath(disc);

    // Head and shoulders, cut off by the disc.
    p.setClipPath(disc);
    // Head and shoulders have no outline, only the fill.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x9a, 0xa9, 0xba));
    // The coordinates are fixed numbers centred for 112. The head spans x 36 to 76, centred on 56.
    // The shoulders span 16 to 96, and their bottom at y 140 lies past the image, so the clip
    // shapes them.
    p.drawEllipse(QRectF(36, 20, 40, 44));
    p.drawEllipse(QRectF(16, 70, 80, 70));
    return image;
}

#include "moc_personpicture.cpp"
