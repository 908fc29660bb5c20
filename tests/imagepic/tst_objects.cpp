/*
 * Exercises MergeMeta directly on small ascii pictures, and through a PaintProbe the transparent
 * colour NewMeta picks for each tool, the colour rule during MakeMeta and the elliptic clip of
 * MakeMetaEdit. ascii::Picture turns rows of letters into colours, so each expected result is
 * written as rows and compared pixel by pixel with QVERIFY_PICTURE or ascii::Rows.
 */
#include "asciipicture.h"
#include "imagepic/objects/metamerge.h"
#include "paintprobe.h"
#include "testprogram.h"

#include <QTest>

// Lets TMetaMetode serve as a QTest data column.
Q_DECLARE_METATYPE(TMetaMetode)

// Drawn figures: their transparent colour, the merge into the picture under
// the colour rule, and the elliptic clip.
class ObjectsTest : public QObject {
    Q_OBJECT
private slots:
    void mergeCases_data();
    void mergeCases();
    void mergeStaysInsideBothPictures();
    void newMetaTransparentColour_data();
    void newMetaTransparentColour();
    void colourRulePaintsOnlyWhite();
    void ellipticClipLeavesCorners();
};

// Picture: white and black halves; figure: red, blue and transparent ('.' is
// the figure's transparent colour white).
void ObjectsTest::mergeCases_data() {
    QTest::addColumn<bool>("transparent");
    QTest::addColumn<TMetaMetode>("metode");
    QTest::addColumn<QString>("expected");
    // Only-on-white puts the figure on the white half and leaves the black half, whether or not
    // the figure is transparent.
    QTest::newRow("transparent-only-on-white") << true << mmFarve << "rb.###";
    // All-but-white differs by transparency only at the last pixel: a transparent white figure
    // pixel keeps the black, an opaque one writes white.
    QTest::newRow("transparent-all-but-white") << true << mmNotFarve << "...rb#";
    QTest::newRow("opaque-only-on-white") << false << mmFarve << "rb.###";
    QTest::newRow("opaque-all-but-white") << false << mmNotFarve << "...rb.";
    // Under the plain rule a transparent figure keeps the picture where the figure is white, while
    // an opaque one copies the whole block.
    QTest::newRow("transparent-plain") << true << mmNormal << "rb.rb#";
    QTest::newRow("opaque-block-copy") << false << mmNormal << "rb.rb.";
}

void ObjectsTest::mergeCases() {
    QFETCH(bool, transparent);
    QFETCH(TMetaMetode, metode);
    QFETCH(QString, expected);
    QImage pic = ascii::Picture({"...###"});
    const QImage meta = ascii::Picture({"rb.rb."});
    const QRect changed =
        MergeMeta(pic, meta, pic.rect(), kWhite, transparent, ColourRule{metode, kWhite});
    // In every row the changed rectangle is the whole 6 x 1 picture.
    QCOMPARE(changed, pic.rect());
    QVERIFY_PICTURE(pic, QPoint(0, 0), {expected});
}

void ObjectsTest::mergeStaysInsideBothPictures() {
    QImage pic = ascii::Picture({"....", "...."});
    const QImage meta = ascii::Picture({"###", "###", "###"});
    // A target far larger than both is cut to the overlap of the 4 x 2 picture and the 3 x 3
    // figure: 3 x 2 at the origin.
    const QRect changed = MergeMeta(pic, meta, QRect(-5, -5, 100, 100), kWhite, true, ColourRule{});
    QCOMPARE(changed, QRect(0, 0, 3, 2));
    QVERIFY_PICTURE(pic, QPoint(0, 0), {"###.", "###."});
}

void ObjectsTest::newMetaTransparentColour_data() {
    QTest::addColumn<int>("tool");
    QTest::addColumn<TColor>("pen");
    QTest::addColumn<TColor>("brush");
    QTest::addColumn<TColor>("expected");
    // A line (2) ignores its white brush; an outline (3) avoids its white pen and a filled figure
    // (4) its white brush by taking red; with both red and white in use (8) blue is taken; the
    // frame (31) stays white; tools 102 and 55 keep the previous figure's green.
    QTest::newRow("black-line-white") << 2 << kBlack << kWhite << kWhite;
    QTest::newRow("white-outline-red") << 3 << kWhite << kBlack << TColor(0x0000FF);
    QTest::newRow("filled-white-brush-red") << 4 << kBlack << kWhite << TColor(0x0000FF);
    QTest::newRow("filled-red-and-white-blue")
        << 8 << TColor(0x0000FF) << kWhite << TColor(0xFF0000);
    QTest::newRow("frame-colours-white") << 31 << kBlack << TColor(0x0000FF) << kWhite;
    QTest::newRow("edit-pencil-keeps") << 102 << kWhite << kWhite << TColor(0x00FF00);
    QTest::newRow("unknown-tool-keeps") << 55 << kWhite << kWhite << TColor(0x00FF00);
}

void ObjectsTest::newMetaTransparentColour() {
    QFETCH(int, tool);
    QFETCH(TColor, pen);
    QFETCH(TColor, brush);
    QFETCH(TColor, expected);
    PaintProbe p;
    p.show(ascii::Picture({"....", "...."}));
    p.SetTransFarve(0x00FF00);
    p.NewMeta(false); // the previous figure's transparent colour: TransFarve
    p.SetTransFarve(kWhite);
    p.SetToolNr(tool);
    p.SetPenColor(pen);
    p.SetBrushColor(brush);
    p.NewMeta(true);
    QCOMPARE(p.metaTransFarve(), expected);
    // The new figure is filled with its transparent colour throughout.
    QVERIFY_PICTURE(p.meta().Image(), QPoint(0, 0), {"....", "...."},
                    ascii::Legend{{'.', expected}});
    // The object number is the tool number.
    QCOMPARE(p.ObjektNr(), tool);
}

void ObjectsTest::colourRulePaintsOnlyWhite() {
    PaintProbe p;
    p.show(ascii::Picture({"...###", "...###", "...###", "...###"}));
    // Tool 8 with red pen and brush, drawn under mmFarve over a picture whose left half is white
    // and right half black.
    p.SetToolNr(8);
    p.SetPenColor(0x0000FF);
    p.SetBrushColor(0x0000FF);
    p.SetMetaMetode(mmFarve);
    p.SetPenWidth(0);
    p.NewMeta(true);
    p.meta().canvas().Rectangle(0, 0, 6, 4);
    p.DefFocusRect(0, 0, 6, 4);
    p.MakeMeta();
    QVERIFY(p.MetaTrans());
    // Only the white half turns red; the black half is kept.
    QVERIFY_PICTURE(p.Picture().Image(), QPoint(0, 0), {"rrr###", "rrr###", "rrr###", "rrr###"});
    // Only the first row of the surface is compared, showing the same merged result.
    QVERIFY_PICTURE(p.Surface(), QPoint(0, 0), {"rrr###"});
}

void ObjectsTest::ellipticClipLeavesCorners() {
    PaintProbe p;
    p.show(ascii::Picture({".........", ".........", ".........", ".........", "........."}));
    p.SetTransFarve(0x0000FF);
    p.NewMeta(false);
    p.meta().canvas().Brush.Color = kBlack;
    p.meta().canvas().FillRect(QRect(0, 0, 9, 5));
    p.SetPenWidth(0);
    p.DefFocusRect(9, 5, 0, 0); // unordered corners are ordered first
    p.setTempEllipse(true);
    p.MakeMetaEdit();
    // What reaches the picture is the canvas's own filled ellipse of the
    // rectangle: the corners stay untouched.
    Bitmap ellipse(9, 5);
    ellipse.canvas().Pen.Color = ellipse.canvas().Brush.Color = kBlack;
    ellipse.canvas().Ellipse(0, 0, 9, 5);
    QCOMPARE(p.Picture().Image(), ellipse.Image());
    // These are the rectangle's four corners, which lie outside the ellipse.
    for (const QPoint corner : {QPoint(0, 0), QPoint(8, 0), QPoint(0, 4), QPoint(8, 4)})
        QCOMPARE(p.Picture().canvas().Pixel(corner.x(), corner.y()), kWhite);
    // The current object is the clipped figure, transparent elsewhere.
    const ascii::Legend figure{{'#', kBlack}, {'.', 0x0000FF}};
    QCOMPARE(ascii::Rows(p.meta().Image(), p.meta().Image().rect(), figure),
             ascii::Rows(ellipse.Image(), ellipse.Image().rect()));
}

ZK_TEST(ObjectsTest)
#include "tst_objects.moc"
