/*
 * Turns the application-wide wait cursor on or off; Qt stacks override cursors, so each
 * setBusy(true) needs one setBusy(false), and with no GUI application nothing is done.
 */
#include "busycursor.h"

#include <QCursor>
#include <QGuiApplication>

namespace toolkit {

void setBusy(bool busy) {
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return;
    if (busy)
        QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    else
        QGuiApplication::restoreOverrideCursor();
}

} // namespace toolkit
