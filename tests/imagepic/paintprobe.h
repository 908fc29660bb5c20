/*
 * Makes the image control's protected steps public so tests can call them directly. The
 * using-declarations lift base-class methods, and the wrappers expose internal state. show and
 * drag drive the control the way a user would.
 */
#pragma once

#include "imagepic/imagepic.h"
#include "pictures.h"

#include <QImage>

// The control with the steps a test drives directly opened up.
class PaintProbe : public TImagePic {
public:
    using TImageEdit::FriCopy;
    using TImageFocus::OnTimer;
    using TImageMetoder::PolyXY;
    using TImagePreEdit::Transfer;
    using TMetaImage::MakeMeta;
    using TMetaImage::MakeMetaEdit;
    using TMetaImage::NewMeta;
    Bitmap& meta() { return Meta(); }
    void setTempEllipse(bool on) { SetTempEllipse(on); }
    PolyList& points() { return Points().List; }
    bool friFocusOff() const { return FriFocusStopped(); }
    int stroke() const { return StrokeRunning(); }
    TColor metaTransFarve() const { return MetaKey(); }

    // A picture the control shows at its own size.
    void show(const QImage& picture) {
        SetAutoDim(true);
        SetPicture(picture);
        Update();
    }
    void drag(QPoint from, QPoint to, Qt::MouseButton button = Qt::LeftButton) {
        // Press, one move and release: the move goes straight to the end point, so the control
        // sees no positions in between.
        MouseDown(button, Qt::NoModifier, from.x(), from.y());
        MouseMove(Qt::NoModifier, to.x(), to.y());
        MouseUp(button, Qt::NoModifier, to.x(), to.y());
    }
};
