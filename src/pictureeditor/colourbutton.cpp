/*
 * Draws square colour icons and provides a tool button that shows its own colour; a click asks
 * `dialogs` for a colour, and only a colour accepted there is stored and emitted as colourChosen.
 */
#include "colourbutton.h"

#include "editordialogs.h"

#include <QPainter>
#include <QPixmap>

namespace pictureeditor {

QIcon swatchIcon(TColor c, int side) {
    QPixmap pm(side, side);
    pm.fill(QColor::fromRgb(toQRgb(c)));
    QPainter p(&pm);
    p.setPen(QColor(60, 60, 60));
    // Drawing to side - 1 keeps the one-pixel border inside the pixmap: a 22-pixel side draws from
    // 0 to 21.
    p.drawRect(0, 0, side - 1, side - 1);
    return QIcon(pm);
}

ColourButton::ColourButton(const QString& title, EditorDialogs& dialogs, QWidget* parent)
    : QToolButton(parent), title_(title), dialogs_(dialogs) {
    setToolTip(title);
    setAccessibleName(title);
    setIconSize(QSize(22, 22));
    setColour(kBlack);
    connect(this, &QToolButton::clicked, this, [this] {
        if (const auto c = dialogs_.askColour(colour_, title_)) {
            setColour(*c);
            emit colourChosen(*c);
        }
    });
}

void ColourButton::setColour(TColor c) {
    colour_ = c;
    setIcon(swatchIcon(c, 22));
}

} // namespace pictureeditor

#include "moc_colourbutton.cpp"
