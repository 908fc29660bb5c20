#pragma once

#include "metaimage.h"
#include "undostore.h"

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

    QString InfoString() const { return FUndo.Caption(); }
    bool CanUndo() const { return FUndo.CanUndo(); }
    bool CanRedo() const { return FUndo.CanRedo(); }
    bool CanLoadFromMem() const { return FCanLoadFromMem; }
    bool PasteToFocus() const { return FPasteToFocus; }
    void SetPasteToFocus(bool v) { FPasteToFocus = v; }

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

    // What a move series needs of the undo point: the picture kept before
    // it, its pixels for reuse, what lay under a moved object, and whether
    // a series runs.
    const UndoStore& History() const { return FUndo; }
    QImage TakeUndoPixels(QSize size) { return FUndo.TakeBeforePixels(size); }
    void KeepUndoAsReplaced() { FUndo.KeepBeforeAsReplaced(); }
    void SetInMoveSeries(bool running) { FUndo.SetInMoveSeries(running); }

    // The free-form focus stopped at its point limit until the next press.
    bool FriFocusStopped() const { return NoFriFocus; }

private:
    void afterUndoRedo();
    void reportCopy();
    void drawFriOutline();
    void closeFriOutline();

    bool FPasteToFocus = true;
    bool NoFriFocus = false;
    UndoStore FUndo;
    Bitmap FMemPicture; // SaveToMem's picture
    bool FCanLoadFromMem = false;
};
