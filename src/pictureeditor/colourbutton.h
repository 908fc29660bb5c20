#pragma once

#include "imagepic/colorref.h"

#include <QToolButton>
#include <functional>
#include <optional>

namespace pictureeditor {

// Asks the user for a colour starting from `initial`; nothing when cancelled.
// The colour dialog unless a test puts its own answer here.
using ColourQuestion = std::function<std::optional<TColor>(TColor initial, const QString& title)>;
ColourQuestion& askColour();

// A button that shows a colour and lets the user choose another in the
// colour dialog.
class ColourButton : public QToolButton {
    Q_OBJECT
public:
    ColourButton(const QString& title, QWidget* parent = nullptr);

    TColor colour() const { return colour_; }
    // Shows `c` without reporting it.
    void setColour(TColor c);

signals:
    void colourChosen(TColor c);

private:
    QString title_;
    TColor colour_ = kBlack;
};

// A square picture of the colour `c`, `side` pixels, with a dark border.
QIcon swatchIcon(TColor c, int side);

} // namespace pictureeditor
