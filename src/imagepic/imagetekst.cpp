/*
 * Writes the text tool's lines. UdskrivTekst lays out TekstListe and MerTekst in the ordered
 * working rectangle and writes each piece through TekstBog onto the figure canvas. It then merges
 * the figure into the picture and leaves a focus rectangle around the written text. SlutTekst
 * removes the rectangle band first.
 */
#include "imagetekst.h"

#include "checkedint.h"
#include "longoperation.h"
#include "pixelops/sparepixels.h"
#include "text/tekstx.h"
#include "text/textlines.h"
#include "textadvance.h"

namespace {

// A control's text starts in Tahoma at 8 points (11 pixels), or in the
// system's sans-serif where Tahoma is not installed.
QFont defaultFont() {
    QFont f(QStringLiteral("Tahoma"));
    f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(11);
    return f;
}

// MetaTrans as it was, however the writing ends.
class KeepMetaTrans {
public:
    // Saves MetaTrans on construction and restores it on destruction, so an exception also
    // restores it.
    explicit KeepMetaTrans(TCanvasProp& control) : control_(control), saved_(control.MetaTrans()) {}
    ~KeepMetaTrans() { control_.SetMetaTrans(saved_); }
    KeepMetaTrans(const KeepMetaTrans&) = delete;
    KeepMetaTrans& operator=(const KeepMetaTrans&) = delete;

private:
    TCanvasProp& control_;
    bool saved_;
};

} // namespace

TImageTekst::TImageTekst(QObject* AOwner)
    : TImageDraw(AOwner), FFont(defaultFont()), FMerFont(FFont) {}

TImageTekst::~TImageTekst() = default;

void TImageTekst::SlutTekst() {
    EndBand(RubberBand::Rectangle);
    UdskrivTekst();
}

void TImageTekst::UdskrivTekst() {
    // Without TekstBog or lines, even the working rectangle is left unordered.
    if (!TekstBog() || FTekstListe.isEmpty())
        return;
    LongOperation busy;
    TextAdvanceKept measured;
    OmbytXY();
    // The setting is saved before the forced true, and it is restored only when the function ends,
    // after MakeMetaEdit.
    KeepMetaTrans keep(*this);
    SetMetaTrans(true);
    NewMeta(true);

    TextLinesSettings s;
    s.TekstListe = FTekstListe;
    s.MerTekst = FMerTekst;
    s.Font = FFont;
    s.MerFont = FMerFont;
    s.Autolinier = FAutolinier;
    s.AnvendMerFont = FAnvendMerFont;
    s.SomEnLinie = FSomEnLinie;
    s.MerForskydning = FMerForskydning;
    s.AlignVandret = TekstBog()->AlignVandret();
    s.AlignLodret = TekstBog()->AlignLodret();
    s.LinieAfstand = TekstBog()->LinieAfstand();
    const TextLinesLayout layout = layoutTextLines(s, Work().rect());
    // Pads the control's own MerTekst with empty strings up to the layout's extra-line count; the
    // padding stays in the list.
    while (FMerTekst.size() < layout.MerLines)
        FMerTekst.append(QString());

    TekstBog()->SetFarveNormal(PenColor());
    TekstBog()->SetFarveSkygge(BrushColor());
    std::vector<TRect> written;
    // One rectangle per piece, written in MerFont when the piece is extra text, otherwise in the
    // main font.
    for (const TextPiece& p : layout.Pieces)
        written.push_back(
            TekstBog()->SkrivTekst(FigureCanvas(), p.R, p.Mer ? FMerFont : FFont, p.Tekst, 1));
    const TRect o = textObjectRect(layout.Working, written, TekstBog()->SkyggeTekst(),
                                   TekstBog()->AktivVandret());
    // The focus first matches the text's object rectangle for the merge. Afterwards it widens by 2
    // on the left and top and by 6 on the right and bottom. For example, (10,10,50,30) becomes
    // (8,8,56,36).
    DefFocusRect(o.Left, o.Top, o.Right, o.Bottom);
    {
        // The picture's first change is written into the old undo point's pixels.
        const pixelops::SparePixels lent(takeStrokeSpare());
        MakeMetaEdit();
    }
    DefFocusRect(checked::sub(o.Left, 2), checked::sub(o.Top, 2), checked::add(o.Right, 6),
                 checked::add(o.Bottom, 6));
    SetModified(true);
}
