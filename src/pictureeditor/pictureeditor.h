#pragma once

#include "editorcontext.h"

#include <QImage>
#include <QMainWindow>
#include <memory>

class ImagePicScroller;
class ImagePicView;
class QEventLoop;
class QLabel;
class TImagePic;
class TTekstX;
namespace info {
class Tinfoform;
}

namespace pictureeditor {

class ColourBar;
class EditorStatus;
class EditorToolBar;
class EditorUndo;
class SettingsPanel;

// The picture editor "Rediger billede": the paint component in a window of
// its own, with every tool in the tool bar, the chosen tool's settings
// beside the picture, the colours below it and the picture and colour
// operations in the menus. It works on a copy; "OK" ends it with the edited
// picture, "Annuller" (or Esc, or closing the window) leaves the original
// alone once the user agrees to discard what was changed. "Fortryd" and
// "Gendan" walk the editor's own history of many steps.
class PictureEditor : public QMainWindow {
    Q_OBJECT
public:
    // `dialogs` shows the editor's messages; `editorDialogs` asks for files,
    // parameters and colours. Both outlive the editor.
    PictureEditor(const QImage& picture, info::Dialogs& dialogs, EditorDialogs& editorDialogs,
                  QWidget* parent = nullptr);
    ~PictureEditor() override;

    // Shows the editor modally; true when it ended with "OK".
    bool exec();
    // The picture as it stands in the editor.
    QImage picture() const;

    TImagePic& pic() const { return *pic_; }
    ImagePicView* view() const;
    ImagePicScroller* scroller() const { return scroller_; }
    EditorToolBar* toolBar() const { return tools_; }
    ColourBar* colourBar() const { return colours_; }
    SettingsPanel* settings() const { return settings_; }
    EditorStatus* status() const { return status_; }

    // The window "Hjælp" (F1) opens at the page "Rediger billede"; none
    // until one is set.
    void setHelpWindow(info::Tinfoform* help) { help_ = help; }

    // Chooses tool `nr` as the tool bar does.
    void chooseTool(int nr);
    // Ends the editor: with the edited picture (OK) or without; without,
    // after changes, only when the user agrees to discard them.
    void finish(bool ok);

signals:
    void finished(bool ok);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void createView();
    void createPanels();
    void createMenus();
    // Shows the component's settings and colours again.
    void refreshPanels();
    void strokeEnded(bool changed);
    void showHelp();

    TImagePic* pic_;
    TTekstX* tekst_;
    EditorUndo* undo_;
    ImagePicScroller* scroller_;
    EditorToolBar* tools_;
    ColourBar* colours_;
    SettingsPanel* settings_;
    EditorStatus* status_;
    EditorContext context_;
    info::Tinfoform* help_ = nullptr;
    QEventLoop* loop_ = nullptr;
    bool accepted_ = false;
    bool finishing_ = false;
};

} // namespace pictureeditor
