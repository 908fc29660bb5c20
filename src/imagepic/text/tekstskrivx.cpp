#include "tekstskrivx.h"

#include "graphemes.h"
#include "imagepic/checkedint.h"

#include <vector>

namespace {

// The text is written without background; the caller's brush comes back
// however the writer stops, style included.
class ClearBrush {
public:
    explicit ClearBrush(Canvas& c) : canvas_(c), saved_(c.Brush) {
        canvas_.Brush.Style = BrushStyle::Clear;
    }
    ~ClearBrush() { canvas_.Brush = saved_; }
    ClearBrush(const ClearBrush&) = delete;
    ClearBrush& operator=(const ClearBrush&) = delete;

private:
    Canvas& canvas_;
    CanvasBrush saved_;
};

struct Piece {
    QString text;
    bool underline;
};

// The characters to write one at a time. With accelerator marks an "&" is not
// written and the character after it is underlined; a final "&" writes nothing.
std::vector<Piece> pieces(const QString& tekst, bool genkey) {
    std::vector<Piece> out;
    const QStringList chars = graphemes(tekst);
    for (int i = 0; i < chars.size(); ++i) {
        if (genkey && chars[i] == QLatin1String("&")) {
            if (++i < chars.size())
                out.push_back({chars[i], true});
        } else {
            out.push_back({chars[i], false});
        }
    }
    return out;
}

} // namespace

void TTekstSkrivX::writeChar(int x, int y, const QString& c, bool underline) {
    if (!underline) {
        FCanvas->TextOut(x, y, c);
        return;
    }
    const bool was = FCanvas->Font.underline();
    FCanvas->Font.setUnderline(true);
    FCanvas->TextOut(x, y, c);
    FCanvas->Font.setUnderline(was);
}

// Where a block w pixels wide, or h high, starts in Rekt by the alignments.
int TTekstSkrivX::alignedX(int w) const {
    switch (FAlignVandret) {
    case avCentrer:
        return checked::add(Rekt.Left, checked::sub(Bredde, w) / 2);
    case avHojre:
        return checked::sub(Rekt.Right, w);
    default:
        return Rekt.Left;
    }
}

int TTekstSkrivX::alignedY(int h) const {
    switch (FAlignLodret) {
    case alCentrer:
        return checked::add(Rekt.Top, checked::sub(Hojde, h) / 2);
    case alNede:
        return checked::sub(Rekt.Bottom, h);
    default:
        return Rekt.Top;
    }
}

void TTekstSkrivX::SkrivNormalTekst(const QString& Tekst) {
    if (!FCanvas)
        return;
    ClearBrush brush(*FCanvas);
    const int x = alignedX(width(Tekst)), y = alignedY(height(Tekst));
    if (!FGenkey) {
        FCanvas->TextOut(x, y, Tekst);
        return;
    }
    int pen = checked::add(x, width(QStringLiteral("&")) / 2);
    for (const Piece& p : pieces(Tekst, true)) {
        writeChar(pen, y, p.text, p.underline);
        pen = checked::add(pen, width(p.text));
    }
}

void TTekstSkrivX::SkrivLodretTekst(const QString& Tekst) {
    if (!FCanvas)
        return;
    ClearBrush brush(*FCanvas);
    const QStringList chars = graphemes(Tekst);
    const QString space = QStringLiteral(" ");
    const int h = height(Tekst);
    const int x = qMax(alignedX(width(QStringLiteral("A"))), Rekt.Left);
    // Centred by the summed heights, a space taking half a line; from the
    // bottom by a full line per character.
    long long total = 0;
    for (const QString& c : chars)
        total += FAlignLodret == alCentrer && c == space ? h / 2 : h;
    int y = qMax(alignedY(checked::fromWide(total)), Rekt.Top);
    if (FGenkey)
        y = checked::add(y, height(QStringLiteral("&")) / 2);

    for (const Piece& p : pieces(Tekst, FGenkey)) {
        if (p.text == space && !p.underline) {
            y = checked::add(y, h / 2);
        } else {
            writeChar(x, y, p.text, p.underline);
            y = checked::add(y, h);
        }
        if (checked::add(y, h) > Rekt.Bottom)
            break;
    }
}

bool TTekstSkrivX::Ordwrap(const QStringList& chars, int BogNr, int lineWidth) const {
    if (chars[BogNr] != QLatin1String(" "))
        return false;
    QString s = chars[BogNr];
    for (int i = BogNr + 1; i < chars.size() && chars[i] != QLatin1String(" "); ++i)
        s += chars[i];
    return checked::add(lineWidth, width(s)) > Bredde;
}

void TTekstSkrivX::SkrivOpdelTekst(const QString& Tekst) {
    if (!FCanvas)
        return;
    ClearBrush brush(*FCanvas);
    const int x = Rekt.Left;
    int y = Rekt.Top;
    if (width(Tekst) <= Bredde) {
        FCanvas->TextOut(x, y, Tekst);
        return;
    }
    const QStringList chars = graphemes(Tekst);
    const int h = height(Tekst);
    const int step = checked::add(h, FLinieAfstand);
    QString streng;
    int lineWidth = 0;
    for (int i = 0; i < chars.size();) {
        const QString& c = chars[i];
        if (checked::add(lineWidth, width(c)) <= Bredde && !Ordwrap(chars, i, lineWidth)) {
            streng += c;
            lineWidth = width(streng);
            ++i;
            continue;
        }
        // The line is full. A character too wide for an empty line never
        // fits, and a step of zero or less never leaves the line: both would
        // only write nothing forever, so the writing ends here.
        const bool stuck = streng.isEmpty() && c != QLatin1String(" ");
        FCanvas->TextOut(x, y, streng);
        y = checked::add(y, step);
        if (stuck || step <= 0 || checked::add(y, h) > Rekt.Bottom)
            return;
        streng.clear();
        lineWidth = 0;
        if (c == QLatin1String(" "))
            ++i;
    }
    FCanvas->TextOut(x, y, streng);
}
