/*
 * Adds the Flyt menu: arrow-key commands that move the marking or the latest figure, Enter to
 * place what was moved, a command without a key that cancels the move, and Shift+arrow commands
 * that move the whole picture. Every command that has a key is taken off the window and put on the
 * scroller, so its shortcut fires only in the picture area.
 */
#include "editormenus.h"
#include "imagepic/imagepic.h"
#include "imagepic/imagepicscroller.h"
#include "toolkit/action.h"

#include <QMainWindow>
#include <QMenuBar>

namespace pictureeditor {
namespace {

struct Direction {
    const char* name;
    const char* caption;
    Qt::Key key;
    TFlytRetning retning;
};

const Direction kDirections[] = {
    {"Venstre", "Flyt til venstre", Qt::Key_Left, frLeft},
    {"Hoejre", "Flyt til højre", Qt::Key_Right, frRight},
    {"Op", "Flyt op", Qt::Key_Up, frUp},
    {"Ned", "Flyt ned", Qt::Key_Down, frDown},
};

// The arrow keys belong to the picture area: in a number field or a text
// they move the cursor.
void toPictureArea(const EditorContext& c, QAction* a) {
    // With this context the shortcut fires only while the scroller or one of its children has
    // focus.
    a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    c.window->removeAction(a);
    c.scroller->addAction(a);
}

} // namespace

void addMoveMenu(const EditorContext& c) {
    QMenu* m = c.window->menuBar()->addMenu(QStringLiteral("F&lyt"));
    TImagePic& pic = c.pic;
    for (const Direction& d : kDirections) {
        // The direction is copied into the lambda, while `pic` is captured by reference, so the
        // component must outlive the menu's actions.
        const TFlytRetning r = d.retning;
        // Action names join "aFlyt" and the direction, for example "aFlytVenstre".
        toPictureArea(c, c.command(m, (QByteArray("aFlyt") + d.name).constData(),
                                   QString::fromUtf8(d.caption),
                                   QStringLiteral("Flyt markeringen eller den seneste figur med "
                                                  "piletasternes skridt"),
                                   QKeySequence(d.key), [&pic, r] { pic.Flyt(r); }));
    }
    toPictureArea(c, c.command(m, "aPlacer", QStringLiteral("Placér"),
                               QStringLiteral("Sæt det flyttede fast her: Enter"),
                               QKeySequence(Qt::Key_Return), [&pic] {
                                   pic.MoveRtoFocusR();
                                   pic.ResetMove();
                               }));
    c.command(m, "aAnnullerFlytning", QStringLiteral("Annullér flytningen"),
              QStringLiteral("Læg det flyttede tilbage, hvor det var"), QKeySequence(),
              [&pic] { pic.AnnullerFlytning(); });
    m->addSeparator();
    for (const Direction& d : kDirections) {
        const TFlytRetning r = d.retning;
        toPictureArea(
            c, c.command(m, (QByteArray("aFlytBillede") + d.name).constData(),
                         QStringLiteral("Hele billedet: ") + QString::fromUtf8(d.caption).toLower(),
                         QStringLiteral("Flyt hele billedet inden for rammen"),
                         QKeySequence(Qt::SHIFT | d.key), [&pic, r] { pic.FlytBillede(r); }));
    }
}

} // namespace pictureeditor
