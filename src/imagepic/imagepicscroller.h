#pragma once

#include <QScrollArea>
#include <QTimer>

class ImagePicView;

// The scroll area around a paint view, with the view's zoom in a person's
// hands: fitted to the area (never enlarged) or a chosen zoom, Ctrl + wheel
// zooming about the mouse, and a drag near or past an edge scrolling on.
class ImagePicScroller : public QScrollArea {
    Q_OBJECT
public:
    explicit ImagePicScroller(QWidget* parent = nullptr);

    // Shows `view` (the old one goes) and fits it when fitting is on.
    void setView(ImagePicView* view);
    ImagePicView* view() const { return view_; }
    bool fitted() const { return fitted_; }

    // Each zoom step multiplies or divides by this factor.
    static constexpr double kStep = 1.25;

    // The zoom as the status bars show it ("Zoom: 125 %", "Tilpasset: 40 %").
    static QString zoomText(double zoom, bool fitted);

public slots:
    void fitToArea();
    void showActualSize();
    void zoomIn();
    void zoomOut();

signals:
    void zoomChanged(double zoom, bool fitted);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Sets the zoom keeping the picture point under `anchor` (viewport
    // coordinates) where it is.
    void zoomAbout(double zoom, QPoint anchor);
    void refit();
    void scrollTowardsMouse();

    ImagePicView* view_ = nullptr;
    bool fitted_ = true;
    QTimer edgeTimer_;
    Qt::MouseButtons dragButtons_;
    Qt::KeyboardModifiers dragModifiers_;
};
