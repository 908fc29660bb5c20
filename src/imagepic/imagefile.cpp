/*
 * Makes, loads and saves the picture; making and loading reset the focus to the whole picture and
 * clear the modified flag.
 */
#include "imagefile.h"

#include <QFileInfo>

TImageFile::TImageFile(QObject* AOwner) : TImageEdit(AOwner) {}

TImageFile::~TImageFile() = default;

void TImageFile::NewBitmap(int B, int H) {
    FjernFocus();
    // A zero side leaves the picture as it was, with the focus removed.
    if (B == 0 || H == 0)
        return;
    Picture().SetSizeForOverwrite(B, H);
    AutoDimensionerForTransfer();
    Picture().Image().fill(QColor::fromRgb(toQRgb(Papirfarve())));
    PictureCanvas();
    Transfer();
    DefFocusRect(0, 0, Width(), Height());
    ClearObjekt();
    PictureMade();
    SetFilnavn(QString());
    SetModified(false);
    dropObject();
}

void TImageFile::InitBitmap(const QString& Fnavn) {
    // A failed load changes nothing else; a successful one opens no undo point and fires no
    // OnLoad.
    if (!LoadFromFile(Fnavn, Picture(), true))
        return;
    SetFilnavn(Fnavn);
    PictureFromFile();
    AutoDimensioner();
    DefFocusRect(0, 0, Width(), Height());
    SetModified(false);
}

bool TImageFile::LoadBitmap(const QString& FNavn) {
    bool result = false;
    if (!Picture().Empty())
        StartEdit(Caption("Annuller", "Undo"));
    NewPicture();
    if (QFileInfo::exists(FNavn) && LoadFromFile(FNavn, Picture(), false)) {
        // A file that loads as an empty picture is replaced by a 200 x 200 picture in the paper
        // colour.
        if (Picture().Width() == 0 || Picture().Height() == 0) {
            Picture().SetSize(200, 200);
            Picture().Image().fill(QColor::fromRgb(toQRgb(Papirfarve())));
        }
        AutoDimensionerForTransfer();
        PictureCanvas();
        Transfer();
        PictureFromFile();
        DefFocusRect(0, 0, Width(), Height());
        ClearObjekt();
        SetModified(false);
        result = true;
        dropObject();
        FireLoad(Width(), Height());
    }
    return result;
}

bool TImageFile::SaveBitmap(const QString& FNavn) {
    // The modified flag is cleared only when the file was written.
    if (!SaveToFile(FNavn, Picture()))
        return false;
    PictureSaved();
    SetModified(false);
    return true;
}
