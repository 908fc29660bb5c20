#pragma once

#include <QObject>
#include <QRect>

class TImagePic;
class QWidget;

namespace picture {

// Marks the chooser's region with the keys, as a drag with the mouse does:
// the arrows move the region, Shift and the arrows make it wider, narrower,
// taller or lower (Ctrl: ten steps at a time), and Enter takes it as the
// mouse's release takes it. The first key marks a square of half the
// picture's shorter side in its middle. Without a picture the keys go on to
// the view's scroll area as before.
class KeyboardMarking : public QObject {
public:
    // Watches the keys of `view`, which shows `image`; lives as long as the view.
    KeyboardMarking(TImagePic& image, QWidget* view);

    // The region after `key` (an arrow) with `modifiers`, kept on a picture
    // of `size`; pure, for the rules to be tried on their own.
    static QRect moved(QRect region, QSize size, int key, Qt::KeyboardModifiers modifiers);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TImagePic& image_;
    QRect region_;
};

} // namespace picture
