/*
 * Drives PaintProbe through its picture handling. It covers how a file name picks a type, which
 * types load and which save, how a failed write reaches the caller, undo and redo with their
 * captions in both languages, and clipboard copy, cut and paste. It also checks the memory picture
 * and TImagePicture's transparent copy. Test images come from patterned and solid and are written
 * under one temporary directory that lives as long as the test object, so files from earlier tests
 * stay on disk. Most tests compare pixels or captions after a single call sequence.
 */
#include "paintprobe.h"
#include "sandbox.h"
#include "testprogram.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImageReader>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Converts the clipboard picture to RGB32 so that comparisons do not depend on the format the
// clipboard hands back.
QImage clipboardImage() {
    return QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32);
}

} // namespace

class FilesTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void fileTypeComesFromTheFileName_data();
    void fileTypeComesFromTheFileName();
    void loadAndSaveFollowTypeRules_data();
    void loadAndSaveFollowTypeRules();
    void jpegIsSavedWithItsQuality();
    void writerFailureReachesCaller();
    void iconTransparencyIsWhite();
    void bitmapOfWidthZeroBecomesPaper();
    void damagedFilesAreRefused_data();
    void damagedFilesAreRefused();
    void failedLoadKeepsEarlierPictureAsUndo();
    void undoRedoUndoAlternate();
    void undoCaptionsInBothLanguages_data();
    void undoCaptionsInBothLanguages();
    void copyAndCut();
    void pasteStretchedOrPlaced();
    void pasteTilesIntoTheFocus();
    void newPictureFromClipboard();
    void memoryPicture();
    void newAndInitialPicture();
    void scaleFromFileCapability();
    void transparentCopy();

private:
    // The folder has full stops in two of its parts, so every file test also runs type detection
    // on a path whose folders contain dots.
    QString folder() const { return dir_.path() + "/home/.local/share/Kontakter/Anne.B"; }
    QString path(const QString& name) const { return folder() + '/' + name; }
    QTemporaryDir dir_;
};

// Runs before each test function; mkpath also returns true when the folder already exists, so
// calling it again does no harm.
void FilesTest::init() {
    QVERIFY(QDir().mkpath(folder()));
}

// The extension is everything after the first full stop of the file name, kept in its case. For
// example, "ferie.2024.jpg" gives "2024.jpg", and SetExt replaces that whole part, giving
// "ferie.bmp". With no full stop, GetExt is empty and SetExt appends ".bmp". Full stops in folder
// names are never counted.
void FilesTest::fileTypeComesFromTheFileName_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("ext");
    QTest::addColumn<QString>("withBmp");
    QTest::newRow("plain") << "foto.jpg"
                           << "jpg"
                           << "foto.bmp";
    QTest::newRow("upper-case") << "Foto.JPG"
                                << "JPG"
                                << "Foto.bmp";
    QTest::newRow("two-full-stops") << "ferie.2024.jpg"
                                    << "2024.jpg"
                                    << "ferie.bmp";
    QTest::newRow("no-full-stop") << "billede"
                                  << ""
                                  << "billede.bmp";
    QTest::newRow("dotted-folder") << "/home/a/.local/share/x.y/foto.jpg"
                                   << "jpg"
                                   << "/home/a/.local/share/x.y/foto.bmp";
    QTest::newRow("dotted-folder-no-type") << "/home/a/.local/billede"
                                           << ""
                                           << "/home/a/.local/billede.bmp";
}

void FilesTest::fileTypeComesFromTheFileName() {
    QFETCH(QString, name);
    QFETCH(QString, ext);
    QFETCH(QString, withBmp);
    QCOMPARE(TImageMetoder::GetExt(name), ext);
    QCOMPARE(TImageMetoder::SetExt(name, "bmp"), withBmp);
}

// Loading accepts the known types in any case ("JPG", "Bmp") and also png and jpeg, while saving
// accepts only lower-case "jpg" and "bmp". An extension of "2024.jpg" or "tif" is known to
// neither.
void FilesTest::loadAndSaveFollowTypeRules_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<bool>("loads");
    QTest::addColumn<bool>("saves");
    QTest::newRow("jpg") << "foto.jpg" << QByteArray("JPEG") << true << true;
    QTest::newRow("JPG-loads-only") << "Foto.JPG" << QByteArray("JPEG") << true << false;
    QTest::newRow("two-full-stops") << "ferie.2024.jpg" << QByteArray("JPEG") << false << false;
    QTest::newRow("bmp") << "kort.bmp" << QByteArray("BMP") << true << true;
    QTest::newRow("Bmp-loads-only") << "kort.Bmp" << QByteArray("BMP") << true << false;
    QTest::newRow("png-loads-only") << "kort.png" << QByteArray("PNG") << true << false;
    QTest::newRow("jpeg-loads-only") << "foto.jpeg" << QByteArray("JPEG") << true << false;
    QTest::newRow("tiff-unknown") << "kort.tif" << QByteArray("TIFF") << false << false;
}

void FilesTest::loadAndSaveFollowTypeRules() {
    QFETCH(QString, name);
    QFETCH(QByteArray, format);
    QFETCH(bool, loads);
    QFETCH(bool, saves);
    // The file is written with QImage first, so a load has something to read; the bytes are kept
    // to prove that a refused save leaves the file untouched.
    QVERIFY(patterned(40, 30).save(path(name), format.constData()));
    const QByteArray original = readFile(path(name));
    PaintProbe p;
    // With AutoDim on, the probe's own width follows the loaded picture, which is why p.Width()
    // must be 40 as well.
    p.SetAutoDim(true);
    QCOMPARE(p.LoadBitmap(path(name)), loads);
    if (loads) {
        QCOMPARE(p.Picture().Width(), 40);
        QCOMPARE(p.Width(), 40);
        QCOMPARE(p.Filnavn(), path(name));
        QVERIFY(!p.Modified());
    }
    // A 20 x 10 picture cannot be confused with the 40 x 30 file already on disk, so the reloaded
    // size shows whether the save really wrote.
    p.NewBitmap(20, 10);
    QCOMPARE(p.SaveBitmap(path(name)), saves);
    if (saves) {
        QImage back;
        QVERIFY(back.load(path(name)));
        QCOMPARE(back.size(), QSize(20, 10));
        QCOMPARE(p.Filnavn(), path(name));
    } else {
        QCOMPARE(readFile(path(name)), original); // nothing written
    }
}

// An unknown type is a plain false; a known type the writer cannot write is
// an error the caller sees, and the picture keeps its state and file name.
void FilesTest::writerFailureReachesCaller() {
    PaintProbe p;
    p.NewBitmap(20, 10);
    p.SetModified(true);
    // The folder "mangler" is never created, so for each of these three known types the writer
    // cannot open its file and PaintError is thrown.
    for (const char* name : {"mangler/foto.jpg", "mangler/kort.bmp", "mangler/ikon.ico"})
        QVERIFY_THROWS_EXCEPTION(PaintError, p.SaveBitmap(path(name)));
    // Because every write failed, Modified stays set and Filnavn stays empty; the file name is
    // only taken after a successful write.
    QVERIFY(p.Modified());
    QVERIFY(p.Filnavn().isEmpty());
    QVERIFY(!p.SaveBitmap(path("mangler/kort.png")));
    // A probe that has no picture throws even for a writable path, and no file is created.
    PaintProbe empty;
    QVERIFY_THROWS_EXCEPTION(PaintError, empty.SaveBitmap(path("tom.bmp")));
    QVERIFY(!QFile::exists(path("tom.bmp")));
}

void FilesTest::jpegIsSavedWithItsQuality() {
    PaintProbe p;
    p.show(patterned(120, 90));
    p.SetJpgKvalitet(100);
    QVERIFY(p.SaveBitmap(path("hoej.jpg")));
    p.SetJpgKvalitet(10);
    QVERIFY(p.SaveBitmap(path("lav.jpg")));
    // Quality 10 must give under half the bytes of quality 100, which shows that SetJpgKvalitet
    // reaches the JPEG writer.
    QVERIFY(QFileInfo(path("lav.jpg")).size() < QFileInfo(path("hoej.jpg")).size() / 2);
    // A successful save clears Modified, and scaling is still allowed afterwards.
    QVERIFY(!p.Modified());
    QVERIFY(p.CanScale());
}

// A 16 x 16 icon with a transparent border and an opaque red square covering pixels 4 to 11 on
// both axes.
void FilesTest::iconTransparencyIsWhite() {
    QImage icon(16, 16, QImage::Format_ARGB32);
    icon.fill(Qt::transparent);
    for (int y = 4; y < 12; ++y)
        for (int x = 4; x < 12; ++x)
            icon.setPixel(x, y, qRgba(200, 0, 0, 255));
    QVERIFY(icon.save(path("ikon.ico"), "ICO"));
    PaintProbe p;
    QVERIFY(p.LoadBitmap(path("ikon.ico")));
    // On loading, transparent pixels become kWhite while opaque ones keep their colour.
    QCOMPARE(p.Picture().canvas().Pixel(0, 0), kWhite);
    QCOMPARE(p.Picture().canvas().Pixel(5, 5), rgbColor(200, 0, 0));

    QVERIFY(p.SaveBitmap(path("gemt.ico"))); // white is the transparent colour of a saved icon
    const QImage back =
        QImageReader(path("gemt.ico")).read().convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(back.size(), QSize(16, 16));
    QCOMPARE(qAlpha(back.pixel(0, 0)), 0);
    QCOMPARE(back.pixel(5, 5), qRgba(200, 0, 0, 255));
}

// Builds a 54-byte BMP by hand: the 14-byte file header plus the 40-byte info header, with no
// pixel data. The offsets written are file size (2), pixel data offset (10), header size (14),
// width (18), height (22), planes (26) and bits per pixel (28).
void FilesTest::bitmapOfWidthZeroBecomesPaper() {
    QByteArray bmp(54, '\0');
    auto put32 = [&bmp](int at, quint32 v) {
        for (int i = 0; i < 4; ++i)
            bmp[at + i] = char((v >> (8 * i)) & 0xFF);
    };
    bmp[0] = 'B', bmp[1] = 'M';
    put32(2, 54);
    put32(10, 54);
    put32(14, 40);
    put32(18, 0); // width 0
    put32(22, 10);
    bmp[26] = 1;
    bmp[28] = 24;
    writeFile(path("tom.bmp"), bmp);
    PaintProbe p;
    p.SetAutoDim(true);
    p.SetPapirfarve(0x00FFFF);
    // A zero-width bitmap still loads, but as a 200 x 200 picture filled with the paper colour.
    // With AutoDim on, the probe takes that width too.
    QVERIFY(p.LoadBitmap(path("tom.bmp")));
    QCOMPARE(p.Picture().Width(), 200);
    QCOMPARE(p.Picture().Height(), 200);
    QCOMPARE(p.Width(), 200);
    QCOMPARE(p.Picture().canvas().Pixel(199, 199), TColor(0x00FFFF));
}

// cut is the number of leading bytes kept, so 0 leaves an empty file.
void FilesTest::damagedFilesAreRefused_data() {
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("cut");
    QTest::newRow("jpeg-header-only") << QByteArray("JPEG") << "a.jpg" << 20;
    QTest::newRow("bmp-header-only") << QByteArray("BMP") << "a.bmp" << 30;
    QTest::newRow("ico-header-only") << QByteArray("ICO") << "a.ico" << 10;
    QTest::newRow("empty-jpeg") << QByteArray("JPEG") << "b.jpg" << 0;
}

void FilesTest::damagedFilesAreRefused() {
    QFETCH(QByteArray, format);
    QFETCH(QString, name);
    QFETCH(int, cut);
    QVERIFY(patterned(32, 32).save(path(name), format.constData()));
    // Truncates the file in place, keeping only its first cut bytes.
    writeFile(path(name), readFile(path(name)).left(cut));
    PaintProbe p;
    // A picture is shown first, so the test proves that a refused load empties the picture rather
    // than leaving the old one.
    p.show(patterned(10, 10));
    QVERIFY(!p.LoadBitmap(path(name)));
    QVERIFY(p.Picture().Empty());
}

void FilesTest::failedLoadKeepsEarlierPictureAsUndo() {
    PaintProbe p;
    p.show(patterned(30, 20));
    // Loading a file that does not exist fails, yet the earlier picture is kept as an undo step
    // under the LoadBitmap caption "Annuller".
    QVERIFY(!p.LoadBitmap(path("mangler.jpg")));
    QVERIFY(p.Picture().Empty());
    QVERIFY(p.CanUndo());
    QCOMPARE(p.InfoString(), QString("Annuller"));
    // After the undo, the picture and the width return, and the caption switches to the one used
    // after an Undo.
    p.Undo();
    QCOMPARE(p.Picture().Image(), patterned(30, 20));
    QCOMPARE(p.Width(), 30);
    QCOMPARE(p.InfoString(), QString("Annuller sidste forandring"));
    p.NewFocusRect(1, 1, 5, 5);
    p.Undo(); // nothing left to undo: only the focus is reset
    QCOMPARE(p.Picture().Image(), patterned(30, 20));
    // The reset focus covers the whole 30 x 20 picture.
    QCOMPARE(p.Focus().FR, Rect(0, 0, 30, 20));
    p.FjernFocus(); // the outline drawn before the reset still comes off cleanly
    QCOMPARE(p.Surface(), patterned(30, 20));
}

void FilesTest::undoRedoUndoAlternate() {
    PaintProbe p;
    p.SetSprog(stEngelsk);
    const QImage a = patterned(30, 20), b = solid(30, 20, qRgb(1, 2, 3));
    p.show(a);
    // StartEdit takes the caption; the Assign followed by Transfer commits b as one edit under
    // that caption.
    p.StartEdit("Undo something");
    p.Picture().Assign(b);
    p.Transfer();
    QCOMPARE(p.InfoString(), QString("Undo something"));
    QList<QImage> states;
    QList<QPair<bool, bool>> flags;
    // Steps alternate Undo, Redo, Undo. The expected trace is a with (CanUndo false, CanRedo
    // true), then b with (true, false), then a again with (false, true), so there is a single
    // level that Redo can restore.
    for (int step = 0; step < 3; ++step) {
        step % 2 == 0 ? p.Undo() : p.Redo();
        states << p.Picture().Image();
        flags << qMakePair(p.CanUndo(), p.CanRedo());
    }
    QCOMPARE(states, QList<QImage>({a, b, a}));
    QCOMPARE(flags, (QList<QPair<bool, bool>>{{false, true}, {true, false}, {false, true}}));
    QCOMPARE(p.InfoString(), QString("Undo last action"));
    QCOMPARE(p.Surface(), a); // what is shown follows
}

// Each row gives the expected Danish and English undo captions after one operation. A "tool-N" row
// runs MakeTool with the number after the five-letter prefix.
void FilesTest::undoCaptionsInBothLanguages_data() {
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("dansk");
    QTest::addColumn<QString>("engelsk");
    const QList<QStringList> rows = {
        {"LoadBitmap", "Annuller", "Undo"},
        {"Paste", "Annuller indsæt", "Undo paste"},
        {"LoadFromCB", "Annuller nyt billede", "Undo new picture"},
        {"LoadFromMem", "Annuller indsætning fra hukommelse", "Undo load from memory"},
        {"Undo", "Annuller sidste forandring", "Undo last action"},
        {"CutToFocus", "Annuller beskæring", "Undo cut to focus"},
        {"ScalePicture", "Annuller skalering", "Undo scale"},
        {"ScaleHeight", "Annuller højdeskalering", "Undo scale"},
        {"ScaleWidth", "Annuller breddeskalering", "Undo scale"},
        {"ScaleWH", "Annuller ny størrelse", "Undo new size"},
        {"Spejlvend", "Annuller spejlvending", "Undo flip"},
        {"Drej", "Annuller drejning", "Undo rotation"},
        {"tool-6", "Annuller rektangel", "Undo rectangle"},
        {"tool-8", "Annuller ellipse", "Undo elipse"},
        {"tool-22", "Annuller spray", "Undo spray"},
        {"tool-30", "Annuller ramme", "Undo border"},
        {"tool-32", "Annuller special ramme", "Undo special border"},
        {"tool-34", "Annuller pil", "Undo arrow"},
        {"tool-40", "Annuller tekst", "Undo text"},
        {"tool-65", "Annuller rektangel", "Undo rectangle"},
        {"tool-80", "Annuller ellipse", "Undo elipse"},
    };
    for (const QStringList& r : rows)
        QTest::newRow(qPrintable(r[0])) << r[0] << r[1] << r[2];
}

void FilesTest::undoCaptionsInBothLanguages() {
    QFETCH(QString, operation);
    QFETCH(QString, dansk);
    QFETCH(QString, engelsk);
    // The file and the clipboard are prepared once and serve both languages.
    QVERIFY(patterned(20, 10).save(path("billede.bmp"), "BMP"));
    QGuiApplication::clipboard()->setImage(solid(5, 5, qRgb(1, 2, 3)));
    // Each language gets a fresh probe, so no caption carries over from the other language.
    for (TSprogtype sprog : {stDansk, stEngelsk}) {
        PaintProbe p;
        p.SetSprog(sprog);
        p.show(patterned(40, 30));
        // SaveToMem gives LoadFromMem something to load, and the focus gives CutToFocus and Paste
        // a region to work on.
        p.SaveToMem();
        p.NewFocusRect(2, 2, 20, 20);
        if (operation == "LoadBitmap")
            QVERIFY(p.LoadBitmap(path("billede.bmp")));
        else if (operation == "Paste")
            p.Paste(false);
        else if (operation == "LoadFromCB")
            p.LoadFromCB();
        else if (operation == "LoadFromMem")
            p.LoadFromMem();
        else if (operation == "Undo") {
            // StartEdit records an edit under caption "x"; undoing it must show the caption used
            // after an Undo rather than "x".
            p.StartEdit("x");
            p.Undo();
        } else if (operation == "CutToFocus")
            p.CutToFocus();
        else if (operation == "ScalePicture")
            QVERIFY(p.ScalePicture(50));
        else if (operation == "ScaleHeight")
            QVERIFY(p.ScaleHeight(20));
        else if (operation == "ScaleWidth")
            QVERIFY(p.ScaleWidth(20));
        else if (operation == "ScaleWH")
            p.ScaleWH(10, 10);
        else if (operation == "Spejlvend")
            p.Spejlvend(true, false, false);
        else if (operation == "Drej")
            p.Drej(1);
        else
            p.MakeTool(operation.mid(5).toInt(), true);
        QCOMPARE(p.InfoString(), sprog == stDansk ? dansk : engelsk);
    }
}

void FilesTest::copyAndCut() {
    PaintProbe p;
    p.show(patterned(40, 30));
    QList<int> copied;
    // OnCopy receives each copied bitmap, and its width is recorded: 20 for the focus, then 40 for
    // the whole picture.
    p.OnCopy = [&](QObject*, const Bitmap& b) { copied << b.Width(); };
    // From (10,5) to (30,25) is a 20 x 20 region, so the end corner is exclusive here.
    p.NewFocusRect(10, 5, 30, 25);
    p.Copy();
    QCOMPARE(clipboardImage(), patterned(40, 30).copy(10, 5, 20, 20));
    // Copying leaves nothing selected.
    QVERIFY(!p.Selected());
    p.FjernFocus();
    p.Copy(); // without a focus: the whole picture
    QCOMPARE(clipboardImage(), patterned(40, 30));
    QCOMPARE(copied, QList<int>({20, 40}));

    // Cut fills the cut region with the paper colour. Pixel (9,9) lies inside the 10 x 10 region
    // and is filled, while (10,10) lies outside and keeps the pattern.
    p.SetPapirfarve(0x0000FF);
    p.NewFocusRect(0, 0, 10, 10);
    p.Cut();
    QCOMPARE(clipboardImage(), patterned(40, 30).copy(0, 0, 10, 10));
    QCOMPARE(p.Picture().canvas().Pixel(9, 9), TColor(0x0000FF));
    QCOMPARE(p.Picture().canvas().Pixel(10, 10), fromQRgb(patterned(40, 30).pixel(10, 10)));
    // After the cut, the canvas brush is back to the probe's brush colour.
    QCOMPARE(p.Picture().canvas().Brush.Color, p.BrushColor());
    QVERIFY(p.CanUndo());
    p.Undo();
    QCOMPARE(p.Picture().Image(), patterned(40, 30));
}

void FilesTest::pasteStretchedOrPlaced() {
    PaintProbe p;
    p.show(solid(40, 30, qRgb(255, 255, 255)));
    QGuiApplication::clipboard()->setImage(solid(4, 3, qRgb(0, 0, 255)));
    QList<int> objects;
    // OnObjekt reports the object number; a paste reports 500.
    p.OnObjekt = [&](QObject*, bool, int nr) { objects << nr; };
    p.Paste(false); // no focus: stretched over the whole picture
    QCOMPARE(p.Picture().Image(), solid(40, 30, qRgb(0, 0, 255)));
    QCOMPARE(p.Surface(), solid(40, 30, qRgb(0, 0, 255)));
    QCOMPARE(p.InfoString(), QString("Annuller indsæt"));
    QCOMPARE(objects.last(), 500);
    QVERIFY(p.Modified());

    p.Undo();
    // With PasteToFocus off, the clipboard picture is placed unscaled instead of being stretched
    // into the focus.
    p.SetPasteToFocus(false);
    p.NewFocusRect(10, 10, 30, 30);
    p.Paste(false); // unscaled at the focus's first corner; the focus becomes its rectangle
    // The focus becomes the 4 x 3 pasted rectangle that starts at (10,10).
    QCOMPARE(p.Focus().FR, Rect(10, 10, 14, 13));
    // TColor keeps blue in its top byte, so the blue paste reads 0xFF0000. (13,12) is the last
    // pasted pixel, while (14,12) and (13,13) lie just outside it and stay white.
    QCOMPARE(p.Picture().canvas().Pixel(13, 12), TColor(0xFF0000));
    QCOMPARE(p.Picture().canvas().Pixel(14, 12), kWhite);
    QCOMPARE(p.Picture().canvas().Pixel(13, 13), kWhite);
}

void FilesTest::pasteTilesIntoTheFocus() {
    PaintProbe p;
    p.show(solid(150, 80, qRgb(255, 255, 255)));
    QImage tile = solid(30, 20, qRgb(0, 200, 0));
    tile.setPixel(0, 0, qRgb(200, 0, 0));
    QGuiApplication::clipboard()->setImage(tile);
    // The edit bitmap for this focus is 101 x 51. Tiles of 30 x 20 start at x = 0, 30, 60, 90 and
    // y = 0, 20, 40, which gives 4 x 3 = 12 red corner pixels.
    p.NewFocusRect(10, 10, 110, 60);
    p.Paste(true);
    const Bitmap& tiled = p.GetEditBitmap();
    QCOMPARE(tiled.Width(), 101);
    QCOMPARE(tiled.Height(), 51);
    int corners = 0;
    for (int y = 0; y < 51; ++y)
        for (int x = 0; x < 101; ++x)
            corners += tiled.canvas().Pixel(x, y) == rgbColor(200, 0, 0);
    QCOMPARE(corners, 4 * 3);
}

void FilesTest::newPictureFromClipboard() {
    PaintProbe p;
    p.show(patterned(40, 30));
    QGuiApplication::clipboard()->setImage(solid(25, 15, qRgb(9, 9, 9)));
    QSize loaded;
    // OnLoad receives the new width and height.
    p.OnLoad = [&](QObject*, int b, int h) { loaded = QSize(b, h); };
    p.SetAutoDim(false);
    // LoadFromCB replaces the picture with the clipboard image. It clears Filnavn, sets the
    // probe's size even when AutoDim is off, and reports object number 500.
    p.LoadFromCB();
    QCOMPARE(p.Picture().Image(), solid(25, 15, qRgb(9, 9, 9)));
    QCOMPARE(QSize(p.Width(), p.Height()), QSize(25, 15)); // whatever AutoDim is
    QCOMPARE(loaded, QSize(25, 15));
    QCOMPARE(p.InfoString(), QString("Annuller nyt billede"));
    QVERIFY(p.Filnavn().isEmpty());
    QVERIFY(p.CanEdit() && p.CanScale());
    QCOMPARE(p.ObjektNr(), 500);
}

void FilesTest::memoryPicture() {
    PaintProbe p;
    p.show(patterned(30, 20));
    // Nothing is held in memory until SaveToMem has run.
    QVERIFY(!p.CanLoadFromMem());
    p.SaveToMem();
    QVERIFY(p.CanLoadFromMem());
    p.NewBitmap(10, 10);
    p.LoadFromMem();
    QCOMPARE(p.Picture().Image(), patterned(30, 20));
    QCOMPARE(p.Width(), 30);
    QCOMPARE(p.InfoString(), QString("Annuller indsætning fra hukommelse"));
    // SaveMemPic writes the memory picture to a file; LoadMemPic in a new probe then makes it
    // available to LoadFromMem.
    p.SaveMemPic(path("hukommelse.bmp"));
    PaintProbe q;
    q.LoadMemPic(path("hukommelse.bmp"));
    QVERIFY(q.CanLoadFromMem());
}

void FilesTest::newAndInitialPicture() {
    PaintProbe p;
    p.SetAutoDim(true);
    p.SetPapirfarve(0x123456);
    // A zero width leaves the picture empty.
    p.NewBitmap(0, 10);
    QVERIFY(p.Picture().Empty());
    p.NewBitmap(30, 20);
    // The new picture is filled with Papirfarve; toQRgb converts the TColor so it can be compared
    // with a QImage.
    QCOMPARE(p.Picture().Image(), solid(30, 20, toQRgb(0x123456)));
    QCOMPARE(p.Width(), 30);
    QVERIFY(p.CanEdit() && p.CanScale() && !p.Modified() && !p.CanUndo());
    // A new blank picture reports object number -1, unlike the 500 reported for clipboard
    // pictures.
    QCOMPARE(p.ObjektNr(), -1);

    QVERIFY(patterned(12, 8).save(path("start.bmp"), "BMP"));
    PaintProbe q;
    q.SetAutoDim(true);
    // InitBitmap loads the file as the starting picture: Filnavn is taken, the picture is not
    // marked modified and no undo step is recorded.
    q.InitBitmap(path("start.bmp"));
    QCOMPARE(q.Picture().Image(), patterned(12, 8));
    QCOMPARE(q.Width(), 12);
    QCOMPARE(q.Filnavn(), path("start.bmp"));
    QVERIFY(q.CanScale() && !q.Modified() && !q.CanUndo());
}

void FilesTest::scaleFromFileCapability() {
    QVERIFY(patterned(12, 8).save(path("skala.bmp"), "BMP"));
    PaintProbe p;
    // With ScaleFraFil on, CanScale needs a picture file on disk. The flag is set again after each
    // change, and CanScale is then false for an empty picture, true once the file is loaded, and
    // false after the file is removed. With the flag off, scaling is allowed without the file.
    p.SetScaleFraFil(true);
    QVERIFY(!p.CanScale()); // empty picture
    QVERIFY(p.LoadBitmap(path("skala.bmp")));
    p.SetScaleFraFil(true);
    QVERIFY(p.CanScale());
    QFile::remove(path("skala.bmp"));
    p.SetScaleFraFil(true);
    QVERIFY(!p.CanScale());
    p.SetScaleFraFil(false);
    QVERIFY(p.CanScale());
}

void FilesTest::transparentCopy() {
    // The mask is green with a white ellipse inside. Every pixel not equal to the given
    // transparent colour is copied into dest, so the corner (0,0) outside the ellipse turns green
    // while the centre keeps the pattern.
    Bitmap mask(112, 112), dest(112, 112);
    dest.Assign(patterned(112, 112));
    mask.canvas().Brush.Color = 0x00FF00;
    mask.canvas().Pen.Color = 0x00FF00;
    mask.canvas().Rectangle(0, 0, 112, 112);
    mask.canvas().Brush.Color = kWhite;
    mask.canvas().Pen.Color = kWhite;
    mask.canvas().Ellipse(0, 0, 112, 112);
    TImagePicture::TransKopierBitmap(mask, dest, kWhite);
    QCOMPARE(dest.canvas().Pixel(0, 0), TColor(0x00FF00));
    QCOMPARE(dest.canvas().Pixel(56, 56), fromQRgb(patterned(112, 112).pixel(56, 56)));
    Bitmap small(10, 10), big(20, 20);
    small.canvas().Brush.Color = small.canvas().Pen.Color = 0x0000FF;
    small.canvas().Rectangle(0, 0, 10, 10);
    TImagePicture::TransKopierBitmap(small, big, kWhite); // beyond the source: left as it is
    QCOMPARE(big.canvas().Pixel(9, 9), TColor(0x0000FF));
    QCOMPARE(big.canvas().Pixel(15, 15), kWhite);
    // The comparison is exact: a value that is no colour (high byte set) spares no pixel.
    Bitmap white(4, 4), target(4, 4);
    target.Assign(patterned(4, 4));
    TImagePicture::TransKopierBitmap(white, target, 0x1FFFFFFF);
    QCOMPARE(target.canvas().Pixel(2, 2), kWhite);
}

ZK_TEST(FilesTest)
#include "tst_files.moc"
