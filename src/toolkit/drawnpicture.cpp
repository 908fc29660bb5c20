#include "drawnpicture.h"

#include <QPainter>

namespace toolkit {

QPixmap drawnPixmap(DrawPicture draw, int size, int box) {
    QPixmap pm(size, size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(double(size) / box, double(size) / box);
    draw(p);
    p.end();
    return pm;
}

QIcon drawnIcon(DrawPicture draw, int box, std::initializer_list<int> sizes) {
    QIcon icon;
    for (int size : sizes)
        icon.addPixmap(drawnPixmap(draw, size, box));
    return icon;
}

} // namespace toolkit
