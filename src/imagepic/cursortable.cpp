/*
 * Draws the paint program's own 32×32 cursors from code recipes and looks them up by number or by
 * name. definitions() pairs each number with a name, a hotspot and a Glyph that paints black
 * strokes with QPainter. RegisterPaintCursors renders every glyph once through drawCursor, which
 * adds a white rim, keeps the results in a function-local list and copies them into the shared
 * hash table. Find, FindByName and MakeCursor only read that table, so they find nothing until
 * RegisterPaintCursors has run.
 */
#include "cursortable.h"

#include <QBitmap>
#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <functional>

namespace {

using Glyph = std::function<void(QPainter&)>;

// number is the key in the lookup table. An empty hotspot means (0,0), the point of the pointer
// tip.
struct CursorDef {
    int number;
    const char* name;
    QPoint hotspot;
    Glyph glyph;
};

// The pointer tip of the cursors whose hotspot is the top-left pixel.
void tip(QPainter& p) {
    // The brush is reset afterwards so that outlines the glyph draws next stay hollow.
    p.setBrush(Qt::black);
    p.drawPolygon(QPolygon({{0, 0}, {0, 9}, {3, 6}, {6, 6}}));
    p.setBrush(Qt::NoBrush);
}

// Each arm stops two pixels short of the centre, leaving the three centre pixels undrawn so the
// hotspot itself stays visible. With arm 12 at (15,15), the horizontal strokes cover 3..13 and
// 17..27.
void cross(QPainter& p, QPoint c, int arm) {
    p.drawLine(c.x() - arm, c.y(), c.x() - 2, c.y());
    p.drawLine(c.x() + 2, c.y(), c.x() + arm, c.y());
    p.drawLine(c.x(), c.y() - arm, c.x(), c.y() - 2);
    p.drawLine(c.x(), c.y() + 2, c.x(), c.y() + arm);
}

// The tip is painted first, then the glyph, both with the same painter state.
Glyph withTip(const Glyph& g) {
    return [g](QPainter& p) {
        tip(p);
        g(p);
    };
}

// The black brush is set only for the wrapped glyph and removed afterwards, so later strokes are
// not filled.
Glyph filled(const Glyph& g) {
    return [g](QPainter& p) {
        p.setBrush(Qt::black);
        g(p);
        p.setBrush(Qt::NoBrush);
    };
}

void pencil(QPainter& p) {
    p.drawPolygon(QPolygon({{10, 10}, {13, 10}, {29, 26}, {26, 29}, {10, 13}}));
}
void bucket(QPainter& p) {
    p.drawPolygon(QPolygon({{12, 8}, {24, 14}, {18, 26}, {6, 20}}));
    p.drawLine(4, 16, 4, 24);
}
void arrow(QPainter& p) {
    p.drawPolygon(QPolygon({{10, 18}, {22, 18}, {22, 13}, {30, 20}, {22, 27}, {22, 22}, {10, 22}}));
}

const QList<CursorDef>& definitions() {
    // Numbers run 4 to 39, each used once. Only the focus, bucket, info, fade and freehand-focus
    // cursors set a hotspot; every other cursor points from the tip at (0,0).
    static const QList<CursorDef> defs = {
        {4,
         "CUFOCUS",
         {15, 15},
         [](QPainter& p) {
             cross(p, {15, 15}, 12);
             // The small square frames the cross's centre gap, around the hotspot.
             p.drawRect(12, 12, 6, 6);
         }},
        {5, "CUBLYANT", {}, withTip(pencil)},
        {6, "CULINIE", {}, withTip([](QPainter& p) { p.drawLine(11, 29, 29, 11); })},
        {7, "CUREKT", {}, withTip([](QPainter& p) { p.drawRect(11, 14, 17, 12); })},
        {8, "CUELIP", {}, withTip([](QPainter& p) { p.drawEllipse(10, 13, 19, 14); })},
        {9, "CUREKTFYLD", {}, withTip(filled([](QPainter& p) { p.drawRect(11, 14, 17, 12); }))},
        {10, "CUELIPFYLD", {}, withTip(filled([](QPainter& p) { p.drawEllipse(10, 13, 19, 14); }))},
        {11, "CUPOLY", {}, withTip([](QPainter& p) {
             p.drawPolygon(QPolygon({{12, 28}, {18, 11}, {29, 19}, {22, 29}}));
         })},
        {12, "CUPOLYFYLD", {}, withTip(filled([](QPainter& p) {
             p.drawPolygon(QPolygon({{12, 28}, {18, 11}, {29, 19}, {22, 29}}));
         }))},
        {13, "CUFYLD", {4, 24}, bucket},
        {14,
         "CUFYLDTIL",
         {4, 24},
         [](QPainter& p) {
             bucket(p);
             // The surrounding frame is the only mark that sets CUFYLDTIL apart from CUFYLD.
             p.drawRect(2, 2, 28, 28);
         }},
        {15,
         "CUINFO",
         {15, 6},
         [](QPainter& p) {
             // The hotspot (15,6) is the top end of the vertical stroke.
             p.drawLine(15, 6, 15, 20);
             p.drawLine(14, 8, 14, 20);
             p.setBrush(Qt::black);
             p.drawEllipse(11, 20, 8, 8);
         }},
        {16, "CUPRIKKER", {}, withTip([](QPainter& p) {
             for (QPoint d :
                  {QPoint(12, 14), {18, 12}, {25, 16}, {14, 22}, {21, 20}, {27, 26}, {17, 28}})
                 p.drawRect(d.x(), d.y(), 1, 1);
         })},
        {17, "CUSTREGER", {}, withTip([](QPainter& p) {
             // Five slanted strokes, at y = 12, 16, 20, 24 and 28.
             for (int y = 12; y <= 28; y += 4)
                 p.drawLine(11, y, 29, y - 3);
         })},
        {18, "CUREKTANGEL", {}, withTip([](QPainter& p) {
             p.drawRect(10, 12, 12, 9);
             p.drawRect(16, 18, 13, 10);
         })},
        {19, "CUEllipse", {}, withTip([](QPainter& p) {
             p.drawEllipse(10, 11, 13, 10);
             p.drawEllipse(15, 17, 14, 12);
         })},
        {20, "CUZOOMREKT", {}, withTip([](QPainter& p) {
             for (int i = 0; i < 3; ++i)
                 p.drawRect(10 + 3 * i, 12 + 3 * i, 19 - 6 * i, 17 - 6 * i);
         })},
        {21, "CUZOOMELIP", {}, withTip([](QPainter& p) {
             for (int i = 0; i < 3; ++i)
                 p.drawEllipse(10 + 3 * i, 12 + 3 * i, 19 - 6 * i, 17 - 6 * i);
         })},
        {22, "CUFUNKTION", {}, withTip([](QPainter& p) {
             QPainterPath path({10, 20});
             path.cubicTo(14, 8, 18, 8, 20, 20);
             path.cubicTo(22, 32, 26, 32, 30, 20);
             p.drawPath(path);
         })},
        {23, "CUREKTVIFTE", {}, withTip([](QPainter& p) {
             p.drawRect(10, 12, 19, 17);
             for (int x = 10; x <= 29; x += 5)
                 p.drawLine(10, 29, x, 12);
         })},
        {24, "CUCIRKELVIFTE", {}, withTip([](QPainter& p) {
             p.drawEllipse(10, 11, 19, 19);
             // Four rays fan out from (19,20) to points on the circle.
             for (QPoint d : {QPoint(29, 20), {26, 13}, {20, 11}, {13, 13}})
                 p.drawLine(19, 20, d.x(), d.y());
         })},
        {25, "CURAMME", {}, withTip([](QPainter& p) {
             p.drawRect(10, 12, 19, 17);
             p.drawRect(13, 15, 13, 11);
         })},
        {26, "CUELIPLINIE", {}, withTip([](QPainter& p) {
             p.drawEllipse(10, 12, 19, 15);
             p.drawLine(10, 29, 29, 29);
         })},
        {27, "CURAMMEFYLD", {}, withTip([](QPainter& p) {
             p.drawRect(10, 12, 19, 17);
             // Only the inner rectangle is filled; the outer one was drawn hollow before the brush
             // was set.
             p.setBrush(Qt::black);
             p.drawRect(13, 15, 13, 11);
         })},
        {28, "CURREKT", {}, withTip([](QPainter& p) { p.drawRoundedRect(10, 13, 19, 14, 4, 4); })},
        {29, "CURREKTFYLD", {}, withTip(filled([](QPainter& p) {
             p.drawRoundedRect(10, 13, 19, 14, 4, 4);
         }))},
        {30, "CUTEKST", {}, withTip([](QPainter& p) {
             p.drawLine(12, 29, 19, 11);
             p.drawLine(19, 11, 26, 29);
             p.drawLine(15, 22, 23, 22);
         })},
        {31, "CUSPRAY", {}, withTip([](QPainter& p) {
             p.drawRect(18, 16, 8, 13);
             p.drawRect(20, 12, 4, 4);
             for (QPoint d : {QPoint(12, 10), {15, 12}, {11, 14}, {14, 8}})
                 p.drawPoint(d);
         })},
        {32, "CUKTEKST", {}, withTip([](QPainter& p) {
             p.drawLine(11, 12, 29, 12);
             p.drawLine(20, 12, 20, 29);
         })},
        {33, "CUFADESTREG", {}, withTip([](QPainter& p) {
             p.drawLine(10, 20, 29, 20);
             // Short dashes start at x = 10, 16, 22 and 28, above the main line.
             for (int x = 10; x < 29; x += 6)
                 p.drawLine(x, 17, x + 3, 17);
         })},
        {34, "CUPIL", {}, withTip(arrow)},
        {35, "CUPILFYLD", {}, withTip(filled(arrow))},
        {36, "CUVARRAMME", {}, withTip([](QPainter& p) {
             p.drawRect(10, 12, 19, 17);
             p.drawRect(11, 13, 17, 15);
             p.drawRect(12, 14, 15, 13);
         })},
        {37,
         "CUFADE50",
         {15, 13},
         [](QPainter& p) {
             cross(p, {15, 13}, 10);
             p.drawRect(18, 18, 10, 10);
             p.setBrush(Qt::black);
             // The left half of the square is filled black, next to its hollow right half.
             p.drawRect(18, 18, 5, 10);
         }},
        {38,
         "CUFHFOCUS",
         {3, 3},
         [](QPainter& p) {
             // With arm 3 each arm is a two-pixel tick (for example x 0..1 and 5..6 on row 3),
             // marking the hotspot at (3,3) in the corner.
             cross(p, {3, 3}, 3);
             QPainterPath path({10, 18});
             path.cubicTo(10, 6, 30, 8, 28, 20);
             path.cubicTo(26, 30, 12, 30, 10, 18);
             p.drawPath(path);
         }},
        {39,
         "CUREDBLYANT",
         {},
         [](QPainter& p) {
             // This cursor has no wrapper; the tip is drawn directly, then the pencil and a small
             // square.
             tip(p);
             pencil(p);
             p.drawRect(24, 8, 6, 6);
         }},
    };
    return defs;
}

// Black strokes get a one-pixel white rim so the cursor shows on any picture.
QImage drawCursor(const Glyph& glyph) {
    // The picture starts fully transparent, so any pixel with alpha above zero counts as ink.
    QImage img(32, 32, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing, false);
        // Pen width 0 is a cosmetic one-pixel pen, and aliased drawing keeps strokes hard-edged.
        p.setPen(QPen(Qt::black, 0));
        glyph(p);
    }
    // The rim is written into a copy, so newly white pixels in out never count as ink when img is
    // tested.
    QImage out = img.copy();
    // Positions outside the 32×32 picture count as uninked, so edge pixels need no special case.
    auto inked = [&img](int x, int y) {
        return img.rect().contains(x, y) &&
               qAlpha(reinterpret_cast<const QRgb*>(img.constScanLine(y))[x]) != 0;
    };
    for (int y = 0; y < 32; ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < 32; ++x) {
            if (inked(x, y))
                continue;
            // d walks the 3×3 neighbourhood row by row (d=0 is (x-1,y-1), d=5 is (x+1,y)); d=4 is
            // the pixel itself. Any inked neighbour makes an empty pixel opaque white.
            for (int d = 0; d < 9; ++d)
                if (d != 4 && inked(x + d % 3 - 1, y + d / 3 - 1))
                    line[x] = qRgba(255, 255, 255, 255);
        }
    }
    return out;
}

QHash<int, CursorPicture>& table() {
    // Filled only by RegisterPaintCursors; lookups before it find nothing.
    static QHash<int, CursorPicture> t;
    return t;
}

} // namespace

namespace cursortable {

void RegisterPaintCursors() {
    // The glyphs are rendered once; a later call skips drawing and inserts the same pictures again
    // under their numbers.
    static QList<CursorPicture> drawn;
    if (drawn.isEmpty())
        for (const CursorDef& d : definitions())
            drawn.append({d.number, QString::fromLatin1(d.name), d.hotspot, drawCursor(d.glyph)});
    for (const CursorPicture& c : drawn)
        table().insert(c.Number, c);
}

const CursorPicture* Find(int number) {
    // The pointer refers to the value stored in the table.
    const auto it = table().constFind(number);
    return it == table().constEnd() ? nullptr : &*it;
}

const CursorPicture* FindByName(const QString& name) {
    // Linear scan, ignoring case, so "CUELLIPSE" finds "CUEllipse".
    for (const CursorPicture& c : table())
        if (c.Name.compare(name, Qt::CaseInsensitive) == 0)
            return &c;
    return nullptr;
}

QCursor MakeCursor(int number) {
    const CursorPicture* c = Find(number);
    // An unknown number falls back to the standard arrow.
    if (!c)
        return QCursor(Qt::ArrowCursor);
    // The hotspot comes from the cursor's definition, (0,0) unless set.
    return QCursor(QPixmap::fromImage(c->Picture), c->Hotspot.x(), c->Hotspot.y());
}

} // namespace cursortable
