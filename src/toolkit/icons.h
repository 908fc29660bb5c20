#pragma once

#include <QIcon>

namespace toolkit {

// The pictures of the program's buttons. Each comes from the desktop's icon
// theme where one fits, else from a drawing of our own, so a bare machine
// shows a picture on every button too.
enum class Icon {
    Insert,
    Rename,
    Update,
    Delete,
    Sort,
    Up,
    Down,
    Info,
    Options,
    CloseOne,
    CloseAll,
    Favorite,
    Family,
    Others,
    Save,
    Expand,
    Collapse,
    Question,
};

QIcon icon(Icon which);

// The program's own window icon.
QIcon programIcon();

} // namespace toolkit
