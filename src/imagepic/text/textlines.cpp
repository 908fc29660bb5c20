/*
 * Turns the text tool's lines into pieces, each a text, a font choice and a rectangle, without
 * drawing anything. layoutTextLines asks lineGrid for the line count, the line height and the
 * first top. It then stacks the lines in multiLine, or puts them on one row in singleRow, the row
 * chosen only when AnvendMerFont and SomEnLinie are both set. Widths use the unsmoothed font the
 * canvas writes with, and textObjectRect then bounds what the writer returned.
 */
#include "textlines.h"

#include "imagepic/checkedint.h"
#include "imagepic/textadvance.h"

#include <QFontMetrics>

namespace {

// Measured as the canvas measures what it writes.
QFont canvasFont(QFont f) {
    f.setStyleStrategy(QFont::NoAntialias);
    return f;
}

QFontMetrics metrics(const QFont& f) {
    return QFontMetrics(canvasFont(f));
}

TRect shiftedRight(const TRect& r, int dx) {
    return Rect(checked::add(r.Left, dx), r.Top, checked::add(r.Right, dx), r.Bottom);
}

struct Lines {
    int Antal = 0;
    int LinH = 0;
    int StartY = 0;
};

// How many lines go, how high each is and where the first starts.
Lines lineGrid(const TextLinesSettings& s, const TRect& w, bool oneRow) {
    const int H = checked::sub(w.Bottom, w.Top);
    const int tekstAntal = int(s.TekstListe.size());
    Lines g{oneRow ? 1 : tekstAntal, 0, w.Top};
    if (!s.Autolinier) {
        // Without Autolinier the lines share the height evenly and the vertical alignment plays no
        // part: 100 pixels and 3 lines give LinH 33, while fewer pixels than lines give 0, so
        // nothing is laid out.
        g.LinH = H / g.Antal;
        return g;
    }
    g.LinH = checked::add(metrics(s.Font).height(), s.LinieAfstand);
    if (g.LinH <= 0)
        return g;
    const int hdim = checked::mul(g.LinH, tekstAntal);
    // 6 lines of 20 in 100 pixels give hdim 120, so only 5 are laid out, from the top.
    if (hdim >= H) {
        g.Antal = H / g.LinH; // only the lines that fit
        return g;
    }
    // With H 100 and hdim 60, a centred block starts 20 below Top and a bottom one starts 60 above
    // Bottom.
    if (s.AlignLodret == alCentrer)
        g.StartY = checked::add(w.Top, (H - hdim) / 2);
    else if (s.AlignLodret == alNede)
        g.StartY = checked::sub(w.Bottom, hdim);
    return g;
}

void multiLine(const TextLinesSettings& s, const Lines& g, TextLinesLayout& out) {
    const QFont font = canvasFont(s.Font);
    const QFontMetrics mfm = metrics(s.MerFont);
    const int x1 = out.Working.Left;
    for (int i = 0; i < g.Antal; ++i) {
        const QString& line = s.TekstListe[i];
        const int top = checked::add(g.StartY, checked::mul(i, g.LinH));
        const int W = textAdvance(font, line);
        TRect r = Rect(x1, top, checked::add(x1, W), checked::add(top, g.LinH));
        const QString mer = s.MerTekst.value(i);
        if (!s.AnvendMerFont || mer.isEmpty()) {
            out.Pieces.push_back({line, false, r});
            continue;
        }
        // The extra text starts where its line ends, in a rectangle of its
        // own size; the pair is centred on the line, starts at X1, or ends
        // at the line's right edge.
        const int Wm = mfm.horizontalAdvance(mer);
        const int mtop = checked::add(top, s.MerForskydning);
        // With X1 0, W 50 and Wm 10: centred, the line takes -10..50 and the extra text 40..60;
        // right, the line takes -10..40 and the extra text 40..50; left, the line takes 0..50 and
        // the extra text 50..60.
        if (s.AlignVandret == avCentrer)
            r.Left = checked::sub(r.Left, Wm);
        else if (s.AlignVandret == avHojre)
            r = shiftedRight(r, -Wm);
        const int mleft = s.AlignVandret == avCentrer ? checked::add(r.Left, W) : r.Right;
        const int mright =
            s.AlignVandret == avCentrer ? checked::add(r.Right, Wm) : checked::add(mleft, Wm);
        out.Pieces.push_back({line, false, r});
        out.Pieces.push_back(
            {mer, true, Rect(mleft, mtop, mright, checked::add(mtop, mfm.height()))});
    }
}

void singleRow(const TextLinesSettings& s, const Lines& g, TextLinesLayout& out) {
    const QFont font = canvasFont(s.Font);
    const QFontMetrics mfm = metrics(s.MerFont);
    TRect& w = out.Working;
    w.Top = g.StartY;
    w.Bottom = checked::add(g.StartY, g.LinH);
    const int mtop = checked::add(g.StartY, s.MerForskydning);
    int p = w.Left;
    for (int i = 0; i < s.TekstListe.size(); ++i) {
        const QString& line = s.TekstListe[i];
        const QString mer = s.MerTekst.value(i);
        const TRect r = Rect(p, g.StartY, checked::add(p, textAdvance(font, line)), w.Bottom);
        const TRect rr = Rect(r.Right, mtop, checked::add(r.Right, mfm.horizontalAdvance(mer)),
                              checked::add(mtop, mfm.height()));
        // LinieAfstand is the horizontal gap between pairs here and also follows the last pair, so
        // it counts in the alignment below.
        p = checked::add(rr.Right, s.LinieAfstand);
        out.Pieces.push_back({line, false, r});
        out.Pieces.push_back({mer, true, rr});
    }
    // Only a row shorter than the rectangle moves: Right 300 and p 200 shift every piece and
    // Working's left edge by 100, or by 50 when centred.
    if (p < w.Right && s.AlignVandret != avVenstre) {
        int dif = w.Right - p;
        if (s.AlignVandret == avCentrer)
            dif /= 2;
        for (TextPiece& piece : out.Pieces)
            piece.R = shiftedRight(piece.R, dif);
        w.Left = checked::add(w.Left, dif);
    }
}

} // namespace

TextLinesLayout layoutTextLines(const TextLinesSettings& s, const TRect& working) {
    TextLinesLayout out;
    out.Working = working;
    if (s.TekstListe.isEmpty())
        return out;
    const bool oneRow = s.AnvendMerFont && s.SomEnLinie;
    const Lines g = lineGrid(s, working, oneRow);
    if (g.LinH <= 0)
        return out;
    out.MerLines = oneRow ? int(s.TekstListe.size()) : g.Antal;
    if (oneRow)
        singleRow(s, g, out);
    else
        multiLine(s, g, out);
    return out;
}

TRect textObjectRect(const TRect& working, const std::vector<TRect>& written, bool shadow,
                     int aktivVandret) {
    // Nothing written gives an empty rectangle at the working top-left.
    if (written.empty())
        return Rect(working.Left, working.Top, working.Left, working.Top);
    TRect o = Rect(working.Left, working.Top, written.front().Right, written.front().Bottom);
    for (const TRect& r : written) {
        o.Left = qMin(o.Left, r.Left);
        o.Top = qMin(o.Top, r.Top);
        o.Right = qMax(o.Right, r.Right);
        o.Bottom = qMax(o.Bottom, r.Bottom);
    }
    // A shadow widens the right edge when AktivVandret is at least 1; otherwise AktivVandret is
    // added to the left edge, so -2 moves it 2 left and 0 changes nothing.
    if (shadow && aktivVandret >= 1)
        o.Right = checked::add(o.Right, aktivVandret);
    else if (shadow)
        o.Left = checked::add(o.Left, aktivVandret);
    return o;
}
