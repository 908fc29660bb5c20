#pragma once

#include "imagepic/trect.h"
#include "tekstskrivx.h"

#include <QFont>
#include <QStringList>
#include <vector>

// How the text tool lays its lines out in the working rectangle, before any
// pixel is drawn: which text goes, in which of its two fonts, into which
// rectangle. Each piece is then written by the text layout object.
//
// Lines one under the other (each rectangle exactly as wide as its text, so
// every line starts at the left edge), an extra text after its line, raised
// by MerForskydning:
//
//   X1                          X2
//   +---------------------------+  Y1
//   |Første linie²              |  <- StartY, LinH high
//   |Anden linie                |
//   +---------------------------+  Y2
//
// or, with SomEnLinie, all lines and their extra texts on one row.
struct TextLinesSettings {
    QStringList TekstListe;
    QStringList MerTekst; // by line; a missing entry is empty
    QFont Font;
    QFont MerFont;
    bool Autolinier = true;
    bool AnvendMerFont = false;
    bool SomEnLinie = false;
    int MerForskydning = -4;
    // From the text layout object.
    TAlignVandretX AlignVandret = avCentrer;
    TAlignLodretX AlignLodret = alCentrer;
    int LinieAfstand = 0;
};

struct TextPiece {
    QString Tekst;
    bool Mer; // written in MerFont
    TRect R;
};

struct TextLinesLayout {
    std::vector<TextPiece> Pieces; // in writing order
    // The working rectangle afterwards: the single row moves it onto its line.
    TRect Working;
    // The entries MerTekst needs: one per line written, or per line of the
    // list on a single row.
    int MerLines = 0;
};

// `working` is ordered. A line step of zero or less, or a rectangle lower
// than one pixel per line, lays out nothing.
TextLinesLayout layoutTextLines(const TextLinesSettings& s, const TRect& working);

// The object rectangle around what was written, given the rectangles the
// writer returned: from the working rectangle's top-left (or further out
// where text went past it) to the farthest right and bottom edge, widened on
// the shadow's side by AktivVandret when there is a shadow.
TRect textObjectRect(const TRect& working, const std::vector<TRect>& written, bool shadow,
                     int aktivVandret);
