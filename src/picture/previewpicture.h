#pragma once

#include <QImage>
#include <QPixmap>
#include <QWidget>

// The chooser's preview of the finished picture (`firstBil`): a 112x112 box
// showing the picture centred, scaled down in proportion when larger. Shown
// transparent, the colour of the picture's bottom-left pixel is not drawn,
// exactly as the card will show it.
class PreviewPicture : public QWidget {
    Q_OBJECT
public:
    static constexpr int kSide = 112;

    explicit PreviewPicture(QWidget* parent = nullptr);

    // The picture as it will be saved (not made transparent).
    const QImage& picture() const { return picture_; }
    void setPicture(const QImage& picture);
    void clear() { setPicture(QImage()); }

    bool isTransparent() const { return transparent_; }
    void setTransparent(bool transparent);

    // What the box draws.
    const QPixmap& shown() const { return shown_; }

    QSize sizeHint() const override { return {kSide, kSide}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void updateShown();

    QImage picture_;
    QPixmap shown_;
    bool transparent_ = false;
};
