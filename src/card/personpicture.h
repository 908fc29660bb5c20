#pragma once

#include <QImage>
#include <QPixmap>
#include <QWidget>

// The contact's picture on the card: a 112×112 box that shows the picture
// scaled down in proportion when it is larger (never enlarged), centred, and a
// placeholder of our own until a picture is loaded. Shown "transparent", the
// pixels of the colour of the picture's bottom-left pixel are left out, which
// is how round pictures look round.
class PersonPicture : public QWidget {
    Q_OBJECT
public:
    static constexpr int kSide = 112;

    explicit PersonPicture(QWidget* parent = nullptr);

    // Loads `file`; when it is missing or not a readable picture, false, and
    // what was shown stays.
    bool loadPicture(const QString& file);
    bool hasPicture() const { return loaded_; }

    void setTransparent(bool transparent);
    bool isTransparent() const { return transparent_; }

    // What the box draws, after the transparency and the scaling.
    const QPixmap& shown() const { return shown_; }

    QSize sizeHint() const override { return {kSide, kSide}; }

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void updateShown();

    QImage source_;
    QPixmap shown_;
    bool loaded_ = false;
    bool transparent_ = true;
};

// `image` with every pixel of the colour of its bottom-left pixel made fully
// transparent (the colour compared without alpha). Works on scanlines.
QImage withoutBottomLeftColour(QImage image);

// The built-in 112×112 picture of a contact without a picture of its own.
QImage placeholderPicture();
