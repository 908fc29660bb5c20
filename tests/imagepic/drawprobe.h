#pragma once

#include "asciipicture.h"
#include "paintprobe.h"

#include <QTest>

constexpr TColor kRed = 0x0000FF;

// The control drawing on a small white picture with a black pen and a red brush.
struct DrawProbe : PaintProbe {
    explicit DrawProbe(int w = 8, int h = 6) {
        SetFocusType(ftNormal);
        show(ascii::Picture(QStringList(h, QString(w, '.'))));
        SetBrushColor(kRed);
    }
    void press(QPoint p, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        MouseDown(Qt::LeftButton, mods, p.x(), p.y());
    }
    void release(QPoint p) { MouseUp(Qt::LeftButton, Qt::NoModifier, p.x(), p.y()); }
    // Drags with `tool`, by way of a detour the rubber band must erase.
    void dragWith(int tool, QPoint from, QPoint to, Qt::MouseButton b = Qt::LeftButton,
                  Qt::KeyboardModifiers mods = Qt::NoModifier) {
        SetToolNr(tool);
        MouseDown(b, mods, from.x(), from.y());
        MouseMove(mods, (from.x() + to.x()) / 2, to.y());
        MouseMove(mods, to.x(), to.y());
        MouseUp(b, mods, to.x(), to.y());
    }
};

// The same figure on the picture, the screen and the drawn-object bitmap
// (whose background is its transparent colour, `metaBackground`).
inline void verifyEverywhere(DrawProbe& p, const QStringList& rows, QChar metaBackground = '.') {
    QVERIFY_PICTURE(p.Picture().Image(), QPoint(0, 0), rows);
    QVERIFY_PICTURE(p.Surface(), QPoint(0, 0), rows);
    QStringList meta = rows;
    for (QString& r : meta)
        r.replace('.', metaBackground);
    QVERIFY_PICTURE(p.meta().Image(), QPoint(0, 0), meta);
}
