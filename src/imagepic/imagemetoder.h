#pragma once

#include "imagefocus.h"

#include <QString>

// Fourth layer: the picture files (type rules on top of the codecs), the
// pixel information of tool 100, the shared colour functions and the bounding
// box of the point list.
class TImageMetoder : public TImageFocus {
public:
    using TPixelInfoEvent = std::function<void(QObject* Sender, int X, int Y, quint8 R, quint8 G,
                                               quint8 B, TColor Farve, Qt::MouseButton Button)>;

    explicit TImageMetoder(QObject* AOwner = nullptr);
    ~TImageMetoder() override;

    QString Filnavn() const { return FFilnavn; }

    // The type of a file: the text after the first full stop of the file's
    // own name (the folders do not count), "" without one.
    static QString GetExt(const QString& FNavn);
    // The path with the file name cut at its first full stop, then "." and Ext.
    static QString SetExt(const QString& FNavn, const QString& Ext);

    // Reads a "jpg", "bmp" or "ico" file (type compared without regard to
    // case) into `bitmap`; false for a missing, unknown or unreadable file.
    // A JPEG over the picture limit is read at 1/2, 1/4 or 1/8 of its size;
    // LoadReduction tells the last successful read's denominator (1: full size).
    bool LoadFromFile(const QString& FNavn, Bitmap& bitmap, bool UseAutoDim);
    int LoadReduction() const { return FLoadReduction; }
    // Writes the exact lower-case types "jpg", "bmp" and "ico"; false for any
    // other type. A writer's failure (no such folder, a full disk, an empty
    // picture) throws PaintError with a Danish text naming the file.
    bool SaveToFile(const QString& FNavn, const Bitmap& bitmap);

    // Tool 100: the colour of the screen at (X, Y), reported through OnPixelInfo.
    void PixelInfo(int X, int Y, Qt::MouseButton Button);

    static void HentRGB(TColor F, quint8& R, quint8& G, quint8& B);
    static TColor GetTransCol1(TColor F1);
    TColor GetTransCol2(TColor F1, TColor F2) const;
    TColor GetTransCol4(TColor F1, TColor F2, TColor F3, TColor F4) const;
    // The per-channel steps that lead from F1 to F2 over Afstand colours.
    static void FarveDiv(TColor F1, TColor F2, int Afstand, double& DivR, double& DivG,
                         double& DivB);
    // The absolute difference of two bytes.
    static quint8 IntByte(quint8 Byte1, quint8 Byte2) {
        return quint8(Byte1 > Byte2 ? Byte1 - Byte2 : Byte2 - Byte1);
    }
    static quint8 MinByte(quint8 Byte1, quint8 Byte2) { return Byte1 < Byte2 ? Byte1 : Byte2; }
    // Red, green and blue drawn in that order from the control's random
    // source, each 0 to 254.
    TColor RandomColor();

    TPixelInfoEvent OnPixelInfo;

protected:
    // The corners become the bounding box of the points 1..PolyCount.
    void PolyXY();
    void SetFilnavn(const QString& FNavn) { FFilnavn = FNavn; }

private:
    QString FFilnavn;
    int FLoadReduction = 1;
};
