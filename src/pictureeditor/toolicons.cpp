#include "toolicons.h"

#include "toolkit/contrasticon.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <cmath>
#include <functional>
#include <map>

namespace pictureeditor {
namespace {

constexpr int kSide = 24;
const QColor kInk(40, 40, 40);
const QColor kFill(70, 130, 200);
const QColor kWarm(220, 120, 40);

using Draw = std::function<void(QPainter&)>;

void outline(QPainter& p, bool filled) {
    p.setPen(QPen(kInk, 1.6));
    p.setBrush(filled ? QBrush(kFill) : Qt::NoBrush);
}

// A figure in the box every figure icon uses.
void figure(QPainter& p, bool filled, void (*shape)(QPainter&, const QRectF&)) {
    outline(p, filled);
    shape(p, QRectF(3, 6, 18, 12));
}

void rect(QPainter& p, const QRectF& r) {
    p.drawRect(r);
}

void roundRect(QPainter& p, const QRectF& r) {
    p.drawRoundedRect(r, 5, 5);
}

void ellipse(QPainter& p, const QRectF& r) {
    p.drawEllipse(r);
}

void arrow(QPainter& p, bool filled) {
    outline(p, false);
    p.drawLine(QPointF(3, 19), QPointF(15, 9));
    const QPolygonF head{QPointF(21, 4), QPointF(11, 7), QPointF(17, 14)};
    outline(p, filled);
    p.drawPolygon(head);
}

void polygon(QPainter& p, bool filled) {
    outline(p, filled);
    p.drawPolygon(QPolygonF{QPointF(4, 18), QPointF(9, 4), QPointF(20, 7), QPointF(18, 20)});
}

void specialFrame(QPainter& p, bool filled) {
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 3; ++i) {
        p.setPen(QPen(i == 1 ? QColor(150, 150, 150) : kInk, 1.5));
        p.drawRect(QRectF(3 + 2.5 * i, 3 + 2.5 * i, 18 - 5 * i, 18 - 5 * i));
    }
    if (filled)
        p.fillRect(QRectF(10.5, 10.5, 3, 3), kFill);
}

void pencil(QPainter& p, const QColor& tip) {
    p.setPen(QPen(kInk, 1.2));
    p.setBrush(QColor(240, 200, 80));
    p.drawPolygon(QPolygonF{QPointF(6, 14), QPointF(16, 4), QPointF(20, 8), QPointF(10, 18)});
    p.setBrush(tip);
    p.drawPolygon(QPolygonF{QPointF(6, 14), QPointF(10, 18), QPointF(4, 20)});
}

void ellipses(QPainter& p, bool zooming) {
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 3; ++i) {
        p.setPen(QPen(QColor::fromHsv(40 + 90 * i, 200, 200), 1.6));
        if (zooming)
            p.drawEllipse(QPointF(12, 12), 9 - 3 * i, 7 - 2 * i);
        else
            p.drawEllipse(QRectF(2 + 6 * i, 6 + 2 * i, 8, 10));
    }
}

void rectangles(QPainter& p, bool zooming) {
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 3; ++i) {
        p.setPen(QPen(QColor::fromHsv(200 + 60 * i, 200, 200), 1.6));
        if (zooming)
            p.drawRect(QRectF(3 + 3 * i, 3 + 3 * i, 18 - 6 * i, 18 - 6 * i));
        else
            p.drawRect(QRectF(2 + 6 * i, 4 + 5 * i, 9, 7));
    }
}

void fan(QPainter& p, bool circles) {
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 5; ++i) {
        p.setPen(QPen(QColor::fromHsv(36 * i, 200, 210), 1.4));
        if (circles)
            p.drawEllipse(QPointF(12 + 5 * std::cos(i * 1.25), 12 + 5 * std::sin(i * 1.25)), 5, 5);
        else
            p.drawLine(QPointF(3, 20), QPointF(3 + 4.5 * i, 3));
    }
}

const std::map<int, Draw>& drawings() {
    static const std::map<int, Draw> table = {
        {0,
         [](QPainter& p) {
             p.setPen(QPen(kInk, 1.4, Qt::DashLine));
             p.drawRect(QRectF(3, 5, 18, 14));
         }},
        {101,
         [](QPainter& p) {
             p.setPen(QPen(kInk, 1.4, Qt::DashLine));
             QPainterPath path(QPointF(5, 12));
             path.cubicTo(QPointF(2, 2), QPointF(20, 1), QPointF(19, 11));
             path.cubicTo(QPointF(18, 22), QPointF(8, 20), QPointF(5, 12));
             p.drawPath(path);
         }},
        {100,
         [](QPainter& p) {
             p.setPen(QPen(kInk, 1.4));
             p.setBrush(kWarm);
             p.drawRect(QRectF(12, 12, 9, 9));
             p.drawLine(QPointF(3, 3), QPointF(11, 11));
             p.drawEllipse(QPointF(4, 4), 2, 2);
         }},
        {1, [](QPainter& p) { pencil(p, kInk); }},
        {102, [](QPainter& p) { pencil(p, kWarm); }},
        {2,
         [](QPainter& p) {
             p.setPen(QPen(kInk, 2));
             p.drawLine(QPointF(4, 20), QPointF(20, 4));
         }},
        {33, [](QPainter& p) { arrow(p, false); }},
        {34, [](QPainter& p) { arrow(p, true); }},
        {3, [](QPainter& p) { figure(p, false, rect); }},
        {4, [](QPainter& p) { figure(p, true, rect); }},
        {5, [](QPainter& p) { figure(p, false, roundRect); }},
        {6, [](QPainter& p) { figure(p, true, roundRect); }},
        {7, [](QPainter& p) { figure(p, false, ellipse); }},
        {8, [](QPainter& p) { figure(p, true, ellipse); }},
        {9, [](QPainter& p) { polygon(p, false); }},
        {10, [](QPainter& p) { polygon(p, true); }},
        {20,
         [](QPainter& p) {
             outline(p, false);
             p.drawPolygon(
                 QPolygonF{QPointF(4, 10), QPointF(11, 3), QPointF(18, 10), QPointF(11, 17)});
             p.setBrush(kFill);
             p.setPen(Qt::NoPen);
             p.drawEllipse(QPointF(19, 18), 3, 4);
         }},
        {21,
         [](QPainter& p) {
             p.setPen(QPen(kInk, 2));
             p.setBrush(kFill);
             p.drawRect(QRectF(4, 4, 16, 16));
             p.setBrush(kWarm);
             p.drawEllipse(QPointF(12, 12), 3, 3);
         }},
        {22,
         [](QPainter& p) {
             p.setPen(Qt::NoPen);
             p.setBrush(kInk);
             const int dots[][2] = {{12, 12}, {8, 9},  {15, 8},  {17, 14}, {10, 16},
                                    {6, 13},  {13, 4}, {19, 10}, {14, 19}, {5, 7}};
             for (const auto& d : dots)
                 p.drawEllipse(QPointF(d[0], d[1]), 1.1, 1.1);
         }},
        {30,
         [](QPainter& p) {
             p.setPen(QPen(kInk, 1.5));
             p.drawRect(QRectF(3, 3, 18, 18));
             p.drawRect(QRectF(6, 6, 12, 12));
         }},
        {31, [](QPainter& p) { specialFrame(p, false); }},
        {32, [](QPainter& p) { specialFrame(p, true); }},
        {40,
         [](QPainter& p) {
             QFont f = p.font();
             f.setPixelSize(18);
             f.setBold(true);
             p.setFont(f);
             p.setPen(kInk);
             p.drawText(QRectF(0, 0, kSide, kSide), Qt::AlignCenter, QStringLiteral("A"));
         }},
        {50,
         [](QPainter& p) {
             for (int i = 0; i < 6; ++i)
                 p.fillRect(QRectF(2 + 3.4 * i, 10, 3.4, 5), QColor::fromHsv(30 * i, 200, 220));
         }},
        {60,
         [](QPainter& p) {
             p.setPen(Qt::NoPen);
             for (int i = 0; i < 16; ++i) {
                 p.setBrush(QColor::fromHsv(22 * i, 200, 210));
                 p.drawEllipse(QPointF(4.5 + 5 * (i % 4), 4.5 + 5 * (i / 4)), 1.6, 1.6);
             }
         }},
        {61,
         [](QPainter& p) {
             for (int i = 0; i < 5; ++i) {
                 p.setPen(QPen(QColor::fromHsv(50 * i, 200, 210), 2));
                 p.drawLine(QPointF(3, 4 + 4 * i), QPointF(21, 4 + 4 * i));
             }
         }},
        {62, [](QPainter& p) { rectangles(p, false); }},
        {63, [](QPainter& p) { rectangles(p, true); }},
        {64, [](QPainter& p) { fan(p, false); }},
        {65,
         [](QPainter& p) {
             QPainterPath wave(QPointF(2, 12));
             for (int x = 2; x <= 22; ++x)
                 wave.lineTo(x, 12 - 7 * std::sin((x - 2) * 0.63));
             p.setPen(QPen(kFill, 1.8));
             p.drawPath(wave);
         }},
        {70, [](QPainter& p) { ellipses(p, false); }},
        {71, [](QPainter& p) { ellipses(p, true); }},
        {80, [](QPainter& p) { fan(p, true); }},
    };
    return table;
}

} // namespace

QIcon toolIcon(int nr) {
    const auto it = drawings().find(nr);
    const Draw draw = it != drawings().end() ? it->second : Draw();
    return toolkit::contrastingIcon(
        [draw](int side) {
            QPixmap pm(side, side);
            pm.fill(Qt::transparent);
            if (draw) {
                QPainter p(&pm);
                p.setRenderHint(QPainter::Antialiasing);
                p.scale(double(side) / kSide, double(side) / kSide);
                draw(p);
            }
            return pm;
        },
        {kSide});
}

} // namespace pictureeditor
