/*
 * Builds a tool bar from toolGroups(), with one checkable action per tool in an exclusive action
 * group and a separator between groups. Each action carries its tool number as data and has the
 * object name "tool<nr>", which toolAction looks up. A trigger emits toolChosen with that number,
 * while showChosen only checks the action.
 */
#include "editortoolbar.h"

#include "editortools.h"
#include "toolicons.h"

#include <QAction>
#include <QActionGroup>

namespace pictureeditor {

EditorToolBar::EditorToolBar(QWidget* parent)
    : QToolBar(QStringLiteral("Værktøjer"), parent), group_(new QActionGroup(this)) {
    setObjectName(QStringLiteral("toolBar"));
    setIconSize(QSize(20, 20));
    group_->setExclusive(true);
    bool first = true;
    for (const ToolGroup& g : toolGroups()) {
        // A separator goes before every group but the first.
        if (!first)
            addSeparator();
        first = false;
        for (const EditorTool& t : g.Tools) {
            QAction* a = addAction(toolIcon(t.Nr), QString::fromUtf8(t.Navn));
            a->setObjectName(QStringLiteral("tool%1").arg(t.Nr));
            a->setToolTip(QStringLiteral("%1 (%2)").arg(QString::fromUtf8(t.Navn),
                                                        QString::fromUtf8(g.Navn)));
            a->setCheckable(true);
            a->setData(t.Nr);
            group_->addAction(a);
        }
    }
    connect(group_, &QActionGroup::triggered, this,
            [this](QAction* a) { emit toolChosen(a->data().toInt()); });
}

QAction* EditorToolBar::toolAction(int nr) const {
    return findChild<QAction*>(QStringLiteral("tool%1").arg(nr));
}

void EditorToolBar::showChosen(int nr) {
    if (QAction* a = toolAction(nr))
        a->setChecked(true);
}

} // namespace pictureeditor

#include "moc_editortoolbar.cpp"
