/*
 * Tests the picture chooser TBilForm along its road. "Hent" loads a photo. A mouse drag or "Vælg
 * alt" marks a square region. "Fremstil" makes the 112×112 preview, and "Gem billede og luk" saves
 * it. Colour figures, the circle mask, help, the picture editor and refused files are covered too.
 * init builds a fresh form per test on a throw-away program folder holding the shipped masks. Its
 * OpenDia is replaced so "Hent" opens nextFile, and ScriptedDialogs answers messages queued with
 * answerNext. states() and run() pass through each action's update handler, so enabling is checked
 * as the idle-time update would leave it.
 */
#include "card/cardhost.h"
#include "card/cardpage.h"
#include "card/personpicture.h"
#include "card/winform.h"
#include "chooserfixture.h"
#include "dialogdriver.h"
#include "imagepic/codecs/picturecodecs.h"
#include "imagepic/imagepic.h"
#include "imagepic/imagepicscroller.h"
#include "imagepic/imagepicview.h"
#include "info/infoform.h"
#include "picture/bilform.h"
#include "picture/bilpage.h"
#include "picture/colourtable.h"
#include "pictureeditor/editorstatus.h"
#include "pictureeditor/pictureeditor.h"
#include "sandbox.h"
#include "scripteddialogs.h"
#include "testprogram.h"
#include "toolkit/action.h"
#include "toolkit/picturebox.h"

#include <QApplication>
#include <QCheckBox>
#include <QFileInfo>
#include <QLabel>
#include <QMdiArea>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QToolButton>
#include <functional>

namespace {

// The message texts "Hent" is expected to show.
const QString kVaelgFokus =
    QStringLiteral("Vælg fokusområde i billedet!\nVed lille billede vælg \"Vælg alt\".");
const QString kFilFindesIkke = QStringLiteral("Fejl: Filen kunne ikke findes!");
const QString kUkendt =
    QStringLiteral("Fejl: Ukendt!\nEventuelt er filefternavnet ikke jpg, bmp eller ico!");

// The enabled state of Hent, Vælg alt, Fremstil and Gem billede og luk.
// The four commands' enabling, as the idle-time update sets it.
QString states(const TBilForm& f) {
    // One digit per command in the order listed. Example: "1100" means "Hent" and "Vælg alt" are
    // on, "Fremstil" and "Gem" off.
    QString s;
    for (toolkit::Action* a : {f.aHentBil, f.aSelBil, f.aTilpasBil, f.aGemBil}) {
        // Enabling is set by the update handler, so it must run before isEnabled is read.
        a->runUpdate();
        s += a->isEnabled() ? '1' : '0';
    }
    return s;
}

// Runs a command the way a user can: once its update handler enabled it.
// Triggers `a` when its update enables it, as a click would.
bool run(toolkit::Action* a) {
    a->runUpdate();
    if (!a->isEnabled())
        return false;
    a->trigger();
    return true;
}

// A main window as a card sees it, doing nothing.
class QuietHost : public CardHost {
public:
    // The contacts folder the card saves into, with the contact's name appended.
    QString mappe;
    QString caption;
    QString winCaption() const override { return caption; }
    bool winHint() const override { return true; }
    QString KontaktMappe() const override { return mappe; }
    // Tab handling does nothing, since the card lives alone in an MDI area.
    void InsertTab() override {}
    void SetTCindex() override {}
    void fokusTab(const QString&) override {}
    void CloseTab(const QString&) override {}
    info::Dialogs& dialogs() const override { return answers; }
    PictureChooser* pictureChooser() const override { return chooser; }

    // Mutable because dialogs() is const, while answering uses up the queued script.
    mutable ScriptedDialogs answers;
    PictureChooser* chooser = nullptr;
};

} // namespace

class ChooserTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void actionsAsDesigned_data();
    void actionsAsDesigned();
    void photoRoad_data();
    void photoRoad();
    void markingWithTheMouse();
    void flatMarkingKeepsThePhoto_data();
    void flatMarkingKeepsThePhoto();
    void hentThatBringsNoPhoto_data();
    void hentThatBringsNoPhoto();
    void roundPictureShownTransparentSavedAsTicked();
    void missingCircleMakesSquareSilently();
    void colourMenu();
    void figureRoadRoundTripThroughACard();
    void missingCanvasIsReportedFormStaysOpen();
    void failedSaveIsReportedFormStaysOpen();
    void helpOpensAtItsPage();
    void refusedLoadsSayWhy();
    void phonePhotosOpen_data();
    void phonePhotosOpen();
    void largePhotoOpensFittedAndTheFocusStaysOnIt();
    void editorOkHandsThePictureBackAnnullerKeepsIt();
    void roundPictureStaysRoundAfterAFrame();

private:
    // A photo file in the test's folder.
    QString photo(int w, int h, const QString& name = "foto.bmp");
    // "Hent" of `file`, answering the message.
    QString hent(const QString& file);

    ProgramFolder* program = nullptr;
    QTemporaryDir* dir = nullptr;
    TBilForm* form = nullptr;
    ScriptedDialogs dialogs_;
    QString nextFile;
};

void ChooserTest::init() {
    // A fresh script, so answers left by the previous test are not used.
    dialogs_ = ScriptedDialogs();
    program = new ProgramFolder;
    dir = new QTemporaryDir;
    form = new TBilForm(program->path(), dialogs_);
    // Replaces the file dialog: "Hent" gets nextFile, and an empty string acts as a cancel.
    form->OpenDia = [this](QWidget*) { return nextFile; };
    // The file "Gem" writes, inside the test's temporary folder.
    form->pictureFilename = dir->path() + "/kontaktbillede.bmp";
}

void ChooserTest::cleanup() {
    // Deleted in reverse order of creation.
    delete form;
    delete dir;
    delete program;
}

QString ChooserTest::photo(int w, int h, const QString& name) {
    const QString file = dir->path() + "/" + name;
    // Without the photo no test can go on, so the run stops.
    if (!picturecodecs::writeBmp(file, patterned(w, h)))
        qFatal("cannot write the photo");
    return file;
}

QString ChooserTest::hent(const QString& file) {
    nextFile = file;
    QString seen;
    // Queues answer 1 for the message "Hent" shows and records its text.
    dialogs_.answerNext(1, false, &seen);
    // trigger skips the update handler, so this loads whatever the enabling.
    form->aHentBil->trigger();
    return seen;
}

void ChooserTest::actionsAsDesigned_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("hint");
    QTest::addColumn<QKeySequence>("key");
    // Each row gives the action's object name, caption, tooltip and shortcut; "aInfo" has no
    // caption.
    QTest::newRow("hent") << "aHentBil"
                          << "Hent"
                          << "Vælg billede fra disk: Ctrl+H" << QKeySequence("Ctrl+H");
    QTest::newRow("vaelg-alt") << "aSelBil"
                               << "Vælg alt"
                               << "Vælg hele billedet: Ctlr+A" << QKeySequence("Ctrl+A");
    QTest::newRow("fremstil") << "aTilpasBil"
                              << "Fremstil"
                              << "Fremstil det færdige billede: Ctrl+T" << QKeySequence("Ctrl+T");
    QTest::newRow("gem") << "aGemBil"
                         << "Gem billede og luk"
                         << "Gem og indfør billede: Ctrl+G" << QKeySequence("Ctrl+G");
    QTest::newRow("info") << "aInfo"
                          << ""
                          << "Information: Ctrl+I" << QKeySequence("Ctrl+I");
}

void ChooserTest::actionsAsDesigned() {
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QString, hint);
    QFETCH(QKeySequence, key);
    auto* a = form->findChild<QAction*>(name);
    QVERIFY(a);
    QCOMPARE(a->text(), caption);
    QCOMPARE(a->toolTip(), hint);
    QCOMPARE(a->shortcut(), key);
    QCOMPARE(form->windowTitle(), QStringLiteral("Vælg billede"));
}

void ChooserTest::photoRoad_data() {
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QRect>("kept"); // what "Vælg alt" marks: the largest centred square
    // The largest centred square, with side min(w, h) and offset (max − min) / 2. Example: 400×300
    // gives side 300 at x = 50, and 301×112 gives side 112 at x = 189 / 2 = 94.
    QTest::newRow("landscape") << QSize(400, 300) << QRect(50, 0, 300, 300);
    QTest::newRow("portrait") << QSize(300, 400) << QRect(0, 50, 300, 300);
    QTest::newRow("square") << QSize(240, 240) << QRect(0, 0, 240, 240);
    QTest::newRow("odd landscape") << QSize(301, 112) << QRect(94, 0, 112, 112);
}

// Hent, Vælg alt, Fremstil, Gem billede og luk, with the commands enabled
// at each step as the road goes.
void ChooserTest::photoRoad() {
    QFETCH(QSize, size);
    QFETCH(QRect, kept);
    // "Fremstil" always scales the marked square to this size.
    const QSize scaled(112, 112);
    // Unticked, so the preview is square and opaque.
    form->page()->circleCheck->setChecked(false);
    form->show();
    // At the start only "Hent" is on.
    QCOMPARE(states(*form), QString("1000"));
    QVERIFY(form->aInfo->isEnabled());

    QCOMPARE(hent(photo(size.width(), size.height())), kVaelgFokus);
    QCOMPARE(states(*form), QString("1100"));
    QCOMPARE(form->image()->Width(), size.width());

    QVERIFY(run(form->aSelBil));
    QCOMPARE(states(*form), QString("1110"));
    // "Vælg alt" crops the image itself to the kept square.
    QCOMPARE(form->image()->Picture().Image(), patterned(size.width(), size.height()).copy(kept));

    QVERIFY(run(form->aTilpasBil));
    // Once made, only "Hent" and "Gem" are on.
    QCOMPARE(states(*form), QString("1001"));
    QCOMPARE(QSize(form->image()->Width(), form->image()->Height()), scaled);
    QCOMPARE(form->page()->Image->size(), scaled);
    const QImage preview = form->page()->firstBil->picture();
    QCOMPARE(preview, form->image()->Picture().Image().copy(0, 0, 112, 112));
    QVERIFY(!form->page()->firstBil->isTransparent());

    QVERIFY(run(form->aGemBil));
    QCOMPARE(form->result(), int(QDialog::Accepted));
    QVERIFY(!form->isVisible());
    // transBil is false because the circle was unticked.
    QVERIFY(!form->transBil);
    // Nothing of the photo is kept while the form is hidden, no undo copy either.
    QVERIFY(form->image()->Picture().Empty());
    QVERIFY(!form->image()->CanUndo());
    QImage saved;
    QVERIFY(picturecodecs::readBmp(form->pictureFilename, saved));
    // The file on disk matches the preview pixel for pixel.
    QCOMPARE(saved, preview);

    // The next showing starts empty.
    form->show();
    QCOMPARE(states(*form), QString("1000"));
    QVERIFY(form->image()->Picture().Empty());
    QVERIFY(form->page()->firstBil->picture().isNull());
}

// A marking is kept square from where it began, as far as the photo
// reaches, so the photo left on screen is the part "Fremstil" keeps.
void ChooserTest::markingWithTheMouse() {
    form->show();
    // The window must be exposed before real mouse events reach the view.
    QVERIFY(QTest::qWaitForWindowExposed(form));
    hent(photo(400, 300));
    ImagePicView* view = form->page()->Image;
    // At zoom 1 the view is as large as the photo.
    QTRY_COMPARE(view->size(), QSize(400, 300));
    const auto drag = [view](QPoint from, QPoint to) {
        QTest::mousePress(view, Qt::LeftButton, Qt::NoModifier, from);
        // Built by hand so the move carries the held left button.
        QMouseEvent move(QEvent::MouseMove, QPointF(to), view->mapToGlobal(QPointF(to)),
                         Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(view, &move);
        QTest::mouseRelease(view, Qt::LeftButton, Qt::NoModifier, to);
    };
    // The drag spans 150 across and 100 down, and the larger span sets the square: 150×150 from
    // (20, 30). The Y panel shows 30 + 150 = 180.
    drag(QPoint(20, 30), QPoint(170, 130));
    QCOMPARE(form->page()->panels[0]->text(), QStringLiteral("X: 170"));
    QCOMPARE(form->page()->panels[1]->text(), QStringLiteral("Y: 180"));
    QVERIFY(form->FokusOprettet());
    QCOMPARE(form->image()->Picture().Image(), patterned(400, 300).copy(20, 30, 150, 150));
    // After the crop the view shrinks to the marked square.
    QTRY_COMPARE(view->size(), QSize(150, 150));
    QCOMPARE(states(*form), QString("1110"));

    // Marking again crops further; towards the left edge the square stops there.
    drag(QPoint(100, 20), QPoint(10, 140));
    QCOMPARE(form->image()->Picture().Image(), patterned(400, 300).copy(20, 50, 100, 100));
}

void ChooserTest::flatMarkingKeepsThePhoto_data() {
    QTest::addColumn<QPoint>("to");
    QTest::newRow("along-x") << QPoint(170, 30);
    QTest::newRow("along-y") << QPoint(20, 130);
}

// A drag along one axis only marks no region: the photo stays whole and
// "Fremstil" stays off, before and after a real region was marked.
void ChooserTest::flatMarkingKeepsThePhoto() {
    QFETCH(QPoint, to);
    form->show();
    hent(photo(400, 300));
    TImagePic* image = form->image();
    const auto drag = [image](QPoint from, QPoint end) {
        // Calls the mouse handlers directly, in picture coordinates, without going through the
        // widget.
        image->MouseDown(Qt::LeftButton, Qt::NoModifier, from.x(), from.y());
        image->MouseMove(Qt::NoModifier, end.x(), end.y());
        image->MouseUp(Qt::LeftButton, Qt::NoModifier, end.x(), end.y());
    };
    // This drag has zero height or zero width.
    drag(QPoint(20, 30), to);
    QVERIFY(!form->FokusOprettet());
    QCOMPARE(image->Picture().Image(), patterned(400, 300));
    QCOMPARE(states(*form), QString("1100"));

    drag(QPoint(20, 30), QPoint(170, 130));
    QVERIFY(form->FokusOprettet());
    const QImage region = image->Picture().Image();
    // The same flat drag, moved inside the cropped region, must leave that region untouched.
    drag(QPoint(10, 10), QPoint(10, 10) + to - QPoint(20, 30));
    QCOMPARE(image->Picture().Image(), region);
    QVERIFY(form->FokusOprettet());
}

void ChooserTest::hentThatBringsNoPhoto_data() {
    QTest::addColumn<QString>("file"); // "" cancels; "garbage" is not a picture
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("photoKept");
    QTest::addColumn<QString>("after");
    // A cancel shows no message and keeps the photo and its marking, so "Fremstil" stays on.
    QTest::newRow("cancelled") << ""
                               << "" << true << "1010";
    QTest::newRow("file-missing") << "gone.jpg" << kFilFindesIkke << true << "1010";
    // A failed load leaves no photo, so nothing to make either.
    QTest::newRow("not-a-picture") << "garbage" << kUkendt << false << "1000";
}

// After a photo was loaded and marked, a "Hent" that brings no new photo.
void ChooserTest::hentThatBringsNoPhoto() {
    QFETCH(QString, file);
    QFETCH(QString, message);
    QFETCH(bool, photoKept);
    QFETCH(QString, after);
    form->show();
    hent(photo(200, 150));
    QVERIFY(run(form->aSelBil));
    QCOMPARE(states(*form), QString("1110"));

    QString path;
    // The file has a .jpg name but no picture data.
    if (file == "garbage") {
        path = dir->path() + "/broken.jpg";
        writeFile(path, "not a JPEG at all");
    } else if (!file.isEmpty()) {
        path = dir->path() + "/" + file;
    }
    nextFile = path;
    QString seen;
    if (!message.isEmpty())
        dialogs_.answerNext(1, false, &seen);
    form->aHentBil->trigger();
    QCOMPARE(seen, message);
    // After any of these, no photo counts as loaded.
    QVERIFY(!form->BilledHentet());
    QCOMPARE(states(*form), after);
    // (25, 0, 150, 150) is the centred square "Vælg alt" marked in 200×150.
    QCOMPARE(form->image()->Picture().Image() == patterned(200, 150).copy(25, 0, 150, 150),
             photoKept);
}

void ChooserTest::roundPictureShownTransparentSavedAsTicked() {
    form->show();
    QVERIFY(form->page()->circleCheck->isChecked()); // ticked from the start
    hent(photo(300, 300));
    QVERIFY(run(form->aSelBil));
    QVERIFY(run(form->aTilpasBil));
    toolkit::PictureBox* firstBil = form->page()->firstBil;
    QVERIFY(firstBil->isTransparent());
    const QImage shown = firstBil->shown().toImage();
    // With the circle ticked, the corner is shown fully transparent and the centre opaque.
    QCOMPARE(qAlpha(shown.pixel(0, 0)), 0);
    QCOMPARE(qAlpha(shown.pixel(56, 56)), 255);
    // The stored picture keeps the mask grey where the display is transparent.
    QCOMPARE(pixelAt(firstBil->picture(), 0, 0), kMaskColour);

    // Unticked before saving: stored round, to be shown opaque.
    form->page()->circleCheck->setChecked(false);
    QVERIFY(run(form->aGemBil));
    // Unticking before saving gives an opaque picture, yet the saved file still holds the mask
    // grey in its corner.
    QVERIFY(!form->transBil);
    QImage saved;
    QVERIFY(picturecodecs::readBmp(form->pictureFilename, saved));
    QCOMPARE(pixelAt(saved, 111, 111), kMaskColour);
    form->page()->circleCheck->setChecked(true);
}

void ChooserTest::missingCircleMakesSquareSilently() {
    // Replaces init's form with one on a folder without circle.bmp; cleanup deletes this one.
    delete form;
    ProgramFolder noCircle(false, true);
    form = new TBilForm(noCircle.path(), dialogs_);
    form->OpenDia = [this](QWidget*) { return nextFile; };
    form->show();
    hent(photo(112, 112));
    QVERIFY(run(form->aSelBil));
    QVERIFY(run(form->aTilpasBil)); // no message: no dialog to answer
    QVERIFY(form->BilledTilpasset());
    // Without a mask, a 112-pixel photo passes through unchanged.
    QCOMPARE(form->page()->firstBil->picture(), patterned(112, 112));
    QVERIFY(!form->page()->firstBil->isTransparent());
}

void ChooserTest::colourMenu() {
    QMenu* menu = form->page()->ddFarver;
    const QList<QAction*> items = menu->actions();
    // 20 colours named m01 to m20. The index counts from 0, so m20 is index 19.
    QCOMPARE(items.size(), 20);
    QCOMPARE(items.first()->objectName(), QStringLiteral("m01"));
    QCOMPARE(items.first()->text(), QStringLiteral("Beige"));
    QCOMPARE(items[7]->text(), QStringLiteral("Himmelblå"));
    QCOMPARE(items.last()->objectName(), QStringLiteral("m20"));
    QCOMPARE(items.last()->text(), QStringLiteral("Turkis"));
    QCOMPARE(form->page()->colButton->menu(), menu);

    // Index 3 is rgb(0, 192, 192).
    form->setColourIndex(3);
    form->show();
    QCOMPARE(form->BgFarve(), std::optional<TColor>(rgbColor(0, 192, 192)));
    items.last()->trigger();
    QCOMPARE(form->colourIndex(), 19);
    QCOMPARE(form->BgFarve(), std::optional<TColor>(rgbColor(0, 128, 128)));
    const QImage swatch = picture::colourSwatch(19).pixmap(16, 16).toImage();
    QCOMPARE(form->page()->colButton->icon().pixmap(16, 16).toImage(), swatch);
    QCOMPARE(form->page()->farveButton->icon().pixmap(16, 16).toImage(), swatch);

    // The index is taken as a byte; outside the table there is no colour.
    QCOMPARE(form->setBgFarve(256 + 19), std::optional<TColor>(rgbColor(0, 128, 128)));
    QCOMPARE(form->colourIndex(), 19);
    // 20 is past the 20-entry table, so there is no colour and the button loses its icon.
    QVERIFY(!form->setBgFarve(20));
    QVERIFY(form->page()->colButton->icon().isNull());
}

// The figure road from a card's picture, and the card's next opening of the
// chooser showing the colour chosen.
void ChooserTest::figureRoadRoundTripThroughACard() {
    // The card is a subwindow and needs an MDI area to live in.
    QMdiArea area;
    area.resize(700, 600);
    area.show();
    QuietHost host;
    host.chooser = form;
    host.mappe = dir->path() + "/";
    host.caption = "Eva";
    QDir().mkpath(host.mappe + "Eva");
    auto* card = new Twinform(host);
    area.addSubWindow(card);
    card->show();
    PersonPicture* pic = card->page()->personBillede;

    // Runs when the chooser is shown, which happens inside the click on the card's picture below.
    whenShown(form, [this] {
        form->page()->ddFarver->findChild<QAction*>("m20")->trigger();
        form->page()->circleCheck->setChecked(false);
        // farveButton makes a colour figure in place of a photo.
        QTest::mouseClick(form->page()->farveButton, Qt::LeftButton);
        // Rejects if "Gem" is off, so the modal chooser cannot block the test.
        if (!run(form->aGemBil))
            form->reject();
    });
    QTest::mouseClick(pic, Qt::LeftButton);
    const QString folder = host.mappe + "Eva";
    // The second line holds the chosen colour index, 19.
    QCOMPARE(readFile(folder + "/billedOpt.txt"), QByteArray("0\r\n19\r\n"));
    QCOMPARE(card->farveImageIndex, 19);
    QVERIFY(pic->hasPicture());
    QVERIFY(!pic->isTransparent());
    QImage saved;
    QVERIFY(picturecodecs::readBmp(folder + "/kontaktbillede.bmp", saved));
    QCOMPARE(saved.size(), QSize(112, 112));
    // The saved figure is black at its corner and turquoise at (50, 50).
    QCOMPARE(pixelAt(saved, 0, 0), QRgb(0xFF000000));
    QCOMPARE(pixelAt(saved, 50, 50), kTurkis);

    int seenIndex = -1;
    std::optional<TColor> seenColour;
    // Starts opposite to the expected value, so the check fails if the lambda never ran.
    bool seenTicked = true;
    QImage seenSwatch;
    whenShown(form, [&] {
        seenIndex = form->colourIndex();
        seenColour = form->BgFarve();
        seenTicked = form->page()->circleCheck->isChecked();
        seenSwatch = form->page()->colButton->icon().pixmap(16, 16).toImage();
        form->reject();
    });
    QTest::mouseClick(pic, Qt::LeftButton);
    QCOMPARE(seenIndex, 19);
    QCOMPARE(seenColour, std::optional<TColor>(rgbColor(0, 128, 128)));
    QCOMPARE(seenSwatch, picture::colourSwatch(19).pixmap(16, 16).toImage());
    QVERIFY(!seenTicked); // the box keeps its state between uses
    QCOMPARE(readFile(folder + "/billedOpt.txt"), QByteArray("0\r\n19\r\n"));
    // Closed as a user closes it, before its area goes.
    QPointer<Twinform> closing(card);
    card->close();
    QTRY_VERIFY(closing.isNull());
}

void ChooserTest::missingCanvasIsReportedFormStaysOpen() {
    delete form;
    ProgramFolder noCanvas(true, false);
    form = new TBilForm(noCanvas.path(), dialogs_);
    form->show();
    QString error;
    // Accepts the next message box and records its text.
    acceptNextMessageBox(&error);
    QTest::mouseClick(form->page()->farveButton, Qt::LeftButton);
    QVERIFY2(error.contains("onlyColor.bmp"), qPrintable(error));
    QVERIFY(form->isVisible());
    QVERIFY(!form->BilledTilpasset());
    QVERIFY(form->page()->firstBil->picture().isNull());
}

void ChooserTest::failedSaveIsReportedFormStaysOpen() {
    QString error;
    bool stillOpen = false;
    // choosePicture blocks while the chooser is shown, so the steps run from the lambda.
    whenShown(form, [&] {
        QTest::mouseClick(form->page()->farveButton, Qt::LeftButton);
        acceptNextMessageBox(&error);
        run(form->aGemBil);
        stillOpen = form->isVisible();
        form->reject();
    });
    int index = 4;
    bool transparent = true;
    // The folder "gone" does not exist, so saving fails. choosePicture returns false and leaves
    // `index` and `transparent` as given.
    QVERIFY(!form->choosePicture(dir->path() + "/gone/kontaktbillede.bmp", index, transparent));
    QVERIFY(stillOpen);
    QVERIFY2(error.contains("kontaktbillede.bmp"), qPrintable(error));
    QCOMPARE(index, 4);
    QVERIFY(transparent);
}

void ChooserTest::helpOpensAtItsPage() {
    QTemporaryDir opt;
    // A help window on the shipped pages, with its place kept in a temporary folder.
    info::Tinfoform help(kShippedProgram, opt.path() + "/", dialogs_);
    form->setHelpWindow(&help);
    form->show();
    form->aInfo->trigger();
    QVERIFY(help.isVisible());
    // The chooser's help opens at "Indsæt billede".
    QCOMPARE(help.Web->source().fileName(), QStringLiteral("Indsæt billede.html"));
    form->hide();
}

// "Rediger billede…" edits the photo until a finished picture stands in the
// preview, then that picture; "OK" hands the edit back, "Annuller" not.
void ChooserTest::editorOkHandsThePictureBackAnnullerKeepsIt() {
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form));
    // With no photo, "Rediger" is off.
    form->aRedigerBil->runUpdate();
    QVERIFY(!form->aRedigerBil->isEnabled());
    QCOMPARE(form->page()->redigerButton->defaultAction(), form->aRedigerBil);

    const QImage photo = patterned(40, 30);
    // Puts a photo in directly, without going through "Hent".
    form->image()->SetPicture(photo);
    const auto editBlack = [this](bool ok) {
        whenModal<pictureeditor::PictureEditor>([ok](pictureeditor::PictureEditor* e) {
            // The editor receives the picture at the size of its own canvas.
            QCOMPARE(e->picture().size(), e->pic().Picture().Image().size());
            e->pic().ClearAll(kBlack);
            QTest::mouseClick(ok ? e->status()->okButton : e->status()->cancelButton,
                              Qt::LeftButton);
        });
        QVERIFY(run(form->aRedigerBil));
    };
    QImage black(40, 30, QImage::Format_RGB32);
    black.fill(Qt::black);

    // "Annuller" after a change asks whether to drop it, and answer 1 drops it.
    dialogs_.answerNext(1); // discard the changes
    editBlack(false);
    QCOMPARE(form->image()->Picture().Image(), photo);
    editBlack(true);
    QCOMPARE(form->image()->Picture().Image(), black);

    form->page()->circleCheck->setChecked(false); // square: edited as drawn
    // Makes a figure in the preview; from now on the editor works on the figure, not the photo.
    form->makeColorBil();
    const QImage figure = form->page()->firstBil->picture();
    black = QImage(figure.size(), QImage::Format_RGB32);
    black.fill(Qt::black);
    dialogs_.answerNext(1);
    editBlack(false);
    QCOMPARE(form->page()->firstBil->picture(), figure);
    editBlack(true);
    QCOMPARE(form->page()->firstBil->picture().convertToFormat(QImage::Format_RGB32), black);
    QCOMPARE(form->image()->Picture().Image().size(), QSize(40, 30)); // the photo stays
    form->page()->circleCheck->setChecked(true);
}

// A frame drawn in the editor over a round picture repaints its corners; the
// card, which leaves out the colour of the bottom-left pixel, must still show
// it round: its corners the card's own background, the photo in the middle.
void ChooserTest::roundPictureStaysRoundAfterAFrame() {
    form->show();
    hent(photo(300, 300));
    QVERIFY(run(form->aSelBil));
    QVERIFY(run(form->aTilpasBil));
    const QRgb middle = form->page()->firstBil->picture().pixel(56, 56);
    // Replaces the editor with a function that draws a 3-pixel black frame over the picture's
    // edge.
    form->RedigerDia = [](QWidget*, const QImage& picture) -> std::optional<QImage> {
        Bitmap framed;
        framed.Assign(picture);
        framed.canvas().Pen.Color = kBlack;
        framed.canvas().Pen.Width = 3;
        framed.canvas().Brush.Style = BrushStyle::Clear;
        // Spans the whole 112-pixel picture, so the frame paints over the round picture's corners.
        framed.canvas().Rectangle(0, 0, 112, 112);
        return framed.Image();
    };
    QVERIFY(run(form->aRedigerBil));
    QVERIFY(run(form->aGemBil));

    PersonPicture card;
    QVERIFY(card.loadPicture(form->pictureFilename));
    const QImage shown = card.grab().toImage();
    // The card's own background colour, which the corners must show.
    const QRgb ground = card.palette().color(QPalette::Window).rgb();
    // (3, 3) lies inside the frame's width, yet must still show the background.
    for (const QPoint corner :
         {QPoint(0, 0), QPoint(3, 3), QPoint(110, 2), QPoint(1, 111), QPoint(111, 111)})
        QCOMPARE(shown.pixel(corner), ground);
    QCOMPARE(shown.pixel(56, 56), middle);
}

void ChooserTest::refusedLoadsSayWhy() {
    form->show();
    // A name whose type is read after its first full stop.
    const QString dotted = dir->path() + "/ferie.2024.jpg";
    QVERIFY(picturecodecs::writeJpeg(dotted, patterned(20, 20), 90));
    // A bitmap header that promises 400 million pixels.
    QByteArray header(54, '\0');
    header[0] = 'B', header[1] = 'M';
    // Writes `v` least significant byte first.
    const auto put32 = [&](int at, quint32 v) {
        for (int i = 0; i < 4; ++i)
            header[at + i] = char((v >> (8 * i)) & 0xFF);
    };
    // The two 20000 values are the dimensions the expected message quotes.
    put32(2, 54), put32(10, 54), put32(14, 40), put32(18, 20000), put32(22, 20000);
    header[26] = 1, header[28] = 24;
    const QString huge = dir->path() + "/stor.bmp";
    writeFile(huge, header);
    // A phone's photo the same: its header is read before any pixel.
    const QString hugePng = dir->path() + "/stor.png";
    writeFile(hugePng, pngDeclaring(20000, 20000));
    // Each file has a text its message must contain. For the dotted name, the message quotes
    // "2024.jpg", the part after the first full stop.
    for (const auto& [file, says] :
         {std::pair{dotted, QStringLiteral("\"2024.jpg\"")},
          std::pair{huge, QStringLiteral("Billedet er for stort: 20000 × 20000 punkter.")},
          std::pair{hugePng, QStringLiteral("Billedet er for stort: 20000 × 20000 punkter.")}}) {
        nextFile = file;
        QString seen;
        dialogs_.answerNext(1, false, &seen);
        form->aHentBil->trigger();
        QVERIFY2(seen.contains(says), qPrintable(seen));
        QVERIFY(!form->BilledHentet());
    }
}

void ChooserTest::phonePhotosOpen_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("lossless");
    QTest::newRow("png") << "telefon.png" << true;
    QTest::newRow("png-upper-case") << "IMG_0001.PNG" << true;
    QTest::newRow("webp") << "telefon.webp" << false;
}

// PNG and WebP photos open like the others, through Qt's image plugins.
void ChooserTest::phonePhotosOpen() {
    QFETCH(QString, name);
    QFETCH(bool, lossless);
    const QString file = dir->path() + "/" + name;
    // The format is taken from the upper-cased suffix, with quality 100.
    QVERIFY(patterned(120, 90).save(file, QFileInfo(name).suffix().toUpper().toLatin1(), 100));
    form->show();
    QCOMPARE(hent(file), kVaelgFokus);
    QVERIFY(form->BilledHentet());
    const QImage loaded = form->image()->Picture().Image();
    QCOMPARE(loaded.size(), QSize(120, 90));
    // WebP may be lossy, so for it only the size is compared.
    if (lossless)
        QCOMPARE(loaded, patterned(120, 90));
    QVERIFY(run(form->aSelBil));
    QVERIFY(run(form->aTilpasBil));
    QCOMPARE(form->page()->firstBil->picture().size(), QSize(112, 112));
}

// A photo larger than the area opens reduced to fit; a drag past its edge
// marks a square up to the nearer edge, in picture coordinates.
void ChooserTest::largePhotoOpensFittedAndTheFocusStaysOnIt() {
    // A window size at which a 1600×1200 photo does not fit, so it opens at a zoom below 1.
    form->resize(867, 554);
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form));
    hent(photo(1600, 1200));
    ImagePicView* view = form->page()->Image;
    QVERIFY(view->zoom() < 1);
    QVERIFY(view->width() <= form->page()->ScrollBox->viewport()->width());
    const double zoom = view->zoom();
    TRect marked;
    form->page()->Image->control()->OnFocusEnd = [&](QObject*, const TRect& r) { marked = r; };
    // Picture point (400, 300) in widget coordinates. Rounding through the zoom allows 3 pixels of
    // error back in picture coordinates.
    const QPoint from(int(400 * zoom), int(300 * zoom));
    const QPoint start = view->toPicture(from);
    QVERIFY(std::abs(start.x() - 400) <= 3 && std::abs(start.y() - 300) <= 3);
    QTest::mousePress(view, Qt::LeftButton, Qt::NoModifier, from);
    // The move goes far past the view's edge; the square stops at the picture.
    QMouseEvent move(QEvent::MouseMove, QPointF(5000, 5000), view->mapToGlobal(QPointF(5000, 5000)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(view, &move);
    QTest::mouseRelease(view, Qt::LeftButton, Qt::NoModifier, QPoint(5000, 5000));
    // Example: a start at (400, 300) gives side min(1200, 900) = 900, so Right is 1300 and Bottom
    // is 1200.
    const int side = std::min(1600 - start.x(), 1200 - start.y());
    QCOMPARE(marked.Left, start.x());
    QCOMPARE(marked.Top, start.y());
    QCOMPARE(marked.Right, start.x() + side);
    QCOMPARE(marked.Bottom, 1200);
    // The Y panel shows 1199, the photo's last row.
    QCOMPARE(form->page()->panels[1]->text(), QStringLiteral("Y: 1199"));
}

ZK_TEST(ChooserTest)
#include "tst_chooser.moc"
