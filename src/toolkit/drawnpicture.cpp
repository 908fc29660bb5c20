/*
 * Renders a vector drawing to a transparent antialiased pixmap and wraps that rendering in a
 * palette-fitted icon.
 */
#include "drawnpicture.h"

#include "contrasticon.h"

#include <QPainter>

namespace toolkit {

QPixmap drawnPixmap(DrawPicture draw, int size, int box) {
    QPixmap pm(size, size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // The drawing's box fills the pixmap: size 24 over box 16 scales by 1.5.
    p.scale(double(size) / box, double(size) / box);
    draw(p);
    p.end();
    return pm;
}

QIcon drawnIcon(DrawPicture draw, int box, std::initializer_list<int> sizes) {
    return contrastingIcon([draw, box](int side) { return drawnPixmap(draw, side, box); },
                           QList<int>(sizes));
}

} // namespace toolkit
