#pragma once

#include <QWidget>

class ImagePicScroller;
class ImagePicView;
class QCheckBox;
class QLabel;
class QMenu;
class QScrollArea;
class QStatusBar;
class QToolButton;
class TImagePic;
namespace toolkit {
class PictureBox;
}

// The controls of the picture chooser and their places; the form gives them
// their commands.
//
//   +-- 165 px ---------+--------------------------------------+
//   | [i] [x] Rundt     |                                      |
//   |     +-------+     |   scroll area with the paint view    |
//   |     |firstBil     |                                      |
//   |     +-------+     |                                      |
//   | Indsæt billede    |                                      |
//   |  [Hent]           |                                      |
//   |  [Vælg alt][Frem] |                                      |
//   |  [Rediger billede]|                                      |
//   | Indsæt figur      |                                      |
//   |  [col v][Fremstil]|                                      |
//   +-------------------+--------------------------------------+
//   | X: | Y: | message        | 25 % [Tilpas] [1:1] [Gem billede og luk]|
class BilPage : public QWidget {
    Q_OBJECT
public:
    static constexpr int kLeftColumnWidth = 165;

    explicit BilPage(QWidget* parent = nullptr);

    // Shows `image` in the scroll area, in a new view; the old view goes.
    void setImage(TImagePic* image);

    QToolButton* infHisBut;
    QCheckBox* circleCheck;
    toolkit::PictureBox* firstBil;
    QToolButton* hentButton;
    QToolButton* selButton;
    QToolButton* tilpasButton;
    QToolButton* redigerButton;
    QToolButton* colButton;
    QToolButton* farveButton;
    QMenu* ddFarver;
    ImagePicScroller* ScrollBox;
    ImagePicView* Image = nullptr;
    QStatusBar* infoBar;
    QLabel* panels[3];
    QLabel* zoomLabel;
    QToolButton* fitButton;
    QToolButton* actualSizeButton;
    QToolButton* gemButton;

private:
    void createControls();
    void buildColourMenu();
    QWidget* leftColumn();
    QWidget* bottomBar();
    void createZoomControls();
    void showZoom(double zoom, bool fitted);
};
