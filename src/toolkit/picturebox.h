#pragma once

#include <QImage>
#include <QPixmap>
#include <QWidget>

namespace toolkit {

// A square box that shows a picture centred, scaled down in proportion when it
// is larger (never enlarged). Shown "transparent", the pixels of the colour of
// the picture's bottom-left pixel are left out, which is how round pictures
// look round.
class PictureBox : public QWidget {
    Q_OBJECT
public:
    PictureBox(int side, bool transparent, QWidget* parent = nullptr);

    // The picture as given (not made transparent).
    const QImage& picture() const { return picture_; }
    void setPicture(const QImage& picture);

    bool isTransparent() const { return transparent_; }
    void setTransparent(bool transparent);

    // What the box draws, after the transparency and the scaling.
    const QPixmap& shown() const { return shown_; }

    QSize sizeHint() const override { return {side_, side_}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void updateShown();

    int side_;
    QImage picture_;
    QPixmap shown_;
    bool transparent_;
};

// `image` with every pixel of the colour of its bottom-left pixel made fully
// transparent (the colour compared without alpha). Works on scanlines.
QImage withoutBottomLeftColour(QImage image);

} // namespace toolkit
