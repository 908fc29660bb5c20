#pragma once

#include "imagepic/colorref.h"

#include <QWidget>

class QLabel;
class TImagePic;

namespace pictureeditor {

class ColourButton;
class EditorDialogs;

// The pen and brush colours of the paint component: two buttons that open
// the colour dialog, a button that exchanges them, and a palette where the
// left button chooses the pen colour and the right button the brush colour,
// as a right-button stroke exchanges them. The colours the chosen tool
// paints with are marked, and a line says which they are.
class ColourBar : public QWidget {
    Q_OBJECT
public:
    ColourBar(TImagePic& pic, EditorDialogs& dialogs, QWidget* parent = nullptr);

    void setPenColour(TColor c);
    void setBrushColour(TColor c);
    void exchange();
    // Shows the component's colours again (after it changed them itself).
    void refresh();
    // Marks the colours tool `nr` paints with.
    void showTool(int nr);

    ColourButton* penButton;
    ColourButton* brushButton;
    QLabel* usesLabel;

    // The palette's colours, in the order shown.
    static const QList<TColor>& palette();

private:
    QWidget* paletteGrid();

    TImagePic& pic_;
};

} // namespace pictureeditor
