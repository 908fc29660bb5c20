#pragma once

#include "imagedraw.h"

#include <QFont>
#include <QStringList>

// Link of the class chain for the text tool (tool 40): writes the lines of
// TekstListe into the working rectangle through the text layout object
// TekstBog, each line optionally followed by its extra text from MerTekst in
// MerFont, raised or lowered by MerForskydning. Like every figure the text
// is drawn into the drawn-object bitmap first and then merged into the
// picture, so it stays the current object.
class TImageTekst : public TImageDraw {
public:
    explicit TImageTekst(QObject* AOwner = nullptr);
    ~TImageTekst() override;

    // The control's font: the main text is written in it.
    const QFont& Font() const { return FFont; }
    void SetFont(const QFont& v) { FFont = v; }

    const QStringList& TekstListe() const { return FTekstListe; }
    void SetTekstListe(const QStringList& v) { FTekstListe = v; }
    // Line height from the font; off: the rectangle's height shared evenly.
    bool Autolinier() const { return FAutolinier; }
    void SetAutolinier(bool v) { FAutolinier = v; }
    const QStringList& MerTekst() const { return FMerTekst; }
    void SetMerTekst(const QStringList& v) { FMerTekst = v; }
    const QFont& MerFont() const { return FMerFont; }
    void SetMerFont(const QFont& v) { FMerFont = v; }
    bool AnvendMerFont() const { return FAnvendMerFont; }
    void SetAnvendMerFont(bool v) { FAnvendMerFont = v; }
    // Pixels the extra text sits below its line; negative raises it.
    int MerForskydning() const { return FMerForskydning; }
    void SetMerForskydning(int v) { FMerForskydning = v; }
    // With AnvendMerFont: every line and its extra text on one row.
    bool SomEnLinie() const { return FSomEnLinie; }
    void SetSomEnLinie(bool v) { FSomEnLinie = v; }

    // Writes TekstListe into the working rectangle X1..Y2 and leaves the
    // object rectangle around the text. Without TekstBog or lines, nothing.
    void UdskrivTekst();

protected:
    // Release of the text stroke (whose band is the drawing tools' rectangle
    // band): the band goes and the text is written.
    void SlutTekst();

private:
    QFont FFont;
    QStringList FTekstListe;
    bool FAutolinier = true;
    QStringList FMerTekst;
    QFont FMerFont;
    bool FAnvendMerFont = false;
    int FMerForskydning = -4;
    bool FSomEnLinie = false;
};
