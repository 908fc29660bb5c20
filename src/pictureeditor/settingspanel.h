#pragma once

#include <QWidget>

class QLabel;
class QStackedWidget;
class TImagePic;

namespace pictureeditor {

class EditorDialogs;
class SettingsForm;

// The side panel: the settings of the chosen tool's group on top, the
// settings every tool shares below.
class SettingsPanel : public QWidget {
    Q_OBJECT
public:
    SettingsPanel(TImagePic& pic, EditorDialogs& dialogs, QWidget* parent = nullptr);

    // Shows the page of tool `nr`'s group.
    void showTool(int nr);
    // Shows the component's values again.
    void refresh();
    // The page shown now.
    SettingsForm* currentPage() const;

private:
    QLabel* title_;
    QStackedWidget* pages_;
    SettingsForm* common_;
};

} // namespace pictureeditor
