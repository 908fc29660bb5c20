#include "tekstgrundx.h"

#include "graphemes.h"
#include "imagepic/checkedint.h"

TRect TTekstGrundX::BeregnRekt(const TRect& R) {
    const TRect r = Rect(checked::add(R.Left, FMargenVenstre), checked::add(R.Top, FMargenOppe),
                         checked::sub(R.Right, FMargenHojre), checked::sub(R.Bottom, FMargenNede));
    Bredde = checked::sub(r.Right, r.Left);
    Hojde = checked::sub(r.Bottom, r.Top);
    return r;
}

QString TTekstGrundX::AfkortTekst(const QString& S) const {
    if (!FCanvas || width(S) <= Bredde)
        return S;
    // Characters as the user sees them, so a cut never splits one; the
    // width of what is kept is measured whole, as it will be drawn.
    QStringList kept;
    QString streng;
    for (const QString& c : graphemes(S)) {
        if (width(streng) + width(c) > Bredde)
            break;
        streng += c;
        kept.append(c);
    }
    if (kept.size() >= 3)
        kept.erase(kept.end() - 3, kept.end());
    return kept.join(QString()) + QStringLiteral("...");
}
