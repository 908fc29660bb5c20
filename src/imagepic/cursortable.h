#pragma once

#include <QCursor>
#include <QImage>
#include <QPoint>
#include <QString>

// The application's table of numbered cursors. Each paint component registers
// its 36 tool cursors here when it is made; a view turns a number into a
// QCursor. Pictures are 32 x 32, two colours.
struct CursorPicture {
    int Number = 0;
    QString Name;
    QPoint Hotspot;
    QImage Picture; // ARGB32: black, white or transparent pixels
};

namespace cursortable {

// Registers (again) the paint component's cursors under their numbers.
void RegisterPaintCursors();
// nullptr when nothing is registered under `number`.
const CursorPicture* Find(int number);
// Looked up without regard to case.
const CursorPicture* FindByName(const QString& name);
// The registered cursor, or the arrow for an unknown number (0 is the default cursor).
QCursor MakeCursor(int number);

} // namespace cursortable
