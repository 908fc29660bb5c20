#include "imagetekst.h"

#include "checkedint.h"
#include "longoperation.h"
#include "text/tekstx.h"
#include "text/textlines.h"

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
class KeepFlag {
public:
    explicit KeepFlag(bool& flag) : flag_(flag), saved_(flag) {}
    ~KeepFlag() { flag_ = saved_; }
    KeepFlag(const KeepFlag&) = delete;
    KeepFlag& operator=(const KeepFlag&) = delete;

private:
    bool& flag_;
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
    if (!FTekstBog || FTekstListe.isEmpty())
        return;
    LongOperation busy;
    OmbytXY();
    KeepFlag keep(FMetaTrans);
    FMetaTrans = true;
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
    s.AlignVandret = FTekstBog->AlignVandret();
    s.AlignLodret = FTekstBog->AlignLodret();
    s.LinieAfstand = FTekstBog->LinieAfstand();
    const TextLinesLayout layout = layoutTextLines(s, Work().rect());
    while (FMerTekst.size() < layout.MerLines)
        FMerTekst.append(QString());

    FTekstBog->SetFarveNormal(FPenColor);
    FTekstBog->SetFarveSkygge(FBrushColor);
    std::vector<TRect> written;
    for (const TextPiece& p : layout.Pieces)
        written.push_back(
            FTekstBog->SkrivTekst(MetaBitmap->canvas(), p.R, p.Mer ? FMerFont : FFont, p.Tekst, 1));
    const TRect o = textObjectRect(layout.Working, written, FTekstBog->SkyggeTekst(),
                                   FTekstBog->AktivVandret());
    DefFocusRect(o.Left, o.Top, o.Right, o.Bottom);
    MakeMetaEdit();
    DefFocusRect(checked::sub(o.Left, 2), checked::sub(o.Top, 2), checked::add(o.Right, 6),
                 checked::add(o.Bottom, 6));
    FModified = true;
}
