/*
 * Adds the view menu with four commands on the picture scroller: fit to the window, actual size,
 * zoom in and zoom out. Zoom in and out each get the main and keypad keys, and they are moved from
 * the window to the scroller with a widget-with-children context, so + and - trigger them only
 * while focus is in the picture area. Ctrl+0 and Ctrl+1 stay on the window.
 */
#include "editormenus.h"
#include "imagepic/imagepicscroller.h"
#include "toolkit/action.h"

#include <QMainWindow>
#include <QMenuBar>

namespace pictureeditor {

void addViewMenu(const EditorContext& c) {
    QMenu* m = c.window->menuBar()->addMenu(QStringLiteral("&Vis"));
    ImagePicScroller* s = c.scroller;
    c.command(m, "aTilpas", QStringLiteral("Tilpas til vinduet"),
              QStringLiteral("Vis hele billedet i feltet: Ctrl+0"),
              QKeySequence(Qt::CTRL | Qt::Key_0), [s] { s->fitToArea(); });
    c.command(m, "aEnTilEn", QStringLiteral("Faktisk størrelse (1:1)"),
              QStringLiteral("Vis billedet punkt for punkt: Ctrl+1"),
              QKeySequence(Qt::CTRL | Qt::Key_1), [s] { s->showActualSize(); });
    auto* in =
        c.command(m, "aZoomInd", QStringLiteral("Zoom ind"), QStringLiteral("Forstør visningen: +"),
                  QKeySequence(Qt::Key_Plus), [s] { s->zoomIn(); });
    auto* out =
        c.command(m, "aZoomUd", QStringLiteral("Zoom ud"), QStringLiteral("Formindsk visningen: -"),
                  QKeySequence(Qt::Key_Minus), [s] { s->zoomOut(); });
    // Plain + and - belong to the picture area: in a number field they type.
    in->setShortcuts({QKeySequence(Qt::Key_Plus), QKeySequence(Qt::KeypadModifier | Qt::Key_Plus)});
    out->setShortcuts(
        {QKeySequence(Qt::Key_Minus), QKeySequence(Qt::KeypadModifier | Qt::Key_Minus)});
    for (QAction* a : {in, out}) {
        // With this context a shortcut fires only when focus is in the widget holding the action
        // or one of its children.
        a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        // Taking the action off the window and adding it to the scroller makes the scroller that
        // widget, so a focused number field elsewhere gets the key.
        c.window->removeAction(a);
        s->addAction(a);
    }
}

} // namespace pictureeditor
