/*
 * Tests the picture open dialog and its preview helper. PictureOpenDialog is checked for its
 * title, filters and options, for a preview label that follows currentChanged and selectFile, for
 * remembering the folder of the last file chosen through chooseFile, and for Danish detail
 * columns. previewImage is checked on its own for the sizes it returns for each file type. The
 * chooseFile test answers the modal dialog through pickInNextDialog, which has to be set up before
 * the call that shows the dialog.
 */
#include "dialogdriver.h"
#include "imagepic/codecs/picturecodecs.h"
#include "picture/pictureopendialog.h"
#include "testprogram.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeView>

class OpenDialogTest : public QObject {
    Q_OBJECT
private slots:
    void asDesigned();
    void previewFollowsTheMarkedFile();
    void opensWhereTheLastPictureCameFrom();
    void previewImageSizes_data();
    void previewImageSizes();
    void detailColumnsInDanish();
};

namespace {

QImage plain(int w, int h, QRgb colour) {
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

} // namespace

void OpenDialogTest::asDesigned() {
    PictureOpenDialog dialog;
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Hent billede"));
    QCOMPARE(dialog.nameFilters(), QStringList({"Alle (*.jpg *.jpeg *.bmp *.ico *.png *.webp)",
                                                "JPEG Image File (*.jpg *.jpeg)", "Bitmaps (*.bmp)",
                                                "Icon (*.ico)", "PNG (*.png)", "WebP (*.webp)"}));
    QCOMPARE(dialog.fileMode(), QFileDialog::ExistingFiles);
    QCOMPARE(dialog.acceptMode(), QFileDialog::AcceptOpen);
    QVERIFY(dialog.testOption(QFileDialog::DontUseNativeDialog));
    // CaseSensitive is off, so upper-case names such as FOTO.JPG still match the lower-case filter
    // patterns.
    QVERIFY(!(dialog.filter() & QDir::CaseSensitive));
    QVERIFY(dialog.isSizeGripEnabled());
}

void OpenDialogTest::previewFollowsTheMarkedFile() {
    QTemporaryDir dir;
    const QString photo = dir.path() + "/FOTO.JPG";
    // A 640 × 480 photo shows as 160 × 120: the preview fits the longer side to 160 and keeps the
    // ratio, as 300 × 300 becoming 160 × 160 below also shows.
    QVERIFY(picturecodecs::writeJpeg(photo, plain(640, 480, qRgb(200, 40, 40)), 90));
    PictureOpenDialog dialog;
    emit dialog.currentChanged(photo);
    const QPixmap shown = dialog.preview()->pixmap();
    QCOMPARE(shown.size(), QSize(160, 120));
    // A folder path clears the preview instead of keeping the last picture.
    emit dialog.currentChanged(dir.path());
    QVERIFY(dialog.preview()->pixmap().isNull());

    // Marked by name, as typing it does, without becoming the current file.
    const QString square = dir.path() + "/kvadrat.bmp";
    QVERIFY(picturecodecs::writeBmp(square, plain(300, 300, qRgb(0, 128, 128))));
    dialog.setDirectory(dir.path());
    dialog.selectFile(square);
    // QTRY_COMPARE polls, because the preview for a name set with selectFile need not be there as
    // soon as the call returns.
    QTRY_COMPARE(dialog.preview()->pixmap().size(), QSize(160, 160));
}

// Picks `file` in the next open dialog, as a user would: types its name and
// presses "Åbn".
static void pickInNextDialog(const QString& file) {
    whenModal<PictureOpenDialog>([file](PictureOpenDialog* d) {
        // fileNameEdit is the file dialog's name field; setting its text and then accepting
        // mirrors typing a name and pressing the open button.
        d->findChild<QLineEdit*>("fileNameEdit")->setText(file);
        // done is invoked by name through the meta-object with Accepted, which closes the modal
        // dialog so chooseFile can return.
        QMetaObject::invokeMethod(d, "done", Q_ARG(int, QDialog::Accepted));
    });
}

// Several photos often come from one folder: the next "Hent" opens there,
// as long as the folder is still there.
void OpenDialogTest::opensWhereTheLastPictureCameFrom() {
    // The fresh dialog's folder is taken before any pick and canonicalised, so paths reached
    // through symbolic links still compare equal.
    const QString start = QDir(PictureOpenDialog().directory()).canonicalPath();
    QTemporaryDir dir;
    const QString photo = dir.path() + "/ferie/foto.bmp";
    QVERIFY(QDir().mkpath(dir.path() + "/ferie"));
    QVERIFY(picturecodecs::writeBmp(photo, plain(20, 20, qRgb(1, 2, 3))));

    pickInNextDialog(photo);
    // chooseFile returns the picked path and remembers its folder for the next dialog.
    QCOMPARE(PictureOpenDialog::chooseFile(nullptr), photo);
    QCOMPARE(QDir(PictureOpenDialog().directory()).canonicalPath(),
             QDir(dir.path() + "/ferie").canonicalPath());

    QVERIFY(QDir(dir.path() + "/ferie").removeRecursively());
    // Once the remembered folder is deleted, a new dialog falls back to the folder it started in.
    QCOMPARE(QDir(PictureOpenDialog().directory()).canonicalPath(), start);
}

void OpenDialogTest::previewImageSizes_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QSize>("expected"); // 0 x 0: no preview
    // previewImage fits the longer side to 80 and keeps the ratio: 1600 × 1200 gives 80 × 60, 100
    // × 400 gives 20 × 80 and 100 × 50 gives 80 × 40; smaller pictures are not enlarged.
    QTest::newRow("large-jpeg-decoded-small") << "a.jpg" << QSize(1600, 1200) << QSize(80, 60);
    QTest::newRow("portrait-bitmap") << "b.bmp" << QSize(100, 400) << QSize(20, 80);
    QTest::newRow("small-kept") << "c.BMP" << QSize(30, 20) << QSize(30, 20);
    QTest::newRow("icon") << "d.ico" << QSize(32, 32) << QSize(32, 32);
    // A .jpg name with broken contents and a .tif ending both give a null image, whose size is 0 ×
    // 0.
    QTest::newRow("not-a-picture") << "e.jpg" << QSize() << QSize(0, 0);
    QTest::newRow("png-photo") << "f.png" << QSize(100, 50) << QSize(80, 40);
    QTest::newRow("webp-photo") << "g.WEBP" << QSize(10, 10) << QSize(10, 10);
    QTest::newRow("jpeg-ending") << "h.jpeg" << QSize(10, 20) << QSize(10, 20);
    QTest::newRow("other-ending") << "i.tif" << QSize(10, 10) << QSize(0, 0);
}

void OpenDialogTest::previewImageSizes() {
    QFETCH(QString, name);
    QFETCH(QSize, size);
    QFETCH(QSize, expected);
    QTemporaryDir dir;
    const QString file = dir.path() + "/" + name;
    // qMax keeps the picture constructible for the row with an invalid size, which never writes
    // it.
    const QImage picture = plain(qMax(1, size.width()), qMax(1, size.height()), qRgb(0, 90, 200));
    // The writer is chosen by the lower-cased suffix, so c.BMP and h.jpeg reach the BMP and JPEG
    // writers.
    const QString ext = QFileInfo(file).suffix().toLower();
    if (!size.isValid()) {
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // The file starts with the JPEG start-of-image bytes followed by junk, so only decoding it
        // can reject it.
        f.write("\xFF\xD8 broken");
    } else if (ext == "jpg" || ext == "jpeg") {
        QVERIFY(picturecodecs::writeJpeg(file, picture, 80));
    } else if (ext == "bmp") {
        QVERIFY(picturecodecs::writeBmp(file, picture));
    } else if (ext == "ico") {
        QVERIFY(picturecodecs::writeIco(file, picture, plain(32, 32, qRgb(0, 0, 0))));
    } else {
        QVERIFY(picture.save(file));
    }
    const QImage preview = previewImage(file, 80);
    QCOMPARE(preview.size(), expected);
}

void OpenDialogTest::detailColumnsInDanish() {
    QTemporaryDir dir;
    const QString photo = dir.path() + "/foto.jpg";
    QVERIFY(picturecodecs::writeJpeg(photo, plain(64, 64, qRgb(9, 9, 9)), 90));
    QFile file(photo);
    QVERIFY(file.open(QIODevice::ReadWrite));
    // A fixed modification time gives a known text for the "Ændret" column, day-month-year
    // followed by hours and minutes.
    QVERIFY(file.setFileTime(QDateTime(QDate(2026, 3, 4), QTime(5, 6)),
                             QFileDevice::FileModificationTime));
    file.close();
    PictureOpenDialog dialog;
    dialog.setDirectory(dir.path());
    // treeView is the dialog's detail list; its model supplies the column texts and headers
    // checked below.
    auto* details = dialog.findChild<QTreeView*>("treeView");
    QVERIFY(details);
    QAbstractItemModel* model = details->model();
    const QModelIndex root = details->rootIndex();
    // The folder listing fills in after event processing, so the row count is polled until the one
    // file shows.
    QTRY_COMPARE(model->rowCount(root), 1);
    const auto cell = [&](int column) { return model->index(0, column, root).data().toString(); };
    QCOMPARE(cell(2), QStringLiteral("JPEG-billede"));
    QCOMPARE(cell(3), QStringLiteral("04-03-2026 05:06"));
    // Column 1 holds the size; only its first character is checked to be a digit.
    QVERIFY2(!cell(1).isEmpty() && cell(1).at(0).isDigit(), qPrintable(cell(1)));
    QCOMPARE(model->headerData(3, Qt::Horizontal).toString(), QString::fromUtf8("Ændret"));
    // Each detail column is wide enough for its text.
    const QFontMetrics metrics(details->font());
    for (int column = 1; column <= 3; ++column)
        QVERIFY2(details->columnWidth(column) > metrics.horizontalAdvance(cell(column)),
                 qPrintable(cell(column)));
}

ZK_TEST(OpenDialogTest)
#include "tst_opendialog.moc"
