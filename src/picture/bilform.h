#pragma once

#include "card/picturechooser.h"
#include "imagepic/colorref.h"

#include <QDialog>
#include <QImage>
#include <functional>
#include <optional>

class BilPage;
class QShowEvent;
class TImagePic;
struct TRect;
namespace info {
class Dialogs;
class Tinfoform;
} // namespace info
namespace toolkit {
class Action;
}

// The picture chooser "Vælg billede": makes a contact's 112x112 picture,
// either from a photo (load, mark a region, make) or as a plain round or
// square figure in one of twenty colours, and saves it as the contact's
// kontaktbillede.bmp. One instance serves the whole run; a card shows it
// modally through PictureChooser.
class TBilForm : public QDialog, public PictureChooser {
    Q_OBJECT
public:
    // `ProgramDir` (ending with '/') holds circle.bmp and onlyColor.bmp;
    // `dialogs` shows the chooser's messages.
    TBilForm(const QString& ProgramDir, info::Dialogs& dialogs, QWidget* parent = nullptr);
    ~TBilForm() override;

    bool choosePicture(const QString& pictureFile, int& colourIndex, bool& transparent) override;

    // The window "Indsæt billede" opens (Ctrl+I); none until the program sets it.
    void setHelpWindow(info::Tinfoform* help) { help_ = help; }

    // The picture index of colButton and farveButton, which a card sets before
    // a showing and reads after a saved one.
    void setColourIndex(int index) { colIndex_ = index; }
    int colourIndex() const { return colIndex_; }
    // Looks index i (as a byte) up in the colour table and shows its swatch on
    // both colour buttons; the colour, or none outside the table.
    std::optional<TColor> setBgFarve(int i);
    std::optional<TColor> BgFarve() const { return BgFarve_; }

    // Edits a picture in the picture editor: the edited picture, or nothing
    // when the user cancelled. The real editor unless replaced.
    std::function<std::optional<QImage>(QWidget* parent, const QImage& picture)> RedigerDia;

    // What the last "Hent" gives: the first file chosen, or empty when the
    // user cancelled. The real open dialog unless replaced (tests do).
    std::function<QString(QWidget* parent)> OpenDia;

    void FormShow();
    void aHentBilExecute();
    void aSelBilExecute();
    void aTilpasBilExecute();
    void aRedigerBilExecute();
    void makeColorBil();
    void aGemBilExecute();
    void aInfoExecute();

    bool BilledHentet() const { return BilledHentet_; }
    bool FokusOprettet() const { return FokusOprettet_; }
    bool BilledTilpasset() const { return BilledTilpasset_; }

    // Where "Gem billede og luk" writes; set before every showing.
    QString pictureFilename;
    // After a save: whether the picture is to be shown transparent.
    bool transBil = false;

    TImagePic* image() const { return Image_; }
    BilPage* page() const { return page_; }
    toolkit::Action* aHentBil;
    toolkit::Action* aSelBil;
    toolkit::Action* aTilpasBil;
    toolkit::Action* aRedigerBil;
    toolkit::Action* aGemBil;
    toolkit::Action* aInfo;

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;

private:
    void newImage();
    void createActions();
    void connectControls();
    void ImageFocusEnd(const TRect& FocusR);
    void ImageMusPos(int X, int Y);

    QString ProgramDir_;
    TImagePic* Image_ = nullptr;
    BilPage* page_;
    info::Tinfoform* help_ = nullptr;
    info::Dialogs& dialogs_;
    int colIndex_ = 0;
    std::optional<TColor> BgFarve_;
    bool BilledHentet_ = false;
    bool FokusOprettet_ = false;
    bool BilledTilpasset_ = false;
};
