#pragma once

#include <QIcon>
#include <QList>

namespace info {

// The help window's pictures, by index: 0 a topic group, 1 welcome, 2 shortcut
// keys, 3 options, 4 list types, 5 expand all, 6 collapse all, 7 insert a
// contact, 8 rename a contact, 9 update a contact, 10 insert a picture.
QList<QIcon> strukturList();

} // namespace info
