/*
 * Implements the picture chooser dialog. The Hent, Vælg alt, Fremstil, Rediger, Gem and
 * Information actions work on a TImagePic holding the loaded photo and on the preview firstBil
 * holding the finished picture. Three flags, for photo loaded, region marked and picture made,
 * decide through the actions' update callbacks which commands are enabled, and FormShow resets
 * them at each showing. The path runs: load the photo, mark a region by dragging or with Vælg alt
 * (both crop in ImageFocusEnd), make the picture with photoPicture or the colour button,
 * optionally edit it, then save to pictureFilename and accept. Every closing replaces the
 * TImagePic with a new one.
 */
#include "bilform.h"

#include "bilpage.h"
#include "choosericons.h"
#include "colourtable.h"
#include "imagepic/codecs/picturecodecs.h"
#include "imagepic/codecs/picturetypes.h"
#include "imagepic/imagepic.h"
#include "imagepic/imagepicscroller.h"
#include "imagepic/imagepicview.h"
#include "imagepic/tools/toolnumbers.h"
#include "info/dialogs.h"
#include "info/infoform.h"
#include "keyboardmarking.h"
#include "pictureeditor/editordialogs.h"
#include "pictureeditor/pictureeditor.h"
#include "pictureeditor/toolicons.h"
#include "picturemaker.h"
#include "pictureopendialog.h"
#include "toolkit/action.h"
#include "toolkit/application.h"
#include "toolkit/icons.h"
#include "toolkit/modalhelp.h"
#include "toolkit/picturebox.h"
#include "toolkit/screenfit.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QShowEvent>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

namespace {

const QString kKategori = QStringLiteral("Billede");
const QString kFilFindesIkke = QStringLiteral("Fejl: Filen kunne ikke findes!");
const QString kUkendt =
    QStringLiteral("Fejl: Ukendt!\rEventuelt er filefternavnet ikke jpg, bmp eller ico!");
const QString kVaelgFokus =
    QStringLiteral("Vælg fokusområde i billedet!\rVed lille billede vælg \"Vælg alt\".");

// Why a picture could not be loaded, in words that say what to do about it.
QString loadFailure(const QString& file) {
    // An unusable name lists every type's endings with the last one split off. Endings jpg, bmp
    // and ico read "jpg, bmp eller ico".
    if (!picturecodecs::formatOf(file)) {
        QStringList endings;
        for (const picturecodecs::PictureType& type : picturecodecs::pictureTypes())
            endings << type.Endings;
        const QString last = endings.takeLast();
        return QStringLiteral("Filnavnet \"%1\" kan ikke bruges.\rBilledtypen læses efter det "
                              "første punktum i navnet (her \"%2\") og skal være %3 eller %4.\r"
                              "Omdøb filen, så navnet kun har ét punktum.")
            .arg(QFileInfo(file).fileName(), picturecodecs::fileEnding(file),
                 endings.join(QStringLiteral(", ")), last);
    }
    const QSize size = picturecodecs::declaredSize(file);
    // The product is taken in 64 bits because, for example, 50000 × 50000 = 2.5e9 overflows int.
    // An unreadable size is invalid and falls through to the general message.
    if (size.isValid() && qint64(size.width()) * size.height() > picturecodecs::kMaxPixels)
        return QStringLiteral("Billedet er for stort: %1 × %2 punkter.\rDer kan højst hentes "
                              "billeder på 100 millioner punkter.")
            .arg(size.width())
            .arg(size.height());
    return kUkendt;
}

// A button's command: an error it did not catch ends the command and is
// reported like every other uncaught error, never passed up through Qt.
template <typename F> void reportingErrors(F&& command) {
    try {
        command();
    } catch (const std::exception& e) {
        toolkit::reportError(QString::fromStdString(e.what()));
    }
    // The update runs after success and after an error alike, so enabled states reflect whatever
    // the command changed before it failed.
    toolkit::requestActionUpdate();
}

// The picture editor on a copy of `picture`, modal over the chooser.
std::optional<QImage> editInEditor(QWidget* parent, const QImage& picture, info::Tinfoform* help,
                                   info::Dialogs& dialogs) {
    pictureeditor::ModalEditorDialogs editorDialogs;
    pictureeditor::PictureEditor editor(picture, dialogs, editorDialogs, parent);
    editor.setHelpWindow(help);
    // A false result from exec means the user cancelled, which callers see as no picture.
    if (!editor.exec())
        return std::nullopt;
    return editor.picture();
}

} // namespace

TBilForm::TBilForm(const QString& ProgramDir, info::Dialogs& dialogs, QWidget* parent)
    : QDialog(parent), RedigerDia([this](QWidget* owner, const QImage& picture) {
          return editInEditor(owner, picture, help_, dialogs_);
      }),
      OpenDia(&PictureOpenDialog::chooseFile), ProgramDir_(ProgramDir), page_(new BilPage(this)),
      dialogs_(dialogs) {
    setWindowTitle(QStringLiteral("Vælg billede"));
    setSizeGripEnabled(true);
    QFont f(QStringLiteral("Tahoma"));
    f.setPointSize(10);
    setFont(f);

    // The first TImagePic must exist before the actions are created, since aRedigerBil's update
    // callback dereferences Image_.
    newImage();
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(page_);
    toolkit::fitToScreen(this, {867, 554}, toolkit::Sizing::Resizable);

    createActions();
    connectControls();
}

TBilForm::~TBilForm() = default;

void TBilForm::createActions() {
    auto make = [this](const char* name, const QString& caption, const QString& hint,
                       QKeyCombination key) {
        // Adding each action to the dialog makes its shortcut work anywhere in the chooser window.
        auto* a = new toolkit::Action(kKategori, hint, QKeySequence(key), this);
        a->setObjectName(QString::fromLatin1(name));
        a->setText(caption);
        addAction(a);
        return a;
    };
    aHentBil = make("aHentBil", QStringLiteral("Hent"),
                    QStringLiteral("Vælg billede fra disk: Ctrl+H"), Qt::CTRL | Qt::Key_H);
    aSelBil = make("aSelBil", QStringLiteral("Vælg alt"),
                   QStringLiteral("Vælg hele billedet: Ctlr+A"), Qt::CTRL | Qt::Key_A);
    aTilpasBil = make("aTilpasBil", QStringLiteral("Fremstil"),
                      QStringLiteral("Fremstil det færdige billede: Ctrl+T"), Qt::CTRL | Qt::Key_T);
    aRedigerBil =
        make("aRedigerBil", QStringLiteral("Rediger billede…"),
             QStringLiteral("Rediger billedet med tegneværktøjerne: Ctrl+E"), Qt::CTRL | Qt::Key_E);
    aGemBil = make("aGemBil", QStringLiteral("Gem billede og luk"),
                   QStringLiteral("Gem og indfør billede: Ctrl+G"), Qt::CTRL | Qt::Key_G);
    aInfo = make("aInfo", QString(), QStringLiteral("Information: Ctrl+I"), Qt::CTRL | Qt::Key_I);

    aHentBil->setIcon(picture::chooserIcon(picture::ChooserIcon::Hent));
    aSelBil->setIcon(picture::chooserIcon(picture::ChooserIcon::VaelgAlt));
    aTilpasBil->setIcon(picture::chooserIcon(picture::ChooserIcon::Fremstil));
    aRedigerBil->setIcon(pictureeditor::toolIcon(tool::Pencil));
    aGemBil->setIcon(toolkit::icon(toolkit::Icon::Save));
    aInfo->setIcon(toolkit::icon(toolkit::Icon::Info));

    aHentBil->onExecute([this] { aHentBilExecute(); });
    aSelBil->onExecute([this] { aSelBilExecute(); });
    // Vælg alt is enabled only between a load and the making of the picture.
    aSelBil->onUpdate([this] { return BilledHentet_ && !BilledTilpasset_; });
    aTilpasBil->onExecute([this] { aTilpasBilExecute(); });
    aTilpasBil->onUpdate([this] { return FokusOprettet_; });
    aRedigerBil->onExecute([this] { aRedigerBilExecute(); });
    // Rediger works either on a made picture or on whatever photo the component holds.
    aRedigerBil->onUpdate([this] { return BilledTilpasset_ || !Image_->Picture().Empty(); });
    aGemBil->onExecute([this] { aGemBilExecute(); });
    // Gem needs a made picture, from a photo or from the colour button.
    aGemBil->onUpdate([this] { return BilledTilpasset_; });
    aInfo->onExecute([this] { aInfoExecute(); });

    page_->hentButton->setDefaultAction(aHentBil);
    page_->selButton->setDefaultAction(aSelBil);
    page_->tilpasButton->setDefaultAction(aTilpasBil);
    page_->redigerButton->setDefaultAction(aRedigerBil);
    page_->gemButton->setDefaultAction(aGemBil);
    page_->infHisBut->setDefaultAction(aInfo);
    // The command has no caption: its button is read out by what it does.
    page_->infHisBut->setAccessibleName(QStringLiteral("Information"));
}

// Every closing starts the next showing with a fresh paint control, so the
// photo of the last use and its undo copies are not kept while the form is
// hidden.
void TBilForm::newImage() {
    TImagePic* old = Image_;
    Image_ = new TImagePic(this);
    Image_->SetAutoDim(true);
    Image_->SetFocusType(ftNormal);
    Image_->SetToolNr(0);
    // These callbacks route the component's region end and mouse position to this form.
    Image_->OnFocusEnd = [this](QObject*, const TRect& FocusR) { ImageFocusEnd(FocusR); };
    Image_->OnMusPos = [this](QObject*, int X, int Y) { ImageMusPos(X, Y); };
    page_->setImage(Image_);
    new picture::KeyboardMarking(*Image_, page_->Image);
    delete old; // after its view
}

void TBilForm::connectControls() {
    connect(page_->ddFarver, &QMenu::triggered, this,
            [this](QAction* item) { BgFarve_ = setBgFarve(item->data().toInt()); });
    connect(page_->farveButton, &QToolButton::clicked, this,
            [this] { reportingErrors([this] { makeColorBil(); }); });
}

// `colourIndex` is read in and written back only on an accepted showing, so a cancelled one leaves
// the caller's values unchanged.
bool TBilForm::choosePicture(const QString& pictureFile, int& colourIndex, bool& transparent) {
    pictureFilename = pictureFile;
    setColourIndex(colourIndex);
    if (exec() != QDialog::Accepted)
        return false;
    colourIndex = colIndex_;
    transparent = transBil;
    return true;
}

void TBilForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, for example restoring a minimised
    // window, and must not wipe the chooser's work.
    if (!event->spontaneous())
        FormShow();
}

void TBilForm::FormShow() {
    BilledHentet_ = false;
    FokusOprettet_ = false;
    BilledTilpasset_ = false;
    BgFarve_ = setBgFarve(colIndex_);
    Image_->SetPicture(static_cast<const Bitmap*>(nullptr));
    page_->firstBil->setPicture(QImage());
    for (QLabel* panel : page_->panels)
        panel->clear();
    toolkit::requestActionUpdate();
}

std::optional<TColor> TBilForm::setBgFarve(int i) {
    // Only the low byte counts, so 300 becomes 44.
    colIndex_ = i & 0xFF;
    const QIcon swatch = picture::colourSwatch(colIndex_);
    page_->colButton->setIcon(swatch);
    page_->farveButton->setIcon(swatch);
    return picture::colourValue(colIndex_);
}

void TBilForm::aHentBilExecute() {
    // Clearing the flag first keeps Vælg alt disabled after a cancelled or failed load.
    BilledHentet_ = false;
    const QString file = OpenDia(this);
    if (file.isEmpty())
        return;
    if (!QFileInfo::exists(file)) {
        dialogs_.inform(kFilFindesIkke);
        return;
    }
    if (!Image_->LoadBitmap(file)) {
        // The failed load emptied the picture: there is no region left to make.
        FokusOprettet_ = false;
        dialogs_.inform(loadFailure(file));
        return;
    }
    page_->ScrollBox->fitToArea();
    // A reduction of 2 means the photo was loaded at half size. The text then reads "1/2
    // størrelse" with the loaded width and height, and any other value clears panel 2.
    const int reduction = Image_->LoadReduction();
    page_->panels[2]->setText(
        reduction > 1 ? QStringLiteral("Billedet er for stort til fuld størrelse og er hentet i "
                                       "1/%1 størrelse: %2 × %3 punkter.")
                            .arg(reduction)
                            .arg(Image_->Picture().Width())
                            .arg(Image_->Picture().Height())
                      : QString());
    BilledHentet_ = true;
    // A new photo invalidates any region and any made picture.
    FokusOprettet_ = false;
    BilledTilpasset_ = false;
    dialogs_.inform(kVaelgFokus);
}

void TBilForm::ImageFocusEnd(const TRect& FocusR) {
    // A drag along one axis marks no area: cropping to it would leave no
    // photo and nothing "Fremstil" could scale, so the photo stays as it was.
    if (FocusR.Width() == 0 || FocusR.Height() == 0) {
        Image_->FjernFocus();
        return;
    }
    // Cropping happens as soon as the region ends. Fremstil then works on the cropped photo, and
    // the action update is requested because this comes from the mouse, not from an action.
    Image_->CutToFocus();
    FokusOprettet_ = true;
    toolkit::requestActionUpdate();
}

// The largest square in the middle of the photo, as a marking would take it.
void TBilForm::aSelBilExecute() {
    // For a 400×300 photo the side is 300, so the rectangle is (50, 0, 350, 300). An empty photo
    // gives a zero rectangle, which ImageFocusEnd discards.
    const int w = Image_->Picture().Width(), h = Image_->Picture().Height();
    const int side = std::min(w, h);
    const int left = (w - side) / 2, top = (h - side) / 2;
    Image_->NewFocusRect(left, top, left + side, top + side); // reported like a marking
}

void TBilForm::aTilpasBilExecute() {
    const picture::MadePicture made =
        picture::photoPicture(Image_->Picture().Image(), BgFarve_, page_->circleCheck->isChecked(),
                              ProgramDir_ + "circle.bmp");
    // The component gets the made photo, and the cleared region flag keeps Fremstil disabled until
    // a new region is marked.
    Image_->SetPicture(made.photo);
    // The preview's transparency changes only when the result states one.
    if (made.transparent)
        page_->firstBil->setTransparent(*made.transparent);
    page_->firstBil->setPicture(made.image);
    FokusOprettet_ = false;
    BilledTilpasset_ = true;
}

void TBilForm::makeColorBil() {
    const picture::MadePicture made = picture::colourFigure(ProgramDir_ + "onlyColor.bmp", BgFarve_,
                                                            page_->circleCheck->isChecked());
    // The colour figure leaves the photo and the region flag untouched.
    page_->firstBil->setTransparent(made.transparent.value_or(false));
    page_->firstBil->setPicture(made.image);
    BilledTilpasset_ = true;
}

// The finished picture when one stands in the preview (it is what would be
// saved), otherwise the photo in the component.
void TBilForm::aRedigerBilExecute() {
    const bool finished = BilledTilpasset_;
    const QImage before = finished ? page_->firstBil->picture() : Image_->Picture().Image();
    // With nothing in the preview or the component there is nothing to edit.
    if (before.isNull())
        return;
    const std::optional<QImage> edited = RedigerDia(this, before);
    // The update is requested whether or not the editor was cancelled, since it ran modally.
    toolkit::requestActionUpdate();
    if (!edited)
        return;
    if (finished) {
        // A round picture stays round whatever was drawn past its circle.
        page_->firstBil->setPicture(
            page_->firstBil->isTransparent() ? picture::keptRound(before, *edited) : *edited);
    } else {
        Image_->SetPicture(*edited);
        // The edited photo can have another size, so the view is fitted again.
        page_->ScrollBox->fitToArea();
    }
}

void TBilForm::aGemBilExecute() {
    // Transparency is taken from the check box at save time, not from the preview.
    transBil = page_->circleCheck->isChecked();
    picture::saveBitmap(pictureFilename, page_->firstBil->picture());
    accept();
}

void TBilForm::aInfoExecute() {
    if (!help_)
        return;
    help_->vis();
    help_->visHjemmeside(QStringLiteral("Indsæt billede"));
    // The help window stays usable beside the modal chooser.
    toolkit::keepUsableOver(help_, this, true);
}

void TBilForm::done(int result) {
    // done is the common exit for accept, reject and Esc, so the help window's extra usability is
    // withdrawn however the chooser closes.
    toolkit::keepUsableOver(help_, this, false);
    QDialog::done(result);
    newImage();
}

// The position over the picture: a point past its edge counts as the last pixel.
void TBilForm::ImageMusPos(int X, int Y) {
    // With a picture 100 wide, X = 130 becomes 99 and X = -5 becomes 0. For an empty picture the
    // max keeps the upper bound at 0, not -1, so the range stays valid for std::clamp.
    X = std::clamp(X, 0, std::max(0, Image_->Picture().Width() - 1));
    Y = std::clamp(Y, 0, std::max(0, Image_->Picture().Height() - 1));
    page_->panels[0]->setText(QStringLiteral("X: ") + QString::number(X));
    page_->panels[1]->setText(QStringLiteral("Y: ") + QString::number(Y));
}

#include "moc_bilform.cpp"
