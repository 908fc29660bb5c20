#pragma once

#include "toolkit/picturebox.h"

// The contact's picture on the card: a 112×112 box that shows the picture
// scaled down in proportion when it is larger (never enlarged), centred, and a
// placeholder of our own until a picture is loaded. Shown "transparent", the
// pixels of the colour of the picture's bottom-left pixel are left out, which
// is how round pictures look round.
class PersonPicture : public toolkit::PictureBox {
    Q_OBJECT
public:
    static constexpr int kSide = 112;

    explicit PersonPicture(QWidget* parent = nullptr);

    // Loads `file`; when it is missing or not a readable picture, false, and
    // what was shown stays.
    bool loadPicture(const QString& file);
    bool hasPicture() const { return loaded_; }

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    // Space or Enter with the focus on it opens the chooser, as a click does.
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool loaded_ = false;
};

using toolkit::withoutBottomLeftColour;

// The built-in 112×112 picture of a contact without a picture of its own.
QImage placeholderPicture();
