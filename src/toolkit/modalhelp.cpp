/*
 * Sets and clears a window's transient parent so the window stays usable over a modal one.
 */
#include "modalhelp.h"

#include <QWidget>
#include <QWindow>

namespace toolkit {

void keepUsableOver(QWidget* window, QWidget* modal, bool on) {
    if (!window || !modal || !window->windowHandle() || !modal->windowHandle())
        return;
    QWindow* handle = window->windowHandle();
    if (on) {
        handle->setTransientParent(modal->windowHandle());
    } else if (handle->transientParent() == modal->windowHandle()) {
        // Reached only while the window hangs on `modal`; without a parent widget, it gets no
        // transient parent.
        QWidget* owner = window->parentWidget();
        handle->setTransientParent(owner ? owner->window()->windowHandle() : nullptr);
    }
}

} // namespace toolkit
