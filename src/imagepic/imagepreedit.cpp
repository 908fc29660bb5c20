/*
 * Gives the edit layer clipboard access through one edit bitmap, FEditBitmap. Copying sends it out
 * and pasting fills it, while getCbBitmap hands it out only when the clipboard holds an image.
 * SetScaleFraFil decides whether scaling is possible.
 */
#include "imagepreedit.h"

#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMimeData>

namespace {

// Null without a GUI application, so every clipboard use below checks it before touching the
// clipboard.
QClipboard* clipboard() {
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance())
               ? QGuiApplication::clipboard()
               : nullptr;
}

} // namespace

TImagePreEdit::TImagePreEdit(QObject* AOwner) : TImageMetoder(AOwner), FEditBitmap(new Bitmap) {}

TImagePreEdit::~TImagePreEdit() = default;

void TImagePreEdit::SetScaleFraFil(bool Value) {
    FScaleFraFil = Value;
    // An empty picture never scales; otherwise scaling from file needs the picture's file to
    // exist.
    if (Picture().Empty())
        FCanScale = false;
    else
        FCanScale = Value ? QFileInfo::exists(Filnavn()) : true;
}

bool TImagePreEdit::CBHasBitmap() const {
    const QClipboard* cb = clipboard();
    const QMimeData* data = cb ? cb->mimeData() : nullptr;
    return data && data->hasImage();
}

Bitmap* TImagePreEdit::getCbBitmap() {
    NewEditBitmap();
    if (!CBHasBitmap())
        return nullptr;
    FEditBitmap->Assign(clipboard()->image());
    return FEditBitmap.get();
}

bool TImagePreEdit::CopyToCB() {
    QClipboard* cb = clipboard();
    if (!cb)
        return false;
    cb->setImage(FEditBitmap->Image());
    return true;
}

// True even with no image on the clipboard; the edit bitmap is then left as it was.
bool TImagePreEdit::PasteFromCB() {
    QClipboard* cb = clipboard();
    if (!cb)
        return false;
    if (CBHasBitmap())
        FEditBitmap->Assign(cb->image());
    return true;
}

void TImagePreEdit::Transfer() {
    FjernFocus();
    ShowPicture();
    SetModified(true);
}
