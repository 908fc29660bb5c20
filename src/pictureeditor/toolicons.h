#pragma once

#include <QIcon>

namespace pictureeditor {

// The tool bar picture of tool `nr`, drawn by our own code (24 x 24), so
// every tool has its picture on any desktop.
QIcon toolIcon(int nr);

} // namespace pictureeditor
