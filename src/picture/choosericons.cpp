/*
 * Draws the chooser's command icons with small painter routines on a 16-unit grid, rendered at 16,
 * 24 and 32 pixels through the toolkit's contrasting-icon helper. For Hent and VaelgAlt,
 * chooserIcon prefers the desktop theme's icon and falls back to the drawing; Fremstil always gets
 * the drawing.
 */
#include "choosericons.h"

#include "toolkit/contrasticon.h"

#include <QPainter>
#include <QPixmap>

namespace picture {
namespace {

const QColor kInk(0x33, 0x3b, 0x45);
const QColor kFolder(0xf0, 0xb4, 0x3c);
const QColor kBlue(0x1e, 0x6f, 0xc8);

// Each drawing works in a 16x16 box.
using Draw = void (*)(QPainter&);

void folder(QPainter& p) {
    p.setPen(QPen(kInk, 1));
    p.setBrush(kFolder.darker(115));
    p.drawPolygon(QPolygonF{{1.5, 3.5}, {6, 3.5}, {7.5, 5}, {14.5, 5}, {14.5, 13.5}, {1.5, 13.5}});
    p.setBrush(kFolder);
    p.drawPolygon(QPolygonF{{1.5, 13.5}, {3.5, 7.5}, {15.5, 7.5}, {13.5, 13.5}});
}

void selectAll(QPainter& p) {
    p.setBrush(QColor(kBlue.red(), kBlue.green(), kBlue.blue(), 60));
    p.setPen(QPen(kInk, 1, Qt::DotLine));
    p.drawRect(QRectF(1.5, 2.5, 13, 11));
}

// A square with a round picture inside: the finished picture.
void make(QPainter& p) {
    p.setPen(QPen(kInk, 1));
    p.setBrush(QColor(0xe8, 0xec, 0xf0));
    p.drawRect(QRectF(1.5, 1.5, 13, 13));
    // Antialiasing is switched on only after the frame is drawn, so the square stays crisp while
    // the circle is smoothed.
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(kBlue);
    p.drawEllipse(QRectF(3.5, 3.5, 9, 9));
}

// Each requested side gets a fresh transparent pixmap whose painter is scaled by side/16, so a
// drawing made for 16 fills 24 or 32 as well. p.end() finishes painting before the pixmap is
// returned.
QIcon drawn(Draw draw) {
    return toolkit::contrastingIcon(
        [draw](int side) {
            QPixmap pm(side, side);
            pm.fill(Qt::transparent);
            QPainter p(&pm);
            p.scale(side / 16.0, side / 16.0);
            draw(p);
            p.end();
            return pm;
        },
        {16, 24, 32});
}

} // namespace

QIcon chooserIcon(ChooserIcon which) {
    switch (which) {
    case ChooserIcon::Hent:
        return QIcon::fromTheme(QStringLiteral("document-open"), drawn(folder));
    case ChooserIcon::VaelgAlt:
        return QIcon::fromTheme(QStringLiteral("edit-select-all"), drawn(selectAll));
    case ChooserIcon::Fremstil:
        // Falls out of the switch to the drawn square with a circle, which also serves any value
        // outside the listed cases.
        break;
    }
    return drawn(make);
}

} // namespace picture
