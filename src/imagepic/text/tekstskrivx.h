#pragma once

#include "tekstgrundx.h"

enum TAlignVandretX { avCentrer, avVenstre, avHojre };
enum TAlignLodretX { alCentrer, alOppe, alNede };

// The three writers: one line (aligned), one character under the other, and
// word-wrapped lines. They write into Rekt on the canvas the last SkrivTekst
// left, without background, in the canvas's font and font colour.
class TTekstSkrivX : public TTekstGrundX {
public:
    explicit TTekstSkrivX(QObject* AOwner = nullptr) : TTekstGrundX(AOwner) {}

    TAlignVandretX AlignVandret() const { return FAlignVandret; }
    void SetAlignVandret(TAlignVandretX v) { store(FAlignVandret, v); }
    TAlignLodretX AlignLodret() const { return FAlignLodret; }
    void SetAlignLodret(TAlignLodretX v) { store(FAlignLodret, v); }
    // Extra pixels between word-wrapped lines; may be negative.
    int LinieAfstand() const { return FLinieAfstand; }
    void SetLinieAfstand(int v) { store(FLinieAfstand, v); }
    // "&" marks the next character as an underlined accelerator.
    bool Genkey() const { return FGenkey; }
    void SetGenkey(bool v) { store(FGenkey, v); }

    void SkrivNormalTekst(const QString& Tekst);
    void SkrivLodretTekst(const QString& Tekst);
    // Always from the top-left of Rekt; the alignments play no part.
    void SkrivOpdelTekst(const QString& Tekst);

private:
    // One character, underlined when it carries an accelerator mark.
    void writeChar(int x, int y, const QString& c, bool underline);
    int alignedX(int w) const;
    int alignedY(int h) const;
    // Lines break at the space before a word that would not fit.
    bool Ordwrap(const QStringList& chars, int BogNr, int lineWidth) const;

    TAlignVandretX FAlignVandret = avCentrer;
    TAlignLodretX FAlignLodret = alCentrer;
    int FLinieAfstand = 0;
    bool FGenkey = false;
};
