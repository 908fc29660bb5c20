#pragma once

#include <QToolBar>

class QActionGroup;

namespace pictureeditor {

// The tool bar: every tool of the editor's table, group by group, one of
// them chosen at a time. Each tool's action is named "tool<nr>".
class EditorToolBar : public QToolBar {
    Q_OBJECT
public:
    explicit EditorToolBar(QWidget* parent = nullptr);

    QAction* toolAction(int nr) const;
    // Marks tool `nr` as chosen without reporting it.
    void showChosen(int nr);

signals:
    void toolChosen(int nr);

private:
    QActionGroup* group_;
};

} // namespace pictureeditor
