#pragma once

#include "imagepic/colorref.h"

#include <QToolButton>

namespace pictureeditor {

class EditorDialogs;

// A button that shows a colour and lets the user choose another in the
// colour dialog of `dialogs`.
class ColourButton : public QToolButton {
    Q_OBJECT
public:
    ColourButton(const QString& title, EditorDialogs& dialogs, QWidget* parent = nullptr);

    TColor colour() const { return colour_; }
    // Shows `c` without reporting it.
    void setColour(TColor c);

signals:
    void colourChosen(TColor c);

private:
    QString title_;
    EditorDialogs& dialogs_;
    TColor colour_ = kBlack;
};

// A square picture of the colour `c`, `side` pixels, with a dark border.
QIcon swatchIcon(TColor c, int side);

} // namespace pictureeditor
