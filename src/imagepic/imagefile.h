#pragma once

#include "imageedit.h"

// Eighth layer: making a new picture, and loading and saving the picture.
class TImageFile : public TImageEdit {
public:
    explicit TImageFile(QObject* AOwner = nullptr);
    ~TImageFile() override;

    // A B x H picture in the paper colour; nothing happens when B or H is 0.
    void NewBitmap(int B, int H);
    // Loads without drawing, undo point or event (a picture to start from).
    void InitBitmap(const QString& Fnavn);
    // Loads the picture with an undo point; false leaves the picture empty.
    bool LoadBitmap(const QString& FNavn);
    bool SaveBitmap(const QString& FNavn);
};
