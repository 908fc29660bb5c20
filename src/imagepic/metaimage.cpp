/*
 * Owns the drawn-object bitmap. NewMeta starts a figure of the picture's size and picks its
 * transparent colour. MakeMeta and MakeMetaEdit merge it into the picture under the colour rule,
 * optionally cut to an ellipse, and copy the changed part to the screen. PendingMeta records which
 * of the bitmap's pixels are real, and it settles them before the whole bitmap is handed out.
 */
#include "metaimage.h"

#include "imagepic/objects/metamerge.h"
#include "imagepic/tools/tooltable.h"

TMetaImage::TMetaImage(QObject* AOwner) : TImagePreEdit(AOwner), MetaBitmap(new Bitmap) {}

TMetaImage::~TMetaImage() = default;

void TMetaImage::MetaCanvas() {
    applyPenAndBrush(MetaBitmap->canvas());
}

TColor TMetaImage::toolTransFarve() const {
    const ToolRow* tool = FindTool(ToolNr());
    // A tool missing from the table counts as Keep, so the current MetaTransFarve stays.
    switch (tool ? tool->Trans : TransRule::Keep) {
    case TransRule::Pen:
        // The pen rule asks for a colour unlike the pen's; the pen's colour is passed for both
        // arguments.
        return GetTransCol2(PenColor(), PenColor());
    case TransRule::PenAndBrush:
        return GetTransCol2(PenColor(), BrushColor());
    case TransRule::FrameColours:
        return GetTransCol4(PenColor(), BrushColor(), RamFarveLys(), RamFarveSkygge());
    default:
        return MetaTransFarve;
    }
}

// The last figure's pixels are used again when nothing else holds them:
// fresh memory the size of a photo costs more page faults than writing it.
// They are written only as the figure needs them (PendingMeta).
void TMetaImage::NewMeta(bool NewTrans) {
    MetaTransFarve = NewTrans ? toolTransFarve() : TransFarve();
    const QSize size = Picture().Image().size();
    QImage& last = MetaBitmap->Image();
    QImage pixels;
    // The old pixels are reused only when no other image shares them and the size matches. An
    // empty picture otherwise gets a null image rather than fresh memory.
    if (last.isDetached() && last.size() == size)
        pixels = std::move(last);
    else if (!Picture().Empty())
        pixels = Bitmap::NewPixels(size.width(), size.height());
    MetaBitmap = std::make_unique<Bitmap>();
    MetaBitmap->Assign(pixels);
    // Drops the local's hold on the pixels before PendingMeta starts on the bitmap.
    pixels = QImage();
    FPending.start(*MetaBitmap, toQRgb(MetaTransFarve));
    MetaCanvas();
    ReportObjekt(true, ToolNr());
}

// The ordered working rectangle grown by the pen width, as FR.
QRect TMetaImage::grownWorkingRect(bool clampToPicture) {
    OmbytXY();
    TRect r = Work().grownBy(PenWidth()).rect();
    // Only the elliptic path clamps. Left and Top become at least 0, and Right and Bottom at most
    // the bitmap's width and height.
    if (clampToPicture) {
        r.Left = qMax(r.Left, 0);
        r.Top = qMax(r.Top, 0);
        r.Right = qMin(r.Right, MetaBitmap->Width());
        r.Bottom = qMin(r.Bottom, MetaBitmap->Height());
    }
    SetFigureRect(r);
    return r.toQRect();
}

void TMetaImage::showMerged() {
    // Only the part of FR inside the picture is copied to the screen.
    const QRect shown = FigureRect().toQRect().intersected(Picture().Image().rect());
    ScreenCanvas().CopyRect(shown, Picture().Image(), shown);
}

void TMetaImage::MakeMeta() {
    SetMetaTrans(true);
    const QRect area = grownWorkingRect(false);
    // A figure holding more than runs is settled within the area and merged as a bitmap, always
    // transparently.
    if (!FPending.onlyRuns()) {
        MergeMeta(Picture().Image(), metaFor(area), area, MetaTransFarve, true, colourRule());
        showMerged();
        return;
    }
    // The screen's rows are written as the merge leaves them.
    const QRect merged = MergeRuns(Picture().Image(), MetaBitmap->Image().size(), FPending.runs(),
                                   area, MetaTransFarve, colourRule(), &SurfacePixels());
    // When the merge covered the whole area on the picture, MergeRuns has already written the
    // screen rows and they only need flagging. Otherwise FR is copied.
    if (merged == area.intersected(Picture().Image().rect()))
        ScreenCanvas().Changed(merged);
    else
        showMerged();
}

const QImage& TMetaImage::metaFor(const QRect& area) {
    // Makes the bitmap's pixels inside the area real before the merge reads them.
    FPending.prepare(area);
    return MetaBitmap->Image();
}

void TMetaImage::MakeMetaEdit() {
    OmbytXY();
    const ToolRow* tool = FindTool(ToolNr());
    // The clip applies only with TempEllipse on, and when the tool allows it or is missing from
    // the table.
    if (TempEllipse && (!tool || tool->EllipseClip))
        MakeMetaEllipse();
    else {
        const QRect area = grownWorkingRect(false);
        // Unlike MakeMeta, transparency follows the current MetaTrans setting.
        MergeMeta(Picture().Image(), metaFor(area), area, MetaTransFarve, MetaTrans(),
                  colourRule());
    }
    showMerged();
}

void TMetaImage::MakeMetaEllipse() {
    OmbytXY();
    // The ellipse uses the ordered rectangle before it grows by the pen width, while the merged
    // area is the grown rectangle clamped to the bitmap.
    const TRect ellipse = Work().rect();
    const QRect area = grownWorkingRect(true);
    // Meta() settles the whole bitmap, because the clip writes every row.
    ClipToEllipse(Meta().Image(), ellipse, area, MetaTransFarve);
    MergeMeta(Picture().Image(), Meta().Image(), area, MetaTransFarve, true, colourRule());
}
