/*
 * Checks that tool 40 writes the configured lines onto the picture exactly as a separate TTekstX
 * object and layoutTextLines do when given the same settings and working rectangle. Each test
 * prepares a PaintProbe through configure with a Setup, shows a picture, and then drags or applies
 * the tool to a focus. expected() builds the reference picture and object rectangle on its own
 * Bitmap. The comparisons cover the picture and surface, the info string, undo, the object number,
 * the focus rectangle and the drawn-object bitmap. Further cases check a colour rule, an elliptic
 * clip and that MetaTrans keeps its value.
 */
#include "drawprobe.h"
#include "imagepic/text/tekstx.h"
#include "imagepic/text/textlines.h"
#include "testfont.h"
#include "testprogram.h"

#include <QTest>

namespace {

// Brush colour set on the control; expected() receives it as the shadow colour.
constexpr TColor kYellow = 0x00FFFF;

// Kept an aggregate so data rows can give only the leading fields: Setup{{"a", "b"}, -16} sets the
// lines and linieAfstand and leaves shadow false and autolinier true.
struct Setup {
    QStringList lines;
    int linieAfstand = 0;
    bool shadow = false;
    bool autolinier = true;
};

// Settings that both the control's layout object and the reference object need, so that the two
// lay out the lines alike; the vertical alignment is alOppe for every case.
void configure(TTekstX& bog, const Setup& s) {
    bog.SetLinieAfstand(s.linieAfstand);
    bog.SetSkyggeTekst(s.shadow);
    bog.SetAlignLodret(alOppe);
}

// Passes the caller's layout object to the control and uses the same two fonts as expected(); tool
// 40 is chosen only after all the settings are in place.
void configure(PaintProbe& p, TTekstX& bog, const Setup& s) {
    configure(bog, s);
    p.SetTekstBog(&bog);
    p.SetFont(testFont());
    p.SetMerFont(testFont(10));
    p.SetTekstListe(s.lines);
    p.SetAutolinier(s.autolinier);
    p.SetToolNr(40);
}

// Reference result: the whole picture after writing, and the rectangle the focus must have.
struct Expected {
    QImage picture;
    TRect object;
};

// What the text tool must leave: the lines written by a layout object of the
// same settings straight onto the picture, and the rectangle around them.
Expected expected(const QImage& original, const Setup& s, const TRect& working, TColor pen,
                  TColor brush) {
    // The reference writes on its own Bitmap that starts from the original picture.
    Bitmap b;
    b.Assign(original);
    TTekstX bog;
    configure(bog, s);
    bog.SetFarveNormal(pen);
    bog.SetFarveSkygge(brush);
    TextLinesSettings ls;
    ls.TekstListe = s.lines;
    ls.Font = testFont();
    ls.MerFont = testFont(10);
    ls.Autolinier = s.autolinier;
    // Alignments are read back from bog, so the layout sees exactly what configure set, including
    // the horizontal alignment that it leaves unchanged.
    ls.AlignVandret = bog.AlignVandret();
    ls.AlignLodret = bog.AlignLodret();
    ls.LinieAfstand = s.linieAfstand;
    // The layout turns the lines into pieces with rectangles inside working; only those pieces are
    // written, so lines the layout leaves out never appear.
    const TextLinesLayout layout = layoutTextLines(ls, working);
    std::vector<TRect> written;
    // SkrivTekst returns the rectangle it wrote, and these rectangles, not the pieces' own
    // rectangles, decide the object's bounds.
    for (const TextPiece& piece : layout.Pieces)
        written.push_back(bog.SkrivTekst(b.canvas(), piece.R, testFont(), piece.Tekst, 1));
    const TRect o = textObjectRect(layout.Working, written, s.shadow, bog.AktivVandret());
    // The focus rectangle is the object widened by 2 at the left and top and by 6 at the right and
    // bottom; an object of 10,20,50,40 gives 8,18,56,46.
    return {b.Image(), Rect(o.Left - 2, o.Top - 2, o.Right + 6, o.Bottom + 6)};
}

// Pixels of `img` inside `r` that differ from `colour`.
int countOther(const QImage& img, const QRect& r, TColor colour) {
    // Right and bottom are inclusive as QRect reports them, so QRect(0, 0, 12, 12) counts over 144
    // pixels.
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            n += fromQRgb(img.pixel(x, y)) != colour;
    return n;
}

} // namespace

// Lets QTest hold a Setup in a data column and QFETCH it.
Q_DECLARE_METATYPE(Setup)

class TekstToolTest : public QObject {
    Q_OBJECT
private slots:
    // Every comparison depends on the test font, so the whole class stops if the font did not
    // load.
    void initTestCase() { QVERIFY(testFontLoaded()); }
    void writesAsTheLayoutObjectDoes_data();
    void writesAsTheLayoutObjectDoes();
    void colourRuleLimitsTheText();
    void ellipticClipCutsTheText();
    void metaTransComesBack();
};

void TekstToolTest::writesAsTheLayoutObjectDoes_data() {
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<QRect>("drag"); // from top-left to bottom-right; empty: on the focus
    QTest::addColumn<bool>("onFocus");
    // Only the lines are given; all other settings stay at their defaults.
    const Setup two{{"Hej", "Blåbærgrød"}};
    QTest::newRow("dragged") << two << QRect(QPoint(10, 12), QPoint(150, 90)) << false;
    // Must give the same result as the forward drag, because the test sorts both corners into one
    // working rectangle.
    QTest::newRow("dragged-backwards") << two << QRect(QPoint(150, 90), QPoint(10, 12)) << false;
    // Same corners, but set as a focus first and then written by MakeTool.
    QTest::newRow("on-the-focus") << two << QRect(QPoint(10, 12), QPoint(150, 90)) << true;
    QTest::newRow("shadow-in-the-brush-colour")
        << Setup{{"Hej", "med skygge"}, 0, true} << QRect(QPoint(4, 4), QPoint(150, 90)) << false;
    QTest::newRow("bands-without-autolinier")
        << Setup{{"a", "b", "c"}, 0, false, false} << QRect(QPoint(4, 0), QPoint(100, 90)) << false;
    QTest::newRow("empty-lines") << Setup{{"", "", "c"}} << QRect(QPoint(4, 4), QPoint(100, 90))
                                 << false;
    // 5000 lines are far more than a rectangle 87 pixels high holds; the reference layout decides
    // which of them remain.
    QTest::newRow("lines-that-do-not-fit-are-left-out")
        << Setup{QStringList(5000, "linie")} << QRect(QPoint(4, 4), QPoint(100, 90)) << false;
    QTest::newRow("many-thousand-characters") << Setup{{QString("Lang linie æøå ").repeated(2000)}}
                                              << QRect(QPoint(0, 0), QPoint(159, 99)) << false;
    // With no lines there is still an undo step and an object number, but the focus rectangle goes
    // unchecked.
    QTest::newRow("no-lines") << Setup{} << QRect(QPoint(10, 10), QPoint(150, 90)) << false;
    QTest::newRow("zero-rectangle") << two << QRect(QPoint(20, 20), QPoint(20, 20)) << false;
    QTest::newRow("line-step-zero")
        << Setup{{"a", "b"}, -16} << QRect(QPoint(10, 10), QPoint(150, 90)) << false;
    QTest::newRow("line-step-negative")
        << Setup{{"a", "b"}, -100} << QRect(QPoint(10, 10), QPoint(150, 90)) << false;
    // Three bands in a rectangle only 3 rows high, from y 10 to 12, without autolinier.
    QTest::newRow("bands-under-a-pixel") << Setup{{"a", "b", "c"}, 0, false, false}
                                         << QRect(QPoint(10, 10), QPoint(150, 12)) << false;
}

// One undo step takes the text away again, and the text is the current
// object: its pixels in the drawn-object bitmap, its rectangle the focus's.
void TekstToolTest::writesAsTheLayoutObjectDoes() {
    QFETCH(Setup, setup);
    QFETCH(QRect, drag);
    QFETCH(bool, onFocus);
    PaintProbe p;
    TTekstX bog;
    configure(p, bog, setup);
    p.SetBrushColor(kYellow);
    const QImage original = patterned(160, 100);
    p.show(original);
    QList<int> objects;
    // Records the number when an object is switched on and its negative when one is switched off,
    // so the last entry tells which object ended up active.
    p.OnObjekt = [&](QObject*, bool on, int nr) { objects << (on ? nr : -nr); };
    if (onFocus) {
        p.NewFocus(drag.left(), drag.top(), drag.right(), drag.bottom());
        p.MakeTool(40, true);
    } else {
        p.drag(drag.topLeft(), drag.bottomRight());
    }
    // Sorts the drag corners so that the backwards drag gives the same working rectangle as the
    // forward one.
    const TRect working = Rect(qMin(drag.left(), drag.right()), qMin(drag.top(), drag.bottom()),
                               qMax(drag.left(), drag.right()), qMax(drag.top(), drag.bottom()));
    // The pen colour is kBlack because this test never sets the control's pen; the brush colour is
    // the kYellow set above.
    const Expected want = expected(original, setup, working, kBlack, kYellow);
    QCOMPARE(p.Picture().Image(), want.picture);
    QCOMPARE(p.Surface(), want.picture);
    QCOMPARE(p.InfoString(), QString("Annuller tekst"));
    QVERIFY(p.CanUndo());
    // value() returns 0 on an empty list, so a missing notification fails this comparison instead
    // of reading out of range.
    QCOMPARE(objects.value(objects.size() - 1), 40);
    QCOMPARE(p.ObjektNr(), 40);
    // The focus rectangle is checked only when lines were given and something was actually
    // written.
    if (!setup.lines.isEmpty() && want.picture != original)
        QCOMPARE(p.Focus().FR, want.object);
    QVERIFY(!p.MetaTrans());

    // The figure in the drawn-object bitmap is exactly the text.
    const QImage& meta = p.GetMetaBitmap().Image();
    for (int y = 0; y < meta.height(); ++y)
        for (int x = 0; x < meta.width(); ++x) {
            const TColor m = fromQRgb(meta.pixel(x, y));
            // Pixels in the transparent colour stand for the original picture, and all other
            // pixels are the figure; together they must rebuild the expected picture exactly.
            const QRgb shown = m != p.metaTransFarve() ? toQRgb(m) : original.pixel(x, y);
            if (want.picture.pixel(x, y) != shown)
                QFAIL(qPrintable(QString("figure pixel at %1,%2").arg(x).arg(y)));
        }

    p.Undo();
    QCOMPARE(p.Picture().Image(), original);
}

// With mmFarve and white as the meta colour, the black left half must stay wholly black, while the
// right half matches the unrestricted reference and has more than 20 written pixels.
void TekstToolTest::colourRuleLimitsTheText() {
    // Only the white half takes the red text.
    QImage half(120, 40, QImage::Format_RGB32);
    half.fill(Qt::white);
    // Blackens the left 60 columns of each row.
    for (int y = 0; y < 40; ++y)
        std::fill_n(reinterpret_cast<QRgb*>(half.scanLine(y)), 60, qRgb(0, 0, 0));
    PaintProbe p;
    TTekstX bog;
    configure(p, bog, Setup{{"MMMMMMMMMMMMMM"}});
    p.SetPenColor(kRed);
    p.SetMetaMetode(mmFarve);
    p.SetMetaFarve(kWhite);
    p.show(half);
    p.drag({2, 2}, {118, 38});
    const QImage& img = p.Picture().Image();
    QCOMPARE(countOther(img, QRect(0, 0, 60, 40), kBlack), 0);
    const Expected all =
        expected(half, Setup{{"MMMMMMMMMMMMMM"}}, Rect(2, 2, 118, 38), kRed, kWhite);
    QCOMPARE(img.copy(60, 0, 60, 40), all.picture.copy(60, 0, 60, 40));
    QVERIFY(countOther(img, QRect(60, 0, 60, 40), kWhite) > 20);
}

// With SetSomEllipse on, the corners of the text block stay white, although the unclipped
// reference writes there, and the middle matches the reference.
void TekstToolTest::ellipticClipCutsTheText() {
    PaintProbe p;
    TTekstX bog;
    const Setup block{QStringList(6, "MMMMMMMMMMMM")};
    configure(p, bog, block);
    p.SetSomEllipse(true);
    QImage white(120, 110, QImage::Format_RGB32);
    white.fill(Qt::white);
    p.show(white);
    p.drag({0, 0}, {119, 109});
    // The text block is 96 x 96 from the top-left; its corners stay white,
    // its middle is written.
    const QImage& img = p.Picture().Image();
    const Expected all = expected(white, block, Rect(0, 0, 119, 109), kBlack, kWhite);
    QCOMPARE(countOther(img, QRect(0, 0, 12, 12), kWhite), 0);
    QCOMPARE(countOther(img, QRect(84, 84, 12, 12), kWhite), 0);
    // Shows that the reference does write in that corner, so the white corner found above comes
    // from the clip and not from empty text.
    QVERIFY(countOther(all.picture, QRect(0, 0, 12, 12), kWhite) > 0);
    QCOMPARE(img.copy(30, 30, 36, 36), all.picture.copy(30, 30, 36, 36));
    // The current object is the clipped text.
    QCOMPARE(countOther(p.GetMetaBitmap().Image(), QRect(0, 0, 12, 12), p.metaTransFarve()), 0);
}

// For both starting values, writing must change the picture and leave MetaTrans as it was set.
void TekstToolTest::metaTransComesBack() {
    for (bool before : {false, true}) {
        PaintProbe p;
        TTekstX bog;
        configure(p, bog, Setup{{"Hej"}});
        p.SetMetaTrans(before);
        p.show(patterned(60, 40));
        p.drag({2, 2}, {58, 38});
        QCOMPARE(p.MetaTrans(), before);
        QVERIFY(p.Picture().Image() != patterned(60, 40));
    }
}

#include "tst_tekst.moc"
ZK_TEST(TekstToolTest)
