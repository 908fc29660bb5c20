#pragma once

#include "metaimage.h"

// Seventh layer: undo points with one level of undo and redo, the clipboard
// commands, the memory picture and the free-form focus (tool 101), which
// copies the area inside a hand-drawn outline to the clipboard.
class TImageEdit : public TMetaImage {
public:
    using TLoadEvent = std::function<void(QObject* Sender, int B, int H)>;
    using TCopyEvent = std::function<void(QObject* Sender, const Bitmap& copyBitmap)>;
    using TScaleEvent =
        std::function<void(QObject* Sender, int NewWidth, int NewHeight, double Procent)>;
    using TFriFocusEvent = std::function<void(QObject* Sender, bool& NoNew)>;

    explicit TImageEdit(QObject* AOwner = nullptr);
    ~TImageEdit() override;

    bool PasteToFocus() const { return FPasteToFocus; }
    void SetPasteToFocus(bool v) { FPasteToFocus = v; }
    const Bitmap& GetEditBitmap() const { return *EditBitmap; }

    // Opens an undo point: the picture as it is now, with its caption.
    void StartEdit(const QString& Info);
    void Undo();
    void Redo();
    void Copy();
    void Cut();
    // Reproducer: tile the clipboard picture over the focus first.
    void Paste(bool Reproducer);
    void LoadFromCB();
    void SelectAll();
    void SaveToMem();
    void LoadFromMem();
    void LoadMemPic(const QString& FNavn);
    void SaveMemPic(const QString& FNavn);

    TLoadEvent OnLoad;
    TCopyEvent OnCopy;
    TScaleEvent OnScale;
    TFriFocusEvent OnFriFocus;

protected:
    void UndoKopi();
    void ReproducerCB(Bitmap& bitmap);
    void StartFriFocus(int X, int Y);
    void TegnFriFocus(int X, int Y);
    void SlutFriFocus();
    void FriCopy();
    void FireLoad(int B, int H) {
        if (OnLoad)
            OnLoad(this, B, H);
    }

    bool FPasteToFocus = true;
    bool NoFriFocus = false;

private:
    void afterUndoRedo();
    void reportCopy();
    void drawFriOutline();
    void closeFriOutline();
};
