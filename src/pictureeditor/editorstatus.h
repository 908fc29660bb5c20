#pragma once

#include "imagepic/colorref.h"

#include <QObject>

class QLabel;
class QPushButton;
class QStatusBar;
class TImagePic;

namespace pictureeditor {

// The editor's status bar: the mouse position over the picture, the colour
// of the pixel under it, the picture's size and the zoom; at the right the
// buttons "OK" and "Annuller".
class EditorStatus : public QObject {
    Q_OBJECT
public:
    EditorStatus(QStatusBar* bar, TImagePic& pic);

    // The position and the colour of the picture there; outside the picture
    // both are cleared.
    void showPosition(int x, int y);
    void showSize();
    void showZoom(double zoom, bool fitted);

    QLabel* position;
    QLabel* colour;
    QLabel* size;
    QLabel* zoom;
    QPushButton* okButton;
    QPushButton* cancelButton;

private:
    TImagePic& pic_;
};

// "R, G, B" of a colour, as the status bar shows it.
QString colourText(TColor c);

} // namespace pictureeditor
