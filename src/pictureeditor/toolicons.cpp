/*
 * Draws every tool bar icon in code on a 24 by 24 transparent pixmap. A static table maps each
 * tool's icon key to a drawing function; toolIcon finds the tool's row, looks up its key and runs
 * the drawing with antialiasing. Plain and filled, or flat and zoom, variants share one helper
 * that takes a flag, and outline gives figures a common pen and brush. A tool that cannot be
 * found, or a key with no entry, gets a blank transparent icon.
 */
#include "toolicons.h"

#include "imagepic/tools/tooltable.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <cmath>
#include <functional>
#include <map>
#include <string>

namespace pictureeditor {
namespace {

// All drawing coordinates below lie inside this square, so the icons look right only at this size.
constexpr int kSide = 24;
const QColor kInk(40, 40, 40);
const QColor kFill(70, 130, 200);
const QColor kWarm(220, 120, 40);

using Draw = std::function<void(QPainter&)>;

// Sets the pen and brush for the next shape; filled picks the blue brush and otherwise the shape
// stays hollow.
void outline(QPainter& p, bool filled) {
    p.setPen(QPen(kInk, 1.6));
    p.setBrush(filled ? QBrush(kFill) : Qt::NoBrush);
}

// A figure in the box every figure icon uses.
void figure(QPainter& p, bool filled, void (*shape)(QPainter&, const QRectF&)) {
    outline(p, filled);
    // The box spans x 3 to 21 and y 6 to 18, so each figure is centred with a 3-unit margin at the
    // sides and 6 at top and bottom.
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
    // The shaft is always drawn hollow; the flag only decides whether the head is filled, so
    // outline runs a second time before the head.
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
    // Three nested squares shrink by 2.5 on each side: 18 wide from 3, then 13 from 5.5, then 8
    // from 8; the middle one is grey.
    for (int i = 0; i < 3; ++i) {
        p.setPen(QPen(i == 1 ? QColor(150, 150, 150) : kInk, 1.5));
        p.drawRect(QRectF(3 + 2.5 * i, 3 + 2.5 * i, 18 - 5 * i, 18 - 5 * i));
    }
    // The filled variant adds a 3 by 3 square from 10.5 to 13.5, centred on 12.
    if (filled)
        p.fillRect(QRectF(10.5, 10.5, 3, 3), kFill);
}

void pencil(QPainter& p, const QColor& tip) {
    p.setPen(QPen(kInk, 1.2));
    p.setBrush(QColor(240, 200, 80));
    // The body and the tip share the edge from (6,14) to (10,18); only the tip colour tells pencil
    // from edit-pencil.
    p.drawPolygon(QPolygonF{QPointF(6, 14), QPointF(16, 4), QPointF(20, 8), QPointF(10, 18)});
    p.setBrush(tip);
    p.drawPolygon(QPolygonF{QPointF(6, 14), QPointF(10, 18), QPointF(4, 20)});
}

void ellipses(QPainter& p, bool zooming) {
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 3; ++i) {
        p.setPen(QPen(QColor::fromHsv(40 + 90 * i, 200, 200), 1.6));
        // Zooming draws three ellipses around (12,12) with radii 9x7, 6x5 and 3x3; otherwise three
        // 8x10 ellipses step 6 right and 2 down.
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
        // Zooming gives concentric squares inset 3 per step (18, 12, 6 wide); otherwise 9x7 boxes
        // step 6 right and 5 down. Hues are 200, 260 and 320.
        if (zooming)
            p.drawRect(QRectF(3 + 3 * i, 3 + 3 * i, 18 - 6 * i, 18 - 6 * i));
        else
            p.drawRect(QRectF(2 + 6 * i, 4 + 5 * i, 9, 7));
    }
}

void fan(QPainter& p, bool circles) {
    p.setBrush(Qt::NoBrush);
    // Five items with hues 0 to 144 in steps of 36.
    for (int i = 0; i < 5; ++i) {
        p.setPen(QPen(QColor::fromHsv(36 * i, 200, 210), 1.4));
        if (circles)
            p.drawEllipse(QPointF(12 + 5 * std::cos(i * 1.25), 12 + 5 * std::sin(i * 1.25)), 5, 5);
        else
            p.drawLine(QPointF(3, 20), QPointF(3 + 4.5 * i, 3));
    }
}

// Keyed by the icon key of each tool's row in the component's tool table.
const std::map<std::string, Draw>& drawings() {
    static const std::map<std::string, Draw> table = {
        {"focus",
         [](QPainter& p) {
             p.setPen(QPen(kInk, 1.4, Qt::DashLine));
             p.drawRect(QRectF(3, 5, 18, 14));
         }},
        {"free-focus",
         [](QPainter& p) {
             p.setPen(QPen(kInk, 1.4, Qt::DashLine));
             QPainterPath path(QPointF(5, 12));
             path.cubicTo(QPointF(2, 2), QPointF(20, 1), QPointF(19, 11));
             path.cubicTo(QPointF(18, 22), QPointF(8, 20), QPointF(5, 12));
             p.drawPath(path);
         }},
        {"pixel-info",
         [](QPainter& p) {
             p.setPen(QPen(kInk, 1.4));
             p.setBrush(kWarm);
             p.drawRect(QRectF(12, 12, 9, 9));
             p.drawLine(QPointF(3, 3), QPointF(11, 11));
             p.drawEllipse(QPointF(4, 4), 2, 2);
         }},
        {"pencil", [](QPainter& p) { pencil(p, kInk); }},
        {"edit-pencil", [](QPainter& p) { pencil(p, kWarm); }},
        {"line",
         [](QPainter& p) {
             p.setPen(QPen(kInk, 2));
             p.drawLine(QPointF(4, 20), QPointF(20, 4));
         }},
        {"arrow", [](QPainter& p) { arrow(p, false); }},
        {"filled-arrow", [](QPainter& p) { arrow(p, true); }},
        {"rectangle", [](QPainter& p) { figure(p, false, rect); }},
        {"filled-rectangle", [](QPainter& p) { figure(p, true, rect); }},
        {"round-rect", [](QPainter& p) { figure(p, false, roundRect); }},
        {"filled-round-rect", [](QPainter& p) { figure(p, true, roundRect); }},
        {"ellipse", [](QPainter& p) { figure(p, false, ellipse); }},
        {"filled-ellipse", [](QPainter& p) { figure(p, true, ellipse); }},
        {"polygon", [](QPainter& p) { polygon(p, false); }},
        {"filled-polygon", [](QPainter& p) { polygon(p, true); }},
        {"fill",
         [](QPainter& p) {
             outline(p, false);
             p.drawPolygon(
                 QPolygonF{QPointF(4, 10), QPointF(11, 3), QPointF(18, 10), QPointF(11, 17)});
             p.setBrush(kFill);
             p.setPen(Qt::NoPen);
             p.drawEllipse(QPointF(19, 18), 3, 4);
         }},
        {"fill-to-border",
         [](QPainter& p) {
             p.setPen(QPen(kInk, 2));
             p.setBrush(kFill);
             p.drawRect(QRectF(4, 4, 16, 16));
             p.setBrush(kWarm);
             p.drawEllipse(QPointF(12, 12), 3, 3);
         }},
        {"spray",
         [](QPainter& p) {
             p.setPen(Qt::NoPen);
             p.setBrush(kInk);
             const int dots[][2] = {{12, 12}, {8, 9},  {15, 8},  {17, 14}, {10, 16},
                                    {6, 13},  {13, 4}, {19, 10}, {14, 19}, {5, 7}};
             for (const auto& d : dots)
                 p.drawEllipse(QPointF(d[0], d[1]), 1.1, 1.1);
         }},
        {"frame",
         [](QPainter& p) {
             p.setPen(QPen(kInk, 1.5));
             p.drawRect(QRectF(3, 3, 18, 18));
             p.drawRect(QRectF(6, 6, 12, 12));
         }},
        {"special-frame", [](QPainter& p) { specialFrame(p, false); }},
        {"filled-special-frame", [](QPainter& p) { specialFrame(p, true); }},
        {"text",
         [](QPainter& p) {
             QFont f = p.font();
             f.setPixelSize(18);
             f.setBold(true);
             p.setFont(f);
             p.setPen(kInk);
             // The letter is centred in the whole square, not in the figure box.
             p.drawText(QRectF(0, 0, kSide, kSide), Qt::AlignCenter, QStringLiteral("A"));
         }},
        {"colour-line",
         [](QPainter& p) {
             for (int i = 0; i < 6; ++i)
                 p.fillRect(QRectF(2 + 3.4 * i, 10, 3.4, 5), QColor::fromHsv(30 * i, 200, 220));
         }},
        {"dots",
         [](QPainter& p) {
             p.setPen(Qt::NoPen);
             for (int i = 0; i < 16; ++i) {
                 p.setBrush(QColor::fromHsv(22 * i, 200, 210));
                 // i % 4 is the column and i / 4 the row of a 4 by 4 grid with pitch 5, so centres
                 // run from 4.5 to 19.5.
                 p.drawEllipse(QPointF(4.5 + 5 * (i % 4), 4.5 + 5 * (i / 4)), 1.6, 1.6);
             }
         }},
        {"lines",
         [](QPainter& p) {
             for (int i = 0; i < 5; ++i) {
                 p.setPen(QPen(QColor::fromHsv(50 * i, 200, 210), 2));
                 p.drawLine(QPointF(3, 4 + 4 * i), QPointF(21, 4 + 4 * i));
             }
         }},
        {"rectangles", [](QPainter& p) { rectangles(p, false); }},
        {"zoom-rectangles", [](QPainter& p) { rectangles(p, true); }},
        {"rectangle-fan", [](QPainter& p) { fan(p, false); }},
        {"curves",
         [](QPainter& p) {
             QPainterPath wave(QPointF(2, 12));
             for (int x = 2; x <= 22; ++x)
                 wave.lineTo(x, 12 - 7 * std::sin((x - 2) * 0.63));
             p.setPen(QPen(kFill, 1.8));
             p.drawPath(wave);
         }},
        {"ellipses", [](QPainter& p) { ellipses(p, false); }},
        {"zoom-ellipses", [](QPainter& p) { ellipses(p, true); }},
        {"circle-fan", [](QPainter& p) { fan(p, true); }},
    };
    return table;
}

} // namespace

QIcon toolIcon(int nr) {
    QPixmap pm(kSide, kSide);
    // The fill leaves the pixmap blank when no drawing is found.
    pm.fill(Qt::transparent);
    const ToolRow* tool = FindTool(nr);
    // A null row skips the lookup and ends up with the blank pixmap.
    const auto it = tool ? drawings().find(tool->IconKey) : drawings().end();
    if (it != drawings().end()) {
        // The painter lives only in this block, so it has finished with the pixmap before the icon
        // is made from it.
        QPainter p(&pm);
        // Most coordinates are fractional; without antialiasing they would snap to whole pixels.
        p.setRenderHint(QPainter::Antialiasing);
        it->second(p);
    }
    return QIcon(pm);
}

} // namespace pictureeditor
