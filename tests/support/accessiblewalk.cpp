/*
 * Walks a window's accessible tree through QAccessible and collects every visible object that can
 * take the focus or offers a press, toggle or menu action, recording its name, role and a label
 * for failure messages. controls() starts the recursive walk, and unnamed() filters its result for
 * controls a screen reader could not tell apart. tabCycle() moves the real keyboard focus with Tab
 * presses and reads each stop through nameOf().
 */
#include "accessiblewalk.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

namespace accessiblewalk {
namespace {

// Any one of the three actions is enough; an interface with no action interface is never
// clickable.
bool clickable(QAccessibleInterface* iface) {
    const QAccessibleActionInterface* actions = iface->actionInterface();
    if (!actions)
        return false;
    const QStringList names = actions->actionNames();
    return names.contains(QAccessibleActionInterface::pressAction()) ||
           names.contains(QAccessibleActionInterface::toggleAction()) ||
           names.contains(QAccessibleActionInterface::showMenuAction());
}

// An interface with no QObject takes its label from its ancestors, recursively, e.g. "item of
// QListView \"files\""; "?" stands in when it has no parent.
QString where(QAccessibleInterface* iface) {
    const QObject* o = iface->object();
    if (!o) {
        // An item of a view: named after its view.
        QAccessibleInterface* parent = iface->parent();
        return QStringLiteral("item of %1").arg(parent ? where(parent) : QStringLiteral("?"));
    }
    return QStringLiteral("%1 \"%2\"")
        .arg(QString::fromLatin1(o->metaObject()->className()), o->objectName());
}

void walk(QAccessibleInterface* iface, QList<Control>& found, int depth) {
    // The depth cap of 64 ends the recursion even on a very deep or looping tree.
    if (!iface || !iface->isValid() || depth > 64)
        return;
    const QAccessible::State state = iface->state();
    // An invisible object is skipped together with all its children.
    if (state.invisible)
        return;
    // Objects that are neither focusable nor clickable are not recorded, but their children are
    // still walked.
    if (state.focusable || clickable(iface))
        found.append({iface->text(QAccessible::Name), iface->role(), where(iface)});
    for (int i = 0; i < iface->childCount(); ++i)
        walk(iface->child(i), found, depth + 1);
}

} // namespace

QList<Control> controls(QWidget* window) {
    QList<Control> found;
    walk(QAccessible::queryAccessibleInterface(window), found, 0);
    return found;
}

QStringList unnamed(const QList<Control>& controls) {
    QStringList bad;
    // A name of only spaces counts as empty, and a Client or NoRole role is reported even when the
    // control has a name; the role is printed as its number.
    for (const Control& c : controls)
        if (c.name.trimmed().isEmpty() || c.role == QAccessible::Client ||
            c.role == QAccessible::NoRole)
            bad << QStringLiteral("%1 (%2): %3").arg(c.where).arg(int(c.role)).arg(c.name);
    return bad;
}

QString nameOf(QWidget* widget) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
    return iface ? iface->text(QAccessible::Name) : QString();
}

QStringList tabCycle(QWidget* window, const QString& start) {
    window->activateWindow();
    // When activation left no focus widget, the first visible, enabled widget in the focus chain
    // that takes Tab focus gets the focus.
    if (!window->focusWidget())
        for (QWidget* w = window->nextInFocusChain(); w != window; w = w->nextInFocusChain())
            if (w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus)) {
                w->setFocus(Qt::TabFocusReason);
                break;
            }
    // Lets the activation and focus change take effect before the focus widget is read.
    QApplication::processEvents();
    QWidget* const first = QApplication::focusWidget();
    QStringList stops;
    // Tab inside one control (the links of a page) is one stop.
    QWidget* at = first;
    // The 200-press budget is shared with the inner loop; a null focus widget ends the walk at
    // once.
    for (int press = 0; at && press < 200; ++press) {
        stops << nameOf(at);
        QWidget* next = at;
        // Tab is pressed again while the focus stays on the same widget, so moving among the parts
        // of one control makes one stop.
        while (next == at && press < 200) {
            QTest::keyClick(at, Qt::Key_Tab);
            next = QApplication::focusWidget();
            ++press;
        }
        // Coming back to the first widget means one full round has been made.
        if (next == first)
            break;
        at = next;
    }
    const qsizetype from = stops.indexOf(start);
    // Rotates the list so that `start` comes first, e.g. [A, B, C] with start "B" gives from 1 and
    // [B, C, A]; a name that is not found (-1) or is already first leaves the order as tabbed.
    if (from > 0)
        stops = stops.mid(from) + stops.first(from);
    return stops;
}

} // namespace accessiblewalk
