#pragma once

#include "imagepic.h"

#include <QWidget>

// The window of a paint control: shows the control's screen surface, hands
// it presses, moves and releases with the button and Shift/Ctrl, and shows
// the tool's cursor. It draws nothing of its own.
class ImagePicView : public QWidget, private SurfaceObserver {
    Q_OBJECT
public:
    explicit ImagePicView(TImagePic* control, QWidget* parent = nullptr);
    ~ImagePicView() override;
    TImagePic* control() const { return control_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void SurfaceChanged(const QRect& area) override;
    void ControlResized(QSize size) override;
    void CursorChanged(int cursorNr) override;

    TImagePic* control_;
};
